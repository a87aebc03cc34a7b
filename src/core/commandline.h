#pragma once

#include <QString>
#include <QStringList>

// The command line: segments ended by ";", each a key, ":" and a value. The one key is ADMIN
// (in any case, not trimmed), whose value is the administrator password.
class CommandLine {
public:
    // The passwords of the ADMIN pairs, in order. Text after the last ";" and segments whose
    // first ":" does not come before their ";" are passed over.
    static QStringList adminPasswords(const QString& line);
    // The line as the trace log may hold it: the value of every ADMIN segment removed, also in
    // a last segment without its ";".
    static QString masked(const QString& line);
};

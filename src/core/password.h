#pragma once

#include <QString>

#include <optional>

class ClsINI;

// The administrator password in Sys.ini [Main] DoVe: the scrambled form of a pad character,
// the password and another pad character (codes 60 to 79, drawn anew at every write).
class Password {
public:
    // The stored password; nothing when DoVe is missing, cannot be unscrambled or holds fewer
    // than the two pad characters (then no password matches).
    static std::optional<QString> stored(const ClsINI& sysIni);
    // The value to store for a password.
    static QString storedForm(const QString& password);
};

#pragma once

#include "testing/bf/scriptitems.h"

#include <QList>
#include <QString>

// A new student's folder: the student's own log with its first line (written whatever the
// logging switch says) and the record W--W.cfg with zero results and the registration data,
// field n of the registration as key n of [RE] (its name) and of [Inf] (its value).
class StudentFolder {
public:
    // Makes the folder, which must not exist, and its files. On a failure the folder is taken
    // away again and the error (naming the file) goes to the caller.
    static void create(const QString& folder, const QList<ScriptItem>& items);

private:
    static void writeRecord(const QString& path, const QList<ScriptItem>& items);
};

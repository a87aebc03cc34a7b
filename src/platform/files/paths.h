#pragma once

#include <QString>

namespace platform::files {

// Paths are written as the program's data and code spell them: with backslashes, relative
// to the program folder or absolute, in any letter case ("Zero\Sys.ini", "ZERO\SYS.ini",
// "/opt/examiner\Data\Test\q1.txt"). resolve() turns such a path into the real one:
// backslashes become "/" and repeated separators collapse; a path without a leading separator
// lies in the program folder, and of an absolute one inside the program folder only the part
// after it is matched. Each component is matched first exactly and then without regard to
// case against what exists (the first match in sorted order wins when several differ only by
// case); components that do not exist keep the spelling given, and so do all after them, so
// new files and folders are created as written.
class Paths {
public:
    static QString resolve(const QString& path);

    // The last component of a path written with either separator.
    static QString fileName(const QString& path);

    // A name that becomes one path component (group, student, test, question file): not
    // empty, not "." or "..", no "/" or "\", no ":", no control character.
    static bool isSafeName(const QString& name);
};

}  // namespace platform::files

#pragma once

#include <QString>

namespace platform::files {

// The folder that holds the executable and every data file of the program.
class ProgramFolder {
public:
    // The folder as a native absolute path without a trailing separator.
    static QString path();
    // Set at start from the executable's folder, and by tests to a temporary folder.
    static void setPath(const QString& folder);
};

}  // namespace platform::files

#pragma once

#include <QString>

namespace platform::ui {

// The previous-instance test: one running copy of the program per program folder. The first
// copy holds a lock in the user's runtime folder for as long as it runs; a lock left by a copy
// that died is taken over.
class SingleInstance {
public:
    // True when another copy on this program folder holds the lock; otherwise this copy takes it.
    static bool previousInstance(const QString& programFolder);
    // Gives the lock up (tests).
    static void release();
};

}  // namespace platform::ui

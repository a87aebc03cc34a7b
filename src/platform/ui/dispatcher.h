#pragma once

#include <functional>

namespace platform::ui {

// Every call from Qt into the program's handlers runs through here, so that Qt never sees an
// exception: a failure shows the top-level error box and ends the program.
class Dispatcher {
public:
    static void run(const std::function<void()>& handler);
    // Lets pending window events run.
    static void processPending();
};

}  // namespace platform::ui

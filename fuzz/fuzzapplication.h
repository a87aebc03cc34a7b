#pragma once

// The one QApplication of a fuzz target, on the offscreen platform. Qt's notes about odd
// values (a font size of 0, a negative size) are dropped: a fuzzer makes many of them.
class FuzzApplication {
public:
    // Made on the first call and kept for the whole run; any prompt of the program aborts
    // the run, so that a reader that asks the user shows up as a finding, not as a hang.
    static void start();
    // Does between two inputs what the event loop would: delivers the posted events and the
    // timers that are due (Qt trims its font cache on one).
    static void settle();
};

#pragma once

#include <cstdint>

// The entry form's hidden spot: the third press less than 3 seconds after the first opens
// the administrator's entry; a press more than 3 seconds after the first starts the count
// over. Times are whole seconds of the day, so the first press's second counts whole.
class AdminSpot {
public:
    // Counts a press at the clock's time of day; true when it opens the entry.
    bool press();

private:
    std::uint8_t count_ = 0;
    int firstPress_ = 0;
};

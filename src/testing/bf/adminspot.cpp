#include "testing/bf/adminspot.h"

#include "platform/runtime/clock.h"

namespace {

constexpr int SecondsPerDay = 24 * 3600;

int secondOfDay() {
    const QTime now = platform::runtime::Clock::time();
    return now.hour() * 3600 + now.minute() * 60 + now.second();
}

}  // namespace

bool AdminSpot::press() {
    const int now = secondOfDay();
    if (count_ == 0)
        firstPress_ = now;
    ++count_;
    // Presses on both sides of midnight are seconds apart, not a day.
    const int elapsed = (now - firstPress_ + SecondsPerDay) % SecondsPerDay;
    if (elapsed > 3)
        count_ = 0;
    return count_ > 2 && elapsed < 3;
}

#pragma once

#include <QDateTime>

namespace platform::runtime {

// The one source of the date and the time of day. Tests set it and advance it so that
// time-dependent rules and log stamps are exact.
class Clock {
public:
    static QDateTime now();
    // The same moment as milliseconds since the epoch, without the local time's conversion.
    static qint64 msecsSinceEpoch();
    static QDate date() { return now().date(); }
    static QTime time() { return now().time(); }
    // Seconds since midnight, with fractions.
    static double timer();

    // Test control: freeze the clock at a moment, move it on, or go back to the system clock.
    static void setFixed(const QDateTime& moment);
    static void advance(qint64 milliseconds);
    static void useSystem();
};

}  // namespace platform::runtime

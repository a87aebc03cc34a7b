#include "platform/runtime/clock.h"

#include <optional>

namespace platform::runtime {

namespace {
std::optional<QDateTime>& fixedMoment() {
    static std::optional<QDateTime> moment;
    return moment;
}
}  // namespace

QDateTime Clock::now() {
    return fixedMoment() ? *fixedMoment() : QDateTime::currentDateTime();
}

qint64 Clock::msecsSinceEpoch() {
    return fixedMoment() ? fixedMoment()->toMSecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch();
}

double Clock::timer() {
    const QTime t = time();
    return t.msecsSinceStartOfDay() / 1000.0;
}

void Clock::setFixed(const QDateTime& moment) { fixedMoment() = moment; }

void Clock::advance(qint64 milliseconds) {
    // Builds on now(), so advancing a running clock also freezes it.
    fixedMoment() = now().addMSecs(milliseconds);
}

void Clock::useSystem() { fixedMoment().reset(); }

}  // namespace platform::runtime

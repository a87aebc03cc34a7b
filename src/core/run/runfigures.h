#pragma once

#include "core/run/rundata.h"

#include <QString>

#include <cstdint>

// The figures of a finished run: its percentages, and the texts they are written into (the
// grade message's placeholders, the summary line's template).
class RunFigures {
public:
    RunFigures(const RunData& run, int answeredCount, int slotCount);

    // RunScore / RunMaxScore x 100; 0 when there is no maximum or the result is negative.
    double scorePercentage() const;
    // Ten times a percentage rounded to one decimal, as a whole number; 0 unless the product of
    // the two counters is above 0.
    std::int32_t scorePct10() const;
    std::int32_t rightPct10() const;
    std::int32_t answeredPct10() const;

    int answeredCount() const { return answeredCount_; }
    int slotCount() const { return slotCount_; }

    // A grade message with its placeholders replaced: %nm the name, %r1 to %r8 the counters,
    // %sc, %sa the answered and all slots, %st a line break, %p1 to %p4 the percentages of
    // score, total score, right and total right answers, %sp the answered share x 10.
    QString gradeMessage(const QString& message, const QString& name) const;
    // The summary template with %bs, %ra and %sp replaced by the score, right and answered
    // percentages followed by "%".
    QString summary(const QString& templateText) const;

private:
    RunData::CounterArray counters_;
    int answeredCount_;
    int slotCount_;
};

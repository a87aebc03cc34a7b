/*
 * Works out a run's percentages and writes them into texts. The constructor copies the counters,
 * so later changes to the run do not show here. percent() is the common base: tenfold() makes
 * whole numbers of it, which summary() divides again, and percentText() makes the texts for the
 * grade message.
 */
#include "core/run/runfigures.h"

#include "platform/text/conversions.h"

#include <optional>

using platform::text::Conversions;

namespace {

// a / b x 100 rounded to one decimal; nothing unless a x b is above 0.
std::optional<double> percent(double a, double b) {
    // The product test covers a zero on either side, and so the division by zero, as well as
    // opposite signs. In double it cannot overflow as a product of two large 32-bit counters
    // could.
    if (!(a * b > 0))
        return std::nullopt;
    return Conversions::round(a / b * 100, 1);
}

std::int32_t tenfold(double a, double b) {
    // 2 of 3 gives 66.7 and then 667.
    const auto value = percent(a, b);
    return value ? Conversions::toLong(*value * 10) : 0;
}

QString percentText(double a, double b) {
    const auto value = percent(a, b);
    return value ? Conversions::toText(*value) : QStringLiteral("0");
}

}  // namespace

RunFigures::RunFigures(const RunData& run, int answeredCount, int slotCount)
    : counters_(run.Counters), answeredCount_(answeredCount), slotCount_(slotCount) {}

double RunFigures::scorePercentage() const {
    // A double, so that 3 of 4 gives 75 and not 0 by whole division. The result is not rounded,
    // unlike that of scorePct10().
    const double max = counters_[RunData::RunMaxScore];
    if (max == 0)
        return 0;
    const double value = counters_[RunData::RunScore] / max * 100;
    return value < 0 ? 0 : value;
}

std::int32_t RunFigures::scorePct10() const {
    return tenfold(counters_[RunData::RunScore], counters_[RunData::RunMaxScore]);
}

std::int32_t RunFigures::rightPct10() const {
    return tenfold(counters_[RunData::RunRight], counters_[RunData::RunAnswered]);
}

std::int32_t RunFigures::answeredPct10() const { return tenfold(answeredCount_, slotCount_); }

QString RunFigures::gradeMessage(const QString& message, const QString& name) const {
    QString text = message;
    text.replace(QStringLiteral("%nm"), name);
    // %r1 is the counter at position 0, RunScore.
    for (std::size_t i = 0; i < counters_.size(); ++i)
        text.replace(QStringLiteral("%r") + QString::number(i + 1), QString::number(counters_[i]));
    text.replace(QStringLiteral("%sc"), QString::number(answeredCount_));
    text.replace(QStringLiteral("%sa"), QString::number(slotCount_));
    text.replace(QStringLiteral("%st"), QStringLiteral("\r\n"));
    const auto c = [this](RunData::Counter at) { return static_cast<double>(counters_[at]); };
    text.replace(QStringLiteral("%p1"), percentText(c(RunData::RunScore), c(RunData::RunMaxScore)));
    text.replace(QStringLiteral("%p2"), percentText(c(RunData::TotalScore), c(RunData::TotalMaxScore)));
    text.replace(QStringLiteral("%p3"), percentText(c(RunData::RunRight), c(RunData::RunAnswered)));
    text.replace(QStringLiteral("%p4"), percentText(c(RunData::TotalRight), c(RunData::TotalAnswered)));
    // Ten times the percentage, 667 for 2 of 3, while summary() writes 66.7 and a percent sign for
    // the same mark.
    text.replace(QStringLiteral("%sp"), QString::number(answeredPct10()));
    return text;
}

QString RunFigures::summary(const QString& templateText) const {
    const auto share = [](std::int32_t tenfoldValue) { return Conversions::toText(tenfoldValue / 10.0) + u'%'; };
    QString text = templateText;
    text.replace(QStringLiteral("%bs"), share(scorePct10()));
    text.replace(QStringLiteral("%ra"), share(rightPct10()));
    text.replace(QStringLiteral("%sp"), share(answeredPct10()));
    return text;
}

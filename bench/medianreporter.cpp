/*
 * Prints the usual console report while picking out the median of each benchmark, then compares
 * the medians with a limit and a baseline once all runs are done.
 */
#include "medianreporter.h"

#include <cstdio>

MedianReporter::MedianReporter(std::string baseline, double limitMilliseconds)
    : ConsoleReporter(OO_Tabular), baseline_(std::move(baseline)), limit_(limitMilliseconds) {}

void MedianReporter::ReportRuns(const std::vector<Run>& reports) {
    ConsoleReporter::ReportRuns(reports);
    // Medians come as aggregate rows, so a benchmark with one repetition leaves none. Times are
    // converted to milliseconds: 2500 us is 2500 * 1e3 / 1e6 = 2.5.
    for (const Run& run : reports)
        if (run.aggregate_name == "median")
            medians_[run.run_name.function_name] =
                run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
                benchmark::GetTimeUnitMultiplier(run.time_unit);
}

void MedianReporter::Finalize() {
    ConsoleReporter::Finalize();
    const auto base = medians_.find(baseline_);
    std::printf("\nMedian of one question display (limit %.0f ms):\n", limit_);
    for (const auto& [name, median] : medians_) {
        std::printf("  %-24s %7.2f ms  %s", name.c_str(), median, median < limit_ ? "under the limit" : "OVER THE LIMIT");
        // Without a baseline median above zero there is nothing to divide by, and the ratio is
        // left out.
        if (base != medians_.end() && base->second > 0)
            std::printf(", %.2f x %s", median / base->second, baseline_.c_str());
        std::printf("\n");
    }
}

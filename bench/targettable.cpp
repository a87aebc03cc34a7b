/*
 * Gathers the benchmarks' times and counters as runs are reported and turns them into a table of
 * targets at the end. ReportRuns() keeps the usual console output and files the results by
 * function name; the figure callbacks of the targets read them back through median() and counter()
 * once Finalize() runs. The verdict of passed() is therefore complete only after Finalize().
 */
#include "targettable.h"

#include <algorithm>
#include <cstdio>

TargetTable::TargetTable(bool smoke) : ConsoleReporter(OO_Tabular), smoke_(smoke) {}

void TargetTable::ReportRuns(const std::vector<Run>& reports) {
    ConsoleReporter::ReportRuns(reports);
    // Repetitions come one by one, or only as their aggregates, of which the median counts.
    for (const Run& run : reports) {
        if (run.error_occurred || (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median"))
            continue;
        const std::string name = run.run_name.function_name;
        // The multipliers are units per second: 5,000,000 ns become 5,000,000 * 1e3 / 1e9 = 5 ms.
        times_[name].push_back(run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
                               benchmark::GetTimeUnitMultiplier(run.time_unit));
        // Times pile up over the reports, but a later counter of the same name replaces the
        // earlier one.
        for (const auto& [key, value] : run.counters)
            counters_[name][key] = value.value;
    }
}

double TargetTable::median(const std::string& benchmark) const {
    const auto found = times_.find(benchmark);
    if (found == times_.end() || found->second.empty())
        return 0;
    std::vector<double> times = found->second;
    std::sort(times.begin(), times.end());
    // An even count takes the mean of the two middle times: 2, 4, 5, 9 give 4.5.
    const std::size_t middle = times.size() / 2;
    return times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

double TargetTable::counter(const std::string& benchmark, const std::string& name) const {
    const auto found = counters_.find(benchmark);
    if (found == counters_.end())
        return 0;
    const auto value = found->second.find(name);
    return value == found->second.end() ? 0 : value->second;
}

void TargetTable::Finalize() {
    ConsoleReporter::Finalize();
    std::printf("\n%-62s %12s %10s  %-7s %s\n", "Target", "Figure", "Limit", "Result", "Measured");
    std::printf("%s\n", std::string(130, '-').c_str());
    for (const Target& target : targets_) {
        std::string detail;
        const std::optional<double> figure = target.figure(*this, detail);
        if (!target.limit) {
            std::printf("%-62s %9.2f %-2s %10s  %-7s %s\n", target.what.c_str(), figure.value_or(0), target.unit.c_str(), "",
                        figure ? "-" : "NOT RUN", detail.c_str());
            continue;
        }
        const double limit = *target.limit;
        // A figure that is absent counts as not met, so outside a smoke run a benchmark that did
        // not run fails the whole. With a limit of 100, a figure of exactly 100 passes unless the
        // target sets under.
        const bool met = figure && (target.under ? *figure < limit : *figure <= limit);
        const char* result = !figure ? "NOT RUN" : smoke_ ? "-" : met ? "PASS" : "FAIL";
        if (!smoke_ && !met)
            passed_ = false;
        std::printf("%-62s %9.2f %-2s %s%6.2f %-2s  %-7s %s\n", target.what.c_str(), figure.value_or(0), target.unit.c_str(),
                    target.under ? "<" : "\xe2\x89\xa4", limit, target.unit.c_str(), result, detail.c_str());
    }
    if (smoke_)
        std::printf("(smoke run: one short repetition each, small data; no verdict)\n");
}

#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The console report of the benchmarks and, at its end, one table: every target's figure
// against its limit with PASS or FAIL, and the figures of the other sizes beside them without a
// limit, so that growth shows. A figure is worked out from the medians of the benchmarks'
// repetitions (milliseconds of real time) and their counters. In a smoke run the figures are
// printed without a verdict.
class TargetTable : public benchmark::ConsoleReporter {
public:
    struct Target {
        std::string what;
        // The figure and the text that explains it; nothing when a benchmark it needs did not run.
        std::function<std::optional<double>(const TargetTable&, std::string& detail)> figure;
        // Nothing for a figure that is shown for its growth only.
        std::optional<double> limit;
        std::string unit;
        // The figure must stay under the limit; otherwise it may reach it.
        bool under = false;
    };

    explicit TargetTable(bool smoke);

    void add(Target target) { targets_.push_back(std::move(target)); }
    // The median real time in milliseconds of a benchmark's repetitions (0 when it did not run).
    double median(const std::string& benchmark) const;
    // A counter of the benchmark (its median over the repetitions; 0 when absent).
    double counter(const std::string& benchmark, const std::string& name) const;
    bool ran(const std::string& benchmark) const { return times_.count(benchmark) > 0; }
    // Every target met (always true in a smoke run).
    bool passed() const { return passed_; }

    void ReportRuns(const std::vector<Run>& reports) override;
    void Finalize() override;

private:
    bool smoke_;
    bool passed_ = true;
    std::vector<Target> targets_;
    std::map<std::string, std::vector<double>> times_;
    std::map<std::string, std::map<std::string, double>> counters_;
};

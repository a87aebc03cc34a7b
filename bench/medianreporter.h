#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

// The console report, and at its end each benchmark's median against the baseline's and
// against the limit.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    MedianReporter(std::string baseline, double limitMilliseconds);

    void ReportRuns(const std::vector<Run>& reports) override;
    void Finalize() override;

private:
    std::string baseline_;
    double limit_;
    // Median real time in milliseconds by benchmark name.
    std::map<std::string, double> medians_;
};

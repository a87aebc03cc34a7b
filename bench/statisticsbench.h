#pragma once

#include <benchmark/benchmark.h>

// The statistics window opened as an administrator's sign-in opens it, on a school's students
// and results log: made, loaded (both tables built, the report written, the trace-log lines
// written) and shown until it is painted.
namespace StatisticsBench {

struct Size {
    int students;
    long results;
};

// Writes a program folder for each size.
void prepare(const Size* sizes, int count);
// Counters: peak_bytes, the memory the opening took at its height.
void open(benchmark::State& state, int size, bool logging);

}  // namespace StatisticsBench

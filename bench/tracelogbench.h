#pragma once

#include <benchmark/benchmark.h>

// Lines of the trace log Zero\SYS.log appended one by one as the windows write them (stamped,
// each opened, locked, appended and closed), to a log that holds the lines of the benchmark's
// earlier repetitions.
namespace TraceLogBench {

void prepare();
void append(benchmark::State& state, int lines);

}  // namespace TraceLogBench

#pragma once

#include <benchmark/benchmark.h>

// The grid of the results-log table (seven columns of a results log's texts) on a shown form:
// filled with many rows until it is painted, and sorted by a click on a header until it is
// painted again.
namespace GridBench {

// Counters: peak_bytes, the memory the filled grid took at its height.
void fill(benchmark::State& state, int rows);
// Each repetition sorts by the next column, each kind of text in turn.
void sort(benchmark::State& state, int rows);

}  // namespace GridBench

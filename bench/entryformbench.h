#pragma once

#include <benchmark/benchmark.h>

// The entry form loaded on a program folder of many groups, students and tests, until a
// student can pick a name: the form made, loaded and shown (its groups and tests listed) and a
// group chosen (its students listed).
namespace EntryFormBench {

// Makes a program folder for each count of groups, each group of that many students, and
// that many tests.
void prepare(const int* groupCounts, int sizes, int students, int tests);
void load(benchmark::State& state, int size);

}  // namespace EntryFormBench

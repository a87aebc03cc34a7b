#pragma once

#include <benchmark/benchmark.h>

// The entry form loaded on a program folder of many groups, students and tests, until a
// student can pick a name: the form made, loaded and shown (its groups and tests listed) and a
// group chosen (its students listed).
namespace EntryFormBench {

// Makes the folders of that many groups of that many students each, and of that many tests.
void prepare(int groups, int students, int tests);
void load(benchmark::State& state);

}  // namespace EntryFormBench

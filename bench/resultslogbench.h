#pragma once

#include <benchmark/benchmark.h>

// The results log Zero\SN.cfg of many records, as finished runs write it: loaded with the INI
// class and every value of every record read by its section and key (as the statistics window
// reads it), against the baseline of reading the same file and splitting it into lines; and the
// peak memory of loading and reading it against the file's size.
namespace ResultsLogBench {

// Writes the log of that many records.
void prepare(long records);
void lines(benchmark::State& state);
void load(benchmark::State& state);
// Counters: peak_bytes, the memory that loading and reading took at its height, and file_bytes.
void memory(benchmark::State& state);

}  // namespace ResultsLogBench

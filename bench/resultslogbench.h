#pragma once

#include <benchmark/benchmark.h>

// The results log Zero\SN.cfg of many records, as finished runs write it: loaded with the INI
// class and every value of every record read by its section and key (as the statistics window
// reads it), against the baseline of reading the same file's bytes and splitting them into
// lines; and the peak memory of loading and reading it against the file's size.
namespace ResultsLogBench {

// Writes a log for each count of records.
void prepare(const long* records, int sizes);
void lines(benchmark::State& state, int size);
void load(benchmark::State& state, int size);
// Counters: peak_bytes, the memory that loading and reading took at its height, and file_bytes.
void memory(benchmark::State& state, int size);

}  // namespace ResultsLogBench

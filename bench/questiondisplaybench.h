#pragma once

#include <benchmark/benchmark.h>

// The display of the questions of a run of many questions, one after the other to the last but
// one: the question file read, its variables and expressions computed, the test window and the
// answer area filled, the run state of all the run's questions saved and the student's log
// written. Each iteration skips to the next question; the figure is the mean over the run.
namespace QuestionDisplayBench {

// Writes a test of that many questions and a registered student, for each size.
void prepare(const int* questions, int sizes);
// Counters: first_ms and last_ms, the mean of the run's first and last hundred questions.
void show(benchmark::State& state, int size, bool skinned);

}  // namespace QuestionDisplayBench

#pragma once

#include <benchmark/benchmark.h>

// The display of one question in a run of many questions: the question file read, its
// variables and expressions computed, the test window and the answer area filled, the run
// state of all the run's questions saved and the student's log written. Each repetition shows
// one question (a Skip); the skinned look is the figure, the plain look beside it.
namespace QuestionDisplayBench {

// Writes a test of that many questions and a registered student.
void prepare(int questions);
void plain(benchmark::State& state);
void skinned(benchmark::State& state);

}  // namespace QuestionDisplayBench

#!/bin/sh
# Builds the benchmarks in Release in build-bench/, prints their figures and a table of the
# targets with PASS or FAIL (the exit status is non-zero on a FAIL). With --smoke each runs once
# on small data and nothing is judged; the tests run it so.
set -e
cd "$(dirname "$0")"
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DEXAMINER_BENCH=ON -DEXAMINER_TESTS=OFF
cmake --build build-bench -j"$(nproc)" --target examiner_bench
QT_QPA_PLATFORM=offscreen build-bench/bench/examiner_bench "$@"

#!/bin/sh
# Builds the benchmarks in Release in build-bench/ and prints their figures.
set -e
cd "$(dirname "$0")"
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DEXAMINER_BENCH=ON -DEXAMINER_TESTS=OFF
cmake --build build-bench -j"$(nproc)" --target examiner_bench
QT_QPA_PLATFORM=offscreen build-bench/bench/examiner_bench "$@"

#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# in build-fuzz/ and runs them through CTest: each target over its corpus, then for the given
# number of seconds on new inputs (default 20), the targets side by side. Exits non-zero on any
# finding; the input that shows it is kept in build-fuzz/fuzz/work/artifacts/.
# Usage: fuzz/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
build_dir=${FUZZ_BUILD_DIR:-build-fuzz}
cmake -S . -B "$build_dir" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DEXAMINER_TESTS=OFF -DEXAMINER_FUZZ=ON -DEXAMINER_FUZZ_SECONDS="$seconds" >/dev/null
cmake --build "$build_dir" --target fuzz_targets -j "$(nproc)"
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"

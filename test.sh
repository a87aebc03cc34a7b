#!/usr/bin/env bash
# Installs what is missing, builds and runs every test offscreen, then builds the fuzz targets
# with clang and runs each for a short bounded time. Exits non-zero on a failure.
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh -DEXAMINER_TESTS=ON
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 LANG=C.UTF-8
ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 600
./fuzz/fuzz.sh

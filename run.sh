#!/usr/bin/env bash
# Installs what is missing, builds, lays out the program folder in build/app and starts the
# program. Arguments are passed to the program (for example "ADMIN:password;").
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh -DEXAMINER_TESTS=OFF
exec build/app/examiner "$@"

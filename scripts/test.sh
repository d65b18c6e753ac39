#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: first a normal build, then the same suite
# under AddressSanitizer + UndefinedBehaviorSanitizer. Pass --no-sanitize to run only the first.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

sanitize=1
[ "${1:-}" = "--no-sanitize" ] && sanitize=0

scripts/install-deps.sh

jobs="${JOBS:-$(nproc)}"
export CTEST_OUTPUT_ON_FAILURE=1

scripts/build.sh build -DKESTRUN_BUILD_BENCH=ON -DKESTRUN_FUZZ=OFF
ctest --test-dir build -j "$jobs" --timeout 300

if [ "$sanitize" = 1 ]; then
    export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    scripts/build.sh build-asan -DKESTRUN_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
    ctest --test-dir build-asan -j "$jobs" --timeout 600
fi

#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: first a normal build (unit tests, end-to-end
# runs under X), then the fuzz targets for a bounded time (clang, libFuzzer), then the whole suite
# again under AddressSanitizer + UndefinedBehaviorSanitizer.
#   --no-sanitize  skip the sanitizer pass
#   --quick        incremental normal build and the unit tests only (no end-to-end, fuzzing or sanitizers)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

mode=full
case "${1:-}" in
    --no-sanitize) mode=no-sanitize ;;
    --quick) mode=quick ;;
    "") ;;
    *) echo "usage: scripts/test.sh [--quick|--no-sanitize]" >&2; exit 2 ;;
esac

scripts/install-deps.sh

jobs="${JOBS:-$(nproc)}"
export CTEST_OUTPUT_ON_FAILURE=1

if [ "$mode" = quick ]; then
    scripts/build.sh build -DKESTRUN_BUILD_BENCH=ON
    # `program` marks the checks that run built programs or install them (smoke, qstat, install,
    # package): slow, and covered by the full run.
    exec ctest --test-dir build -j "$jobs" --timeout 300 -LE 'e2e|fuzz|program'
fi

scripts/build.sh build -DKESTRUN_BUILD_BENCH=ON
ctest --test-dir build -j "$jobs" --timeout 300

# Fuzz targets: built once with clang, each run for its bounded time.
CC=clang CXX=clang++ KESTRUN_TARGET=kestrun_fuzzers \
    scripts/build.sh build-fuzz -DKESTRUN_FUZZ=ON -DBUILD_TESTING=OFF -DKESTRUN_WERROR=OFF
ctest --test-dir build-fuzz -L fuzz --timeout 600

if [ "$mode" = full ]; then
    export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    scripts/build.sh build-asan -DKESTRUN_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
    ctest --test-dir build-asan -j "$jobs" --timeout 600
fi

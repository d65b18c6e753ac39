#!/usr/bin/env bash
# Fuzzes one built target for a bounded time from its seed corpus:
#   run-fuzzer.sh <fuzzer> <seed-corpus> <work-dir> <seconds> [libFuzzer flags...]
# New inputs go to <work-dir>/corpus (the seeds stay as they are); a crash is written to <work-dir>/
# and fails the run: copy it into the seed corpus as a regression input once it is fixed.
set -euo pipefail
fuzzer="${1:?fuzzer}"; seeds="${2:?seed corpus}"; work="${3:?work dir}"; seconds="${4:-30}"
shift $(( $# < 4 ? $# : 4 ))
mkdir -p "$work/corpus"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
exec "$fuzzer" -max_total_time="$seconds" -max_len=9000 -timeout=5 -print_final_stats=1 \
    -artifact_prefix="$work/" "$@" "$work/corpus" "$seeds"

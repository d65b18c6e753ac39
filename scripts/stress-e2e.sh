#!/usr/bin/env bash
# Runs the end-to-end tests several times in a row while two busy loops keep both cores loaded, as on
# a slow, shared machine. Every round must pass.
#   scripts/stress-e2e.sh [build-dir] [rounds]     (default: build, 5)
# The busy loops end with the script, however it ends.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-$root/build}"
rounds="${2:-5}"
[ -d "$dir" ] || { echo "stress-e2e.sh: no build folder $dir" >&2; exit 2; }

busy=()
run=""
stop_busy() {
    [ -z "$run" ] || kill "$run" 2>/dev/null || true
    for p in "${busy[@]}"; do kill "$p" 2>/dev/null || true; done
    for p in "${busy[@]}"; do wait "$p" 2>/dev/null || true; done
    busy=()
}
trap stop_busy EXIT
# The rounds run in the background and are waited for: a signal to the script then ends it at once
# instead of after the round it arrived in.
trap 'exit 130' INT TERM
# Bounded as well: a loop outlives nothing by more than the time the rounds may take.
for _ in 1 2; do
    timeout 7200 bash -c 'while :; do :; done' &
    busy+=("$!")
done

passed=0
for round in $(seq 1 "$rounds"); do
    echo "=== round $round of $rounds"
    ctest --test-dir "$dir" -L e2e --output-on-failure &
    run=$!
    ok=0
    wait "$run" || ok=$?
    run=""
    if [ "$ok" -eq 0 ]; then
        passed=$((passed + 1))
    else
        echo "=== round $round FAILED"
    fi
done
echo "=== stress-e2e: $passed of $rounds rounds passed"
[ "$passed" -eq "$rounds" ]

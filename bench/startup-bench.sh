#!/usr/bin/env bash
# Whole-program start-up time: kestrun until its first frame is painted, against a bare Qt window of
# the same size, on a private X server with a window manager, then peak memory of each.
#   bench/startup-bench.sh [build-dir]        (default: build; needs kestrun and bare-window built)
# RUNS=<n> sets the number of runs (30); extra hyperfine options may follow the build folder,
# e.g. --export-json out.json.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"; shift || true
kestrun="$build/bin/kestrun"
bare="$build/bench/bare-window"
[ -x "$kestrun" ] && [ -x "$bare" ] || {
    echo "build kestrun and bare-window first: cmake --build $build --target kestrun bare-window" >&2
    exit 1
}

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$work/data"
# Past the first run: the settings point at a game, so no dialog interrupts the start.
printf '[kHub]\r\nilk=0\r\nkonum=%s\r\n' "$work/Varnok.exe" >"$work/data/khub.txt"
cp "$root/data/"*.txt "$work/data/"

cat >"$work/run-bench.sh" <<INNER
set -euo pipefail
hyperfine --warmup 3 --runs ${RUNS:-30} -N "\$@" \
    -n kestrun "$kestrun --data-dir $work/data --exit-after-first-frame" \
    -n bare-window "$bare"
for p in "$kestrun --data-dir $work/data --exit-after-first-frame" "$bare"; do
    /usr/bin/time -f "%M KB peak RSS: \$p" \$p
done
INNER
"$root/tests/e2e/with-x.sh" bash "$work/run-bench.sh" "$@"

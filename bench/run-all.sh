#!/usr/bin/env bash
# Every comparison of bench/README.md in one go, on a Release build with the benchmarks:
#   scripts/build.sh build-rel -DCMAKE_BUILD_TYPE=Release -DKESTRUN_BUILD_BENCH=ON
#   bench/run-all.sh [build-dir]          (default: build-rel)
# Prints one table: measure | Kestrun | peer | ratio | goal (ratio = Kestrun / peer; the goal is the
# largest ratio that passes). RUNS and IDLE_SECONDS pass on to startup-bench.sh and idle-bench.sh.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build-rel}" && pwd)"
grep -q 'CMAKE_BUILD_TYPE:STRING=Release' "$build/CMakeCache.txt" ||
    echo "warning: $build is not a Release build; figures are for comparison only" >&2
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
rows="$work/rows"
: >"$rows"
row() { printf 'ROW\t%s\t%s\t%s\t%s\n' "$1" "$2" "$3" "$4" >>"$rows"; }

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)" >&2
ROWS_OUT="$rows" "$root/bench/startup-bench.sh" "$build" >&2
ROWS_OUT="$rows" "$root/bench/idle-bench.sh" "$build" >&2

# Google Benchmark programs: real time of named benchmarks, from their JSON output.
gbench() { # gbench <program> <filter> -> JSON file path
    local out="$work/$(basename "$1").json"
    QT_QPA_PLATFORM=offscreen "$build/bench/$1" --benchmark_filter="$2" --benchmark_repetitions=3 \
        --benchmark_report_aggregates_only=true --benchmark_out="$out" --benchmark_out_format=json >&2
    echo "$out"
}
# Median real time (the settings saves wait for the disk) or, with BENCH_TIME=cpu_time, the CPU time of the
# process, which a loaded machine disturbs far less than the wall clock.
median_of() { # median_of <json> <benchmark name> -> time in the benchmark's unit
    python3 - "$1" "$2" "${BENCH_TIME:-real_time}" <<'PY'
import json, sys
data = json.load(open(sys.argv[1]))
for b in data["benchmarks"]:
    if b.get("run_name") == sys.argv[2] and b.get("aggregate_name") == "median":
        print(round(b[sys.argv[3]], 3)); break
else:
    sys.exit("no median for " + sys.argv[2])
PY
}

j=$(gbench bench_profile 'BM_SettingsSave|BM_OneAtomicWrite')
row "settings save, all 8 keys changed (ms)" "$(median_of "$j" BM_SettingsSave)" "$(median_of "$j" BM_OneAtomicWrite)" 1.5
row "settings save: batched vs 8 single writes (ms)" "$(median_of "$j" BM_SettingsSave)" \
    "$(median_of "$j" BM_SettingsSave_EightSingleWrites)" 1

export BENCH_TIME=cpu_time
j=$(gbench listmodel_bench 'Shown/(1000|10000)$|BM_AddItem_Sorted/(1000|10000)$|BM_QListWidget_Sorted/(1000|10000)$')
for n in 1000 10000; do
    row "sorted fill + one paint, shown widget, $n items (CPU ms)" "$(median_of "$j" BM_MorphListBox_SortedShown/$n)" \
        "$(median_of "$j" BM_QListWidget_SortedShown/$n)" 1
    row "sorted insertion, model vs QListWidget, $n items (CPU ms)" "$(median_of "$j" BM_AddItem_Sorted/$n)" \
        "$(median_of "$j" BM_QListWidget_Sorted/$n)" 1
done

j=$(gbench drawlist_bench 'BM_DrawList')
row "full redraw, 1,000,000 items vs 100 (CPU us)" "$(median_of "$j" BM_DrawList/1000000)" "$(median_of "$j" BM_DrawList/100)" 1.1

# Gradients: instructions of whole runs under callgrind, every thread counted: (run of n) - (run of 0).
instr() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$build/bench/gradient_bench" --count "$@" 2>&1 |
        sed -n 's/.*Collected : *\([0-9]*\).*/\1/p' | tail -1
}
per_fill() { # per_fill <op> <w> <h> <n>
    local n="$4" a b
    a=$(instr "$1" "$2" "$3" "$n"); b=$(instr "$1" "$2" "$3" 0)
    echo $(((a - b) / n))
}
for size in "192 724 20" "1920 1080 4"; do
    set -- $size
    row "linear gradient ${1}x$2 vs Qt (instructions/fill)" "$(per_fill linear "$@")" "$(per_fill qtlinear "$@")" 1
    row "circular gradient ${1}x$2 vs Qt radial (instructions/fill)" "$(per_fill circular "$@")" \
        "$(per_fill qtradial "$@")" 1
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)" >&2

printf '| measure | Kestrun | peer | ratio | goal | met |\n|---|---:|---:|---:|---:|---|\n'
awk -F'\t' '$1 == "ROW" {
    r = ($4 > 0) ? $3 / $4 : 0
    met = ($5 == "-") ? "-" : ((r <= $5 + 0) ? "yes" : "no")
    printf "| %s | %s | %s | %.2f | <= %s | %s |\n", $2, $3, $4, r, $5, met
}' "$rows"

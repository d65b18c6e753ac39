#!/usr/bin/env bash
# Whole-program start-up: kestrun until its first frame is painted, against plain-window (a plain Qt
# window of the sidebar's size with a comparable set of stock controls, also quitting after its first
# frame), on a private X server with a window manager. kestrun is past its first run and points at a
# stand-in game, so the game INI is read as on a player's machine.
#   bench/startup-bench.sh [build-dir]     (default: build; needs kestrun, plain-window, make-standin-game)
# Measures, each printed as a table row and as "ROW<TAB>measure<TAB>kestrun<TAB>peer<TAB>goal" for
# bench/run-all.sh:
#   - instructions (callgrind, all threads; deterministic where the machine is shared),
#   - wall time, the two programs run alternately RUNS times (default 20), median,
#   - peak memory (median of 3 runs),
#   - the same start with 1,000 and 10,000 servers in the list, against the shipped (empty) list,
#   - the same start with 10 MB of notes, against the shipped ones.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
. "$root/bench/bench-env.sh"
for n in 0 1000 10000; do make_data "$work/data$n" "$n"; done
# Notes of 10 MB (lines of 100 characters) against the shipped ones.
make_data "$work/datanotes" 0
awk 'BEGIN { for (i = 0; i < 100000; i++) printf "%098d\r\n", i }' >"$work/datanotes/notes.txt"

cat >"$work/inner.sh" <<INNER
set -euo pipefail
k() { "$kestrun" --data-dir "$work/data\$1" --exit-after-first-frame; }
p() { "$plain" --exit-after-first-frame; }
instr() { # instructions of one run, all threads: instr k <servers> | instr p
    if [ "\$1" = k ]; then set -- "$kestrun" --data-dir "$work/data\$2" --exit-after-first-frame
    else set -- "$plain" --exit-after-first-frame; fi
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "\$@" 2>&1 >/dev/null |
        sed -n 's/.*Collected : *\([0-9]*\).*/\1/p' | tail -1
}
ms() { local t0 t1; t0=\$(date +%s%N); "\$@" >/dev/null 2>&1; t1=\$(date +%s%N); echo \$(( (t1 - t0) / 1000 )); }
median() { sort -n | awk '{ v[NR] = \$1 } END { printf "%d\n", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
peak() { # peak RSS in KB, median of 3 runs: peak k <servers> | peak p
    if [ "\$1" = k ]; then set -- "$kestrun" --data-dir "$work/data\$2" --exit-after-first-frame
    else set -- "$plain" --exit-after-first-frame; fi
    for i in 1 2 3; do /usr/bin/time -f %M "\$@" 2>&1 >/dev/null | tail -1; done | median
}

# Warm the caches, then alternate.
for i in 1 2 3; do k 0; p; done >/dev/null 2>&1
: >"$work/wk"; : >"$work/wp"
for i in \$(seq ${RUNS:-20}); do ms k 0 >>"$work/wk"; ms p >>"$work/wp"; done
wall_k=\$(median <"$work/wk"); wall_p=\$(median <"$work/wp")
ik=\$(instr k 0); ip=\$(instr p)
i1k=\$(instr k 1000); i10k=\$(instr k 10000); inotes=\$(instr k notes)
mk=\$(peak k 0); mp=\$(peak p)
printf 'ROW\tstart-up instructions (callgrind)\t%s\t%s\t1.3\n' "\$ik" "\$ip"
printf 'ROW\tstart-up wall time, alternating (us, median)\t%s\t%s\t1.3\n' "\$wall_k" "\$wall_p"
printf 'ROW\tstart-up peak memory (KB)\t%s\t%s\t-\n' "\$mk" "\$mp"
printf 'ROW\tstart-up, 1000 servers vs none (instructions)\t%s\t%s\t1.2\n' "\$i1k" "\$ik"
printf 'ROW\tstart-up, 10000 servers vs none (instructions)\t%s\t%s\t2\n' "\$i10k" "\$ik"
printf 'ROW\tstart-up, 10 MB notes vs none (instructions)\t%s\t%s\t1.5\n' "\$inotes" "\$ik"
INNER
"$root/tests/e2e/with-x.sh" bash ${BENCH_TRACE:+-x} "$work/inner.sh" | tee "$work/rows" |
    awk -F'\t' '$1 == "ROW" { r = ($4 > 0) ? $3 / $4 : 0; printf "%-48s %14s %14s %6.2f  goal <= %s\n", $2, $3, $4, r, $5 }'
[ -z "${ROWS_OUT:-}" ] || grep '^ROW' "$work/rows" >>"$ROWS_OUT"

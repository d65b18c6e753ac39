#!/usr/bin/env bash
# Idle cost: kestrun left alone, docked (hiding off) and slid away (hiding on, the pointer elsewhere),
# against plain-window idle with one 1 s timer, both measured over the same interval on a private X
# server with a window manager. CPU time is the sum of every thread's run time (/proc/<pid>/task/*/
# schedstat, nanoseconds); wake-ups are every thread's context switches.
#   bench/idle-bench.sh [build-dir]     (default: build; IDLE_SECONDS=<n> sets the interval, 60)
# Prints table rows, and "ROW<TAB>measure<TAB>kestrun<TAB>peer<TAB>goal" lines for bench/run-all.sh.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
. "$root/bench/bench-env.sh"
for hide in 0 1; do make_data "$work/data$hide" 0 "$hide"; done

cat >"$work/inner.sh" <<INNER
set -euo pipefail
cpu() { cat /proc/\$1/task/*/schedstat | awk '{ s += \$1 } END { printf "%d\n", s }'; }
wakes() { cat /proc/\$1/task/*/status | awk '/ctxt_switches/ { s += \$2 } END { printf "%d\n", s }'; }
# phase <hide> <label>: both programs left alone, sampled over the same interval.
phase() {
    "$kestrun" --data-dir "$work/data\$1" & local k=\$!
    "$plain" & local p=\$!
    xdotool mousemove 10 10 >/dev/null 2>&1 || true
    sleep 9 # the sixth idle second and the slide away are over
    # Where the sidebar stands: docked, or slid away to its strip at the screen's right edge.
    local wid=\$(xdotool search --pid \$k --onlyvisible 2>/dev/null | head -1)
    [ -z "\$wid" ] || xdotool getwindowgeometry "\$wid" | sed -n "s/^ *Position: \\([0-9-]*\\),.*/\$2: sidebar at x=\\1/p" >&2
    local ck=\$(cpu \$k) cp=\$(cpu \$p) wk=\$(wakes \$k) wp=\$(wakes \$p)
    sleep ${IDLE_SECONDS:-60}
    ck=\$(( \$(cpu \$k) - ck )); cp=\$(( \$(cpu \$p) - cp ))
    wk=\$(( \$(wakes \$k) - wk )); wp=\$(( \$(wakes \$p) - wp ))
    kill \$k \$p; wait \$k \$p 2>/dev/null || true
    printf 'ROW\tidle %s: CPU time over ${IDLE_SECONDS:-60} s (us)\t%d\t%d\t1.1\n' "\$2" \$((ck / 1000)) \$((cp / 1000))
    printf 'ROW\tidle %s: wake-ups over ${IDLE_SECONDS:-60} s\t%d\t%d\t1.1\n' "\$2" \$wk \$wp
}
phase 0 docked
phase 1 "slid away"
INNER
"$root/tests/e2e/with-x.sh" bash ${BENCH_TRACE:+-x} "$work/inner.sh" | tee "$work/rows" |
    awk -F'\t' '$1 == "ROW" { r = ($4 > 0) ? $3 / $4 : 0; printf "%-48s %14s %14s %6.2f  goal <= %s\n", $2, $3, $4, r, $5 }'
[ -z "${ROWS_OUT:-}" ] || grep '^ROW' "$work/rows" >>"$ROWS_OUT"

# The opening every end-to-end script shares; sourced, not run. Sets `bin` (the built programs),
# `src` (the source tree, when known) and `work` (a private folder removed at exit), a private runtime
# folder (the lock of a player's own running copy is not ours to see), and the helpers below.
# Processes added to `pids` are killed at exit; a script adds its own cleanup with `on_exit`.
set -euo pipefail
bin="$(cd "${KESTRUN_BIN_DIR:?}" && pwd)"
src="${KESTRUN_SOURCE_DIR:+$(cd "$KESTRUN_SOURCE_DIR" && pwd)}"
work="$(mktemp -d)"
pids=()
_exit_hooks=()
on_exit() { _exit_hooks+=("$*"); }
_e2e_cleanup() {
    for h in "${_exit_hooks[@]}"; do eval "$h" || true; done
    for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap _e2e_cleanup EXIT

export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# What was on screen when a check gave up: every shown window (with its process and title), what the
# programs said on stderr (their message boxes say it there too).
show_screen() {
    echo "--- shown windows:"
    local w
    for w in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
        echo "  $w pid=$(xdotool getwindowpid "$w" 2>/dev/null || echo '?') $(xdotool getwindowgeometry "$w" 2>/dev/null |
            awk '/Position|Geometry/ { printf "%s ", $2 }')\"$(xdotool getwindowname "$w" 2>/dev/null)\""
    done
    local f
    for f in "$work"/*.err; do
        [ -s "$f" ] || continue
        echo "--- $(basename "$f"):"
        tail -n 20 "$f"
    done
}
fail() {
    echo "FAIL: $*" >&2
    [ -n "${DISPLAY:-}" ] && show_screen >&2
    exit 1
}
# wait_for <seconds> <command...>: polls until the command succeeds or the time is up. On a slow,
# shared machine a start or a window can take far longer than the script's own figure, so no wait is
# shorter than KESTRUN_E2E_MIN_WAIT seconds (60); a passing run never waits longer than it needs.
wait_for() {
    local limit="$1"; shift
    local floor="${KESTRUN_E2E_MIN_WAIT:-60}"
    [ "$limit" -ge "$floor" ] || limit="$floor"
    local deadline=$((SECONDS + limit))
    while :; do
        "$@" >/dev/null 2>&1 && return 0
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}
# Twips to pixels at 96 dpi (15 twips a pixel), as with-x.sh sets the screen.
px() { echo $(($1 / 15)); }
# The screen's size in pixels, into screen_w and screen_h.
screen_size() { read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }'); }
# The shown windows of the sidebar started below: the sidebar and any panel it opened.
windows() { xdotool search --onlyvisible --pid "$kestrun_pid" 2>/dev/null || true; }
has_window() { [ -n "$(windows)" ]; }
# start_sidebar [VAR=value...]: starts kestrun on $work/data from $work, the pointer parked away from
# where the sidebar stands, its errors added to $work/kestrun.err; sets kestrun_pid, and win to its
# window once it shows.
start_sidebar() {
    xdotool mousemove 10 10
    (cd "$work" && exec env "$@" "$bin/kestrun" --data-dir "$work/data" 2>>"$work/kestrun.err") &
    pids+=("$!")
    kestrun_pid="$!"
    wait_for 20 has_window || fail "no sidebar window: $(cat "$work/kestrun.err")"
    win="$(windows | head -n1)"
}
# The sidebar at one desktop scaling, for the scaling scripts. scaled_runs: a data folder past the
# first run (the game at $work/Varnok.exe, hiding off) and screen_size. start_scaled <factor>: kestrun
# at QT_SCALE_FACTOR=<factor>, its errors in $work/scaled.err; sets scaled_pid, and win once the
# sidebar shows. stop_scaled ends it. win_height and win_right: the window's height and right edge.
scaled_runs() {
    mkdir -p "$work/data"
    printf '[kHub]\r\nilk=0\r\nkonum=%s\r\ngizle=0\r\n' "$work/Varnok.exe" >"$work/data/khub.txt"
    screen_size
}
scaled_window() { xdotool search --onlyvisible --pid "$scaled_pid" --name '^Kestrun$' 2>/dev/null | head -n1 | grep .; }
start_scaled() {
    QT_SCALE_FACTOR="$1" "$bin/kestrun" --data-dir "$work/data" 2>"$work/scaled.err" &
    scaled_pid=$!
    pids+=("$scaled_pid")
    wait_for 30 scaled_window || fail "at $1: no sidebar ($(cat "$work/scaled.err"))"
    win="$(scaled_window)"
}
stop_scaled() { kill "$scaled_pid"; wait "$scaled_pid" 2>/dev/null || true; }
win_height() { xwininfo -id "$win" | awk '/Height:/ {print $2}'; }
win_right() { xwininfo -id "$win" | awk '/Absolute upper-left X/ {x=$4} /Width:/ {w=$2} END {print x + w}'; }
# The accessibility bus, as a screen reader reads it (a script that uses these runs its own session bus
# and bus launcher: see everyday-use.sh's opening). accessible_names: the name of every accessible
# object of every application, one a line.
a11y_call() {
    gdbus call --address "$_a11y_address" --dest "$1" --object-path "$2" --method "$3" "${@:4}"
}
_a11y_pairs() {
    grep -o "('[^']*', objectpath '[^']*')\|('[^']*', '/[^']*')" |
        sed "s/('\([^']*\)', \(objectpath \)\?'\([^']*\)')/\1 \3/"
}
accessible_names() {
    _a11y_address="$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.a11y.Bus.GetAddress | sed -n "s/^('\(.*\)',)$/\1/p")"
    while read -r bus path; do
        [ -n "$bus" ] || continue
        local todo=("$path")
        while [ "${#todo[@]}" -gt 0 ]; do
            local p="${todo[0]}"
            todo=("${todo[@]:1}")
            # gdbus quotes a name with an apostrophe ("Varnok'u") in double quotes.
            a11y_call "$bus" "$p" org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible Name 2>/dev/null |
                sed -n -e "s/^(<'\(.*\)'>,)$/\1/p" -e 's/^(<"\(.*\)">,)$/\1/p'
            while read -r _ cp; do [ -n "$cp" ] && todo+=("$cp"); done \
                < <(a11y_call "$bus" "$p" org.a11y.atspi.Accessible.GetChildren 2>/dev/null | _a11y_pairs)
        done
    done < <(a11y_call org.a11y.atspi.Registry /org/a11y/atspi/accessible/root \
        org.a11y.atspi.Accessible.GetChildren 2>/dev/null | _a11y_pairs)
}

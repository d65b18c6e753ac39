#!/usr/bin/env bash
# Runs a command on a private X server with a window manager, as a player's desktop would be:
#   with-x.sh <command> [args...]
# Starts Xvfb on a free display (1280x1024 unless KESTRUN_SCREEN is set), openbox on it and an
# accessibility bus, runs the command with DISPLAY set, then tears everything down.
set -euo pipefail
screen="${KESTRUN_SCREEN:-1280x1024x24}"

# The server picks a free display itself (-displayfd): choosing one here raced with the other test
# runs of the machine, and the loser ran on a display that was not its own.
displayfile="$(mktemp)"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -dpi 96 3>"$displayfile" >/dev/null 2>&1 &
xvfb_pid=$!
cleanup() {
    [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT
# On a loaded machine the server and the window manager take seconds to come up; the tests need both.
deadline=$((SECONDS + 60))
until [ -s "$displayfile" ]; do
    kill -0 "$xvfb_pid" 2>/dev/null || { echo "with-x.sh: Xvfb did not start" >&2; exit 1; }
    [ "$SECONDS" -lt "$deadline" ] || { echo "with-x.sh: Xvfb named no display" >&2; exit 1; }
    sleep 0.05
done
disp=":$(tr -d '[:space:]' <"$displayfile")"
rm -f "$displayfile"
export DISPLAY="$disp"
until xdpyinfo >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || { echo "with-x.sh: X server $disp did not start" >&2; exit 1; }
    sleep 0.05
done
openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
# A running window manager names itself on the root window.
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    kill -0 "$wm_pid" 2>/dev/null || { echo "with-x.sh: openbox ended on $disp" >&2; exit 1; }
    [ "$SECONDS" -lt "$deadline" ] || { echo "with-x.sh: openbox did not start on $disp" >&2; exit 1; }
    sleep 0.05
done
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb
"$@"

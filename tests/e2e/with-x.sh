#!/usr/bin/env bash
# Runs a command on a private X server with a window manager, as a player's desktop would be:
#   with-x.sh <command> [args...]
# Starts Xvfb on a free display (1280x1024 unless KESTRUN_SCREEN is set), openbox on it and an
# accessibility bus, runs the command with DISPLAY set, then tears everything down.
set -euo pipefail
screen="${KESTRUN_SCREEN:-1280x1024x24}"

for n in $(seq 90 250); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { disp=":$n"; break; }
done
Xvfb "$disp" -screen 0 "$screen" -nolisten tcp -dpi 96 >/dev/null 2>&1 &
xvfb_pid=$!
cleanup() {
    [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY="$disp"
for _ in $(seq 1 100); do
    xdpyinfo >/dev/null 2>&1 && break
    [ -e "/tmp/.X11-unix/X${disp#:}" ] && break
    sleep 0.05
done
sleep 0.2
openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
sleep 0.5
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb
# The scripts find windows and buttons by their English captions; the programs now follow the
# desktop's language, so the machine's own must not leak in (a run in German is a test of its own).
export LC_ALL=C.UTF-8
unset LANGUAGE
"$@"

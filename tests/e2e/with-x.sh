#!/usr/bin/env bash
# Runs a command on a private X server with a window manager, as a player's desktop would be:
#   with-x.sh <command> [args...]
# Starts Xvfb on a free display (1280x1024 unless KESTRUN_SCREEN is set), openbox on it and an
# accessibility bus, runs the command with DISPLAY set, then tears everything down.
# KESTRUN_SCREENS="1280x1024 1920x1080" gives several monitors side by side instead, the first one
# primary: Xvfb has one monitor only, so that runs Xorg's dummy driver (root and
# xserver-xorg-video-dummy needed; exit 77 without them).
set -euo pipefail
screen="${KESTRUN_SCREEN:-1280x1024x24}"
screens="${KESTRUN_SCREENS:-}"
xorg_dir=""
if [ -n "$screens" ]; then
    [ "$(id -u)" -eq 0 ] && [ -x /usr/lib/xorg/Xorg ] && [ -e /usr/lib/xorg/modules/drivers/dummy_drv.so ] || {
        echo "with-x.sh: SKIP: several monitors need root and Xorg's dummy driver" >&2
        exit 77
    }
    xorg_dir="$(mktemp -d)"
    mkdir "$xorg_dir/conf.d"
    cat >"$xorg_dir/xorg.conf" <<'CONF'
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 256000
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0 - 1000.0
    VertRefresh 5.0 - 200.0
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual 8192 4096
    EndSubSection
EndSection
Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "AutoAddGPU" "false"
EndSection
CONF
fi
start_server() {
    if [ -n "$screens" ]; then
        /usr/lib/xorg/Xorg "$1" -config "$xorg_dir/xorg.conf" -configdir "$xorg_dir/conf.d" -noreset \
            -nolisten tcp -logfile "$xorg_dir/Xorg.log" >/dev/null 2>&1 &
    else
        Xvfb "$1" -screen 0 "$screen" -nolisten tcp -dpi 96 >/dev/null 2>&1 &
    fi
}

# Other test runs on the machine pick displays too: a display counts as ours only once its lock
# file names our server; a server that lost the race ends, and the next number is tried.
xvfb_pid=""
for n in $(seq 90 250); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    start_server ":$n"
    xvfb_pid=$!
    deadline=$((SECONDS + 60))
    until [ "$(tr -d '[:space:]' 2>/dev/null <"/tmp/.X$n-lock")" = "$xvfb_pid" ]; do
        kill -0 "$xvfb_pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ] || {
            kill "$xvfb_pid" 2>/dev/null || true
            xvfb_pid=""
            break
        }
        sleep 0.05
    done
    [ -n "$xvfb_pid" ] && { disp=":$n"; break; }
done
[ -n "$xvfb_pid" ] || { echo "with-x.sh: no display of our own" >&2; exit 1; }
cleanup() {
    [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    [ -z "$xorg_dir" ] || rm -rf "$xorg_dir"
}
trap cleanup EXIT
# On a loaded machine the server and the window manager take seconds to come up; the tests need both.
deadline=$((SECONDS + 60))
export DISPLAY="$disp"
until xdpyinfo >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || { echo "with-x.sh: X server $disp did not start" >&2; exit 1; }
    sleep 0.05
done
# The monitors side by side, left to right, at 60 Hz; the dummy outputs come without modes of these sizes.
if [ -n "$screens" ]; then
    i=0
    x=0
    for size in $screens; do
        w="${size%x*}"
        h="${size#*x}"
        # A mode's timings: the size with blanking as the usual tables have it, 60 frames a second.
        ht=$((w + 160)); vt=$((h + 30))
        xrandr --newmode "kestrun$i" "$(awk -v t=$((ht * vt * 60)) 'BEGIN { printf "%.2f", t / 1e6 }')" \
            "$w" $((w + 48)) $((w + 80)) "$ht" "$h" $((h + 3)) $((h + 8)) "$vt" +hsync -vsync
        xrandr --addmode "DUMMY$i" "kestrun$i"
        xrandr --output "DUMMY$i" --mode "kestrun$i" --pos "${x}x0"
        x=$((x + w)); i=$((i + 1))
    done
    xrandr --output DUMMY0 --primary
    [ "$(xrandr --listmonitors | head -n1)" = "Monitors: $i" ] ||
        { echo "with-x.sh: the monitors were not set up:" >&2; xrandr --listmonitors >&2; exit 1; }
fi
# A running window manager names itself on the root window. On a busy machine openbox has been seen
# to end at once on a fresh server; it gets a few tries, and what it said is shown when it gives up.
wm_log="$(mktemp)"
for try in 1 2 3 4 5; do
    openbox --sm-disable >/dev/null 2>>"$wm_log" &
    wm_pid=$!
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        kill -0 "$wm_pid" 2>/dev/null || { wm_pid=""; break; }
        [ "$SECONDS" -lt "$deadline" ] || { echo "with-x.sh: openbox did not start on $disp" >&2; cat "$wm_log" >&2; exit 1; }
        sleep 0.05
    done
    [ -n "$wm_pid" ] && break
    echo "with-x.sh: openbox ended on $disp (try $try)" >&2
    sleep 1
done
[ -n "$wm_pid" ] || { cat "$wm_log" >&2; rm -f "$wm_log"; exit 1; }
rm -f "$wm_log"
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb
# The scripts find windows and buttons by their English captions; the programs now follow the
# desktop's language, so the machine's own must not leak in (a run in German is a test of its own).
export LC_ALL=C.UTF-8
unset LANGUAGE
"$@"

#!/usr/bin/env bash
# The sidebar in Wayland sessions, each compositor headless from Debian's packages:
#   wayland-desktops.sh weston  weston with XWayland: runs on X11 by itself and docks at the right edge
#   wayland-desktops.sh sway    sway with XWayland, a tiling compositor: runs on X11 and floats at the
#                               sidebar's size instead of being tiled
#   wayland-desktops.sh mutter  GNOME's compositor with XWayland: runs on X11 by itself, docks at the
#                               right edge, slides away and comes back when the pointer reaches the strip
#   wayland-desktops.sh native  weston without XWayland: starts natively, says why it cannot dock
# Weston's and sway's X11 window managers let no mapped window move itself, so the slide away is
# tested under mutter (and under openbox) only.
# Runs in its own mount and network namespaces with a private /tmp/.X11-unix, so the compositor's
# X server can touch no other display. Exits 77 (skipped) where a compositor cannot run here.
set -euo pipefail
desktop="${1:?weston, sway, mutter or native}"
if [ -z "${KESTRUN_PRIVATE_NS:-}" ]; then
    command -v unshare >/dev/null || { echo "SKIP: no unshare"; exit 77; }
    [ "$(id -u)" -eq 0 ] || { echo "SKIP: private namespaces need root here"; exit 77; }
    # The mount point, as any X server makes it; what is mounted on it is ours alone.
    mkdir -p -m 1777 /tmp/.X11-unix
    exec unshare --mount --net env KESTRUN_PRIVATE_NS=1 "$0" "$@"
fi
mount -t tmpfs -o mode=1777 tmpfs /tmp/.X11-unix
ip link set lo up 2>/dev/null || true
source "$(dirname "$0")/common.sh"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE

mkdir "$work/data"
printf '[kHub]\r\nilk=0\r\nkonum=%s\r\ngizle=1\r\n' "$work/Varnok.exe" >"$work/data/khub.txt"
width=192
strip=15
screen_w=1280
screen_h=1024
socket=kestrun-wl

# Sway refuses to run as root: it and its clients run as nobody, in a runtime folder of nobody's.
as_nobody() { setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; }
compositor_log="$work/compositor.log"
start_weston() { # [--xwayland]
    printf '[core]\nidle-time=0\n[shell]\npanel-position=none\n' >"$work/weston.ini"
    weston --config="$work/weston.ini" --backend=headless-backend.so --socket="$socket" \
        --width="$screen_w" --height="$screen_h" --use-pixman --debug "$@" >"$compositor_log" 2>&1 &
    pids+=("$!")
    compositor_pid=$!
}
start_sway() { # <outputs>
    chown nobody:nogroup "$XDG_RUNTIME_DIR"
    {
        echo "output HEADLESS-1 resolution ${screen_w}x${screen_h} position 0 0"
        echo "xwayland enable"
        echo "seat * hide_cursor 0"
    } >"$work/sway.conf"
    chmod 755 "$work"
    chmod 644 "$work/sway.conf"
    HOME="$XDG_RUNTIME_DIR" WLR_BACKENDS=headless WLR_HEADLESS_OUTPUTS="$1" WLR_LIBINPUT_NO_DEVICES=1 \
        WLR_RENDERER=pixman as_nobody sway -c "$work/sway.conf" >"$compositor_log" 2>&1 &
    pids+=("$!")
    compositor_pid=$!
}
start_mutter() {
    dbus-run-session -- mutter --wayland --headless --virtual-monitor "${screen_w}x${screen_h}" \
        --wayland-display="$socket" >"$compositor_log" 2>&1 &
    pids+=("$!")
    compositor_pid=$!
}
skip_unless_running() { # <what>
    sleep 1
    kill -0 "$compositor_pid" 2>/dev/null ||
        { echo "SKIP: $1 cannot start on this machine: $(tail -n 5 "$compositor_log")"; exit 77; }
}
x_display() { ls /tmp/.X11-unix 2>/dev/null | sed -n 's/^X\([0-9]*\)$/:\1/p' | head -n1 | grep .; }
wayland_up() { [ -S "$XDG_RUNTIME_DIR/$socket" ] || ls "$XDG_RUNTIME_DIR"/wayland-* >/dev/null 2>&1; }

case "$desktop" in
weston | native)
    if [ "$desktop" = weston ]; then start_weston --xwayland; else start_weston; fi
    skip_unless_running weston
    wait_for 60 wayland_up || fail "weston made no socket: $(cat "$compositor_log")"
    ;;
sway)
    command -v sway >/dev/null || { echo "SKIP: sway is not installed"; exit 77; }
    start_sway 1
    skip_unless_running sway
    wait_for 60 wayland_up || fail "sway made no socket: $(cat "$compositor_log")"
    socket="$(basename "$(ls "$XDG_RUNTIME_DIR"/wayland-* | grep -v lock | head -n1)")"
    export SWAYSOCK="$(ls "$XDG_RUNTIME_DIR"/sway-ipc.* | head -n1)"
    ;;
mutter)
    command -v mutter >/dev/null || { echo "SKIP: mutter is not installed"; exit 77; }
    start_mutter
    skip_unless_running mutter
    wait_for 60 wayland_up || fail "mutter made no socket: $(cat "$compositor_log")"
    ;;
*) fail "unknown desktop $desktop" ;;
esac
export WAYLAND_DISPLAY="$socket" XDG_SESSION_TYPE=wayland

if [ "$desktop" = native ]; then
    # No XWayland: the program starts on Wayland itself, as an ordinary window, and says why.
    (cd "$work" && exec "$bin/kestrun" --data-dir "$work/data" 2>>"$work/kestrun.err") &
    pids+=("$!")
    kestrun_pid=$!
    said() { grep -q 'lets no program dock at the screen edge' "$work/kestrun.err"; }
    wait_for 60 said || fail "no explanation (alive: $(kill -0 "$kestrun_pid" 2>/dev/null && echo yes || echo no)): $(cat "$work/kestrun.err")"
    sleep 3
    kill -0 "$kestrun_pid" 2>/dev/null || fail "the program ended: $(cat "$work/kestrun.err")"
    grep -q 'xwayland' "$work/kestrun.err" || fail "does not say how to get docking: $(cat "$work/kestrun.err")"
    if [ -n "${KESTRUN_WAYLAND_SHOT:-}" ]; then
        (cd "$work" && timeout 20 weston-screenshooter >/dev/null 2>&1) &&
            cp "$(ls "$work"/wayland-screenshot-*.png | head -n1)" "$KESTRUN_WAYLAND_SHOT" || true
    fi
    echo "native Wayland: running, and said: $(grep 'lets no program' "$work/kestrun.err")"
    echo "PASS"
    exit 0
fi

wait_for 60 x_display || fail "no XWayland display: $(tail -n 20 "$compositor_log")"
export DISPLAY="$(x_display)"
if [ "$desktop" = mutter ]; then
    # Mutter's XWayland lets in who holds its key, as a session's programs do.
    mutter_key() { ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -n1 | grep .; }
    wait_for 60 mutter_key || fail "mutter made no key for XWayland: $(tail -n 20 "$compositor_log")"
    export XAUTHORITY="$(mutter_key)"
fi
if [ "$desktop" = sway ]; then
    # XWayland belongs to nobody: let this test's own user in.
    wait_for 60 as_nobody xhost +SI:localuser:root || fail "XWayland did not answer"
fi
wait_for 60 xdpyinfo || fail "XWayland did not answer"

# Started as a player would: no platform chosen, a Wayland session with XWayland.
(cd "$work" && exec "$bin/kestrun" --data-dir "$work/data" 2>>"$work/kestrun.err") &
pids+=("$!")
kestrun_pid=$!
win_of() { xdotool search --onlyvisible --pid "$kestrun_pid" --name '^Kestrun$' 2>/dev/null | head -n1 | grep .; }
wait_for 60 win_of || fail "no X11 window (so not on XWayland): $(cat "$work/kestrun.err")"
win="$(win_of)"
geometry() { xwininfo -id "$win" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                                         /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'; }
# On sway, where the compositor really put it, and whether it tiles it.
sway_node() {
    as_nobody env SWAYSOCK="$SWAYSOCK" swaymsg -t get_tree -r | python3 -c '
import json, sys
def walk(n, floating=False):
    if n.get("name") == "Kestrun" and n.get("window"):
        r = n["rect"]
        print(r["x"], r["y"], r["width"], r["height"], "floating" if floating else "tiled")
    for c in n.get("nodes", []): walk(c, floating)
    for c in n.get("floating_nodes", []): walk(c, True)
walk(json.load(sys.stdin))'
}
state() {
    echo "X11 geometry $(geometry)"
    [ -z "${SWAYSOCK:-}" ] || echo "sway: $(sway_node)"
    echo "errors: $(cat "$work/kestrun.err")"
}
docked="$((screen_w - width)) 0 $width $screen_h"
docked_here() { [ "$(geometry)" = "$docked" ]; }
if [ "$desktop" = sway ]; then
    # Sway floats the utility window at the sidebar's own size instead of tiling it over the
    # workspace; where it stands is sway's choice (it centres floating X11 windows and ignores their
    # requests to move).
    floating() { sway_node | grep -Eq "^-?[0-9]+ 0 $width $screen_h floating\$"; }
    wait_for 60 floating || fail "sway tiles the sidebar or changed its size: $(state)"
    echo "sway: not tiled: $(sway_node)"
    echo "PASS"
    exit 0
fi

# Weston and mutter place a new X11 window where it asks to stand: docked at the right edge.
wait_for 60 docked_here || fail "not docked at $docked: $(state)"
echo "$desktop: docked at $(geometry)"
if [ "$desktop" = mutter ]; then
    # Mutter keeps every window wholly on screen; the strip it slides to is the window cut at the edge.
    slid() { [ "$(geometry)" = "$((screen_w - strip)) 0 $strip $screen_h" ]; }
    xdotool mousemove 10 10
    wait_for 60 slid || fail "did not slide away: $(state)"
    echo "mutter: slid away to $(geometry)"
    xdotool mousemove $((screen_w - 1)) 500
    wait_for 30 docked_here || fail "the pointer on the strip did not bring it back: $(state)"
    echo "mutter: back at $(geometry)"
fi
if [ -n "${KESTRUN_WAYLAND_SHOT:-}" ]; then
    sleep 2
    (cd "$work" && timeout 20 weston-screenshooter >/dev/null 2>&1) &&
        cp "$(ls "$work"/wayland-screenshot-*.png | head -n1)" "$KESTRUN_WAYLAND_SHOT" || true
fi
echo "PASS"

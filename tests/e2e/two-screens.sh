#!/usr/bin/env bash
# Two monitors side by side, the left one primary: the sidebar docks at the primary monitor's right
# edge (in the middle of the desktop, not at its far right), slides away to a strip on that edge that
# stays off the neighbour, and comes back when the pointer reaches the strip. The primary moved to the
# right monitor, the sidebar follows; that monitor switched off, it goes back to the one left.
# Runs under with-x.sh with KESTRUN_SCREENS="1280x1024 1920x1080".
source "$(dirname "$0")/common.sh"
mkdir "$work/data"
printf '[kHub]\r\nilk=0\r\nkonum=%s\r\ngizle=1\r\n' "$work/Varnok.exe" >"$work/data/khub.txt"
width=192
strip=15
left_w=1280 left_h=1024 right_w=1920 right_h=1080

geometry() { xwininfo -id "$win" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                                        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'; }
state() { echo "sidebar at $(geometry), monitors: $(xrandr --listmonitors | tail -n +2 | tr -s ' ' | tr '\n' ';')"; }
# Docked at the right edge of the monitor whose right edge is $1, over its height $2.
docked_at() { [ "$(geometry)" = "$(($1 - width)) 0 $width $2" ]; }
# Slid away: a strip at that edge, nothing of it on the monitor beyond.
slid_at() {
    local x w
    read -r x _ w _ < <(geometry)
    [ "$x" -eq $(($1 - strip)) ] && [ $((x + w)) -le "$1" ]
}

xdotool mousemove 10 10
start_sidebar
wait_for 30 docked_at "$left_w" "$left_h" || fail "not docked at the primary monitor's right edge: $(state)"
echo "docked on the primary monitor: $(geometry)"
wait_for 60 slid_at "$left_w" || fail "did not slide away to the primary monitor's edge: $(state)"
echo "slid away: $(geometry)"
xdotool mousemove $((left_w - 1)) 500
wait_for 30 docked_at "$left_w" "$left_h" || fail "the pointer on the strip did not bring it back: $(state)"
echo "back: $(geometry)"

# Keep it docked while the monitors change: the pointer rests on it.
xrandr --output DUMMY1 --primary
xdotool mousemove $((left_w + right_w - 20)) 500
wait_for 30 docked_at $((left_w + right_w)) "$right_h" || fail "did not follow the primary monitor: $(state)"
echo "followed the primary to the right monitor: $(geometry)"

xdotool mousemove $((left_w - 20)) 500
xrandr --output DUMMY1 --off
wait_for 30 docked_at "$left_w" "$left_h" || fail "did not come back to the monitor left: $(state)"
echo "its monitor switched off, back on the one left: $(geometry)"
echo "PASS"

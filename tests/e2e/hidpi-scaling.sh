#!/usr/bin/env bash
# Desktop scaling on a 1920x1080 screen: at 100, 125, 150 and 200 % the sidebar starts and spans the
# full screen height (scaled down to fit where the screen is shorter than its layout in logical
# pixels), and the list control draws at the screen's pixel density: what the X server shows of it is
# its surface pixel for pixel, with text finer than a logical pixel. Runs under with-x.sh with
# KESTRUN_SCREEN=1920x1080x24.
source "$(dirname "$0")/common.sh"
mkdir "$work/data"
printf '[kHub]\r\nilk=0\r\nkonum=%s\r\ngizle=0\r\n' "$work/Varnok.exe" >"$work/data/khub.txt"
screen_size

for scale in 1 1.25 1.5 2; do
    QT_SCALE_FACTOR="$scale" "$bin/kestrun" --data-dir "$work/data" 2>"$work/err" &
    pid=$!; pids+=("$pid")
    window_of() { xdotool search --onlyvisible --pid "$pid" --name '^Kestrun$' 2>/dev/null | head -n1 | grep .; }
    wait_for 20 window_of || fail "at $scale: no sidebar ($(cat "$work/err"))"
    win="$(window_of)"
    height() { xwininfo -id "$win" | awk '/Height:/ {print $2}'; }
    right() { xwininfo -id "$win" | awk '/Absolute upper-left X/ {x=$4} /Width:/ {w=$2} END {print x + w}'; }
    full() { [ "$(height)" -ge $((screen_h - 1)) ] && [ "$(right)" -eq "$screen_w" ]; }
    wait_for 10 full || fail "at $scale: height $(height), right edge $(right) on ${screen_w}x${screen_h}"
    echo "scale $scale: height $(height), right edge $(right)"
    kill "$pid"; wait "$pid" 2>/dev/null || true
done
for scale in 1 1.25 1.5 2; do
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" "$bin/morphlistbox_scaled_screen_test" >"$work/list.log" 2>&1 ||
        fail "at $scale: the list control on screen: $(grep -A4 Failure "$work/list.log" | head -n 20)"
    echo "scale $scale: the list control on screen is its surface, drawn at the screen's pixel density"
done
echo "PASS"

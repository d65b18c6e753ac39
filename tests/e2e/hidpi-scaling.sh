#!/usr/bin/env bash
# Desktop scaling on a 1920x1080 screen: at 100, 125, 150 and 200 % the sidebar starts and spans the
# full screen height (scaled down to fit where the screen is shorter than its layout in logical
# pixels), and the list control draws at the screen's pixel density: what the X server shows of it is
# its surface pixel for pixel, with text finer than a logical pixel. Runs under with-x.sh with
# KESTRUN_SCREEN=1920x1080x24.
source "$(dirname "$0")/common.sh"
scaled_runs

for scale in 1 1.25 1.5 2; do
    start_scaled "$scale"
    full() { [ "$(win_height)" -ge $((screen_h - 1)) ] && [ "$(win_right)" -eq "$screen_w" ]; }
    wait_for 10 full || fail "at $scale: height $(win_height), right edge $(win_right) on ${screen_w}x${screen_h}"
    echo "scale $scale: height $(win_height), right edge $(win_right)"
    stop_scaled
done
for scale in 1 1.25 1.5 2; do
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" "$bin/morphlistbox_scaled_screen_test" >"$work/list.log" 2>&1 ||
        fail "at $scale: the list control on screen: $(grep -A4 Failure "$work/list.log" | head -n 20)"
    echo "scale $scale: the list control on screen is its surface, drawn at the screen's pixel density"
done
echo "PASS"

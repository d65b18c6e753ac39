#!/usr/bin/env bash
# Slid away, the sidebar comes back when the pointer is pushed against the screen edge at any height:
# over the strip's background and over whatever control the strip shows there (the lists cover most
# of its lower half). Runs under with-x.sh (1280x1024).
source "$(dirname "$0")/common.sh"
mkdir "$work/data"
printf '[kHub]\r\nilk=0\r\nkonum=%s\r\ngizle=1\r\n' "$work/Varnok.exe" >"$work/data/khub.txt"
printf '127.0.0.1:9|Friday Night Server\r\n' >"$work/data/servlist.txt"
printf 'http://127.0.0.1:9/rss.php|Varnok News\r\n' >"$work/data/rsslist.txt"
screen_size
width=192
strip=15
start_sidebar
left() { xwininfo -id "$win" | awk '/Absolute upper-left X/ {print $4}'; }
docked() { [ "$(left)" -eq $((screen_w - width)) ]; }
# Openbox keeps a tenth of a window on screen when a program moves it: the strip may be 19 pixels.
slid() { local l; l="$(left)"; [ "$l" -eq $((screen_w - strip)) ] || [ "$l" -eq $((screen_w - width / 10)) ]; }
wait_for 30 docked || fail "not docked: left edge $(left)"

heights=()
for i in $(seq 0 9); do heights+=($((10 + i * (screen_h - 20) / 9))); done
for y in "${heights[@]}"; do
    xdotool mousemove 10 10
    wait_for 60 slid || fail "did not slide away before height $y: left edge $(left)"
    # Pushed against the edge: the pointer stops on the last column of pixels.
    xdotool mousemove $((screen_w - 1)) "$y"
    wait_for 30 docked || fail "the pointer at the edge at height $y did not bring it back: left edge $(left)"
    echo "height $y: back"
done
echo "PASS"

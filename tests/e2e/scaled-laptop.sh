#!/usr/bin/env bash
# The most common laptop screen, 1366x768, at 100, 110, 125 and 150 % scaling: the sidebar starts
# (its logical height, 698 or 614 pixels, is rounded by Qt; the 768 pixels the screen really has are
# what counts) and spans the full height. KESTRUN_SCALED_SHOT=<png> keeps a picture at 150 %, where
# the check boxes are drawn smaller. Runs under with-x.sh with KESTRUN_SCREEN=1366x768x24.
source "$(dirname "$0")/common.sh"
mkdir "$work/data"
printf '[kHub]\r\nilk=0\r\nkonum=%s\r\ngizle=0\r\n' "$work/Varnok.exe" >"$work/data/khub.txt"
screen_size
for scale in 1 1.1 1.25 1.5; do
    QT_SCALE_FACTOR="$scale" "$bin/kestrun" --data-dir "$work/data" 2>"$work/err" &
    pid=$!; pids+=("$pid")
    window_of() { xdotool search --onlyvisible --pid "$pid" --name '^Kestrun$' 2>/dev/null | head -n1 | grep .; }
    wait_for 30 window_of || fail "at $scale: no sidebar ($(cat "$work/err"))"
    win="$(window_of)"
    height() { xwininfo -id "$win" | awk '/Height:/ {print $2}'; }
    full() { [ "$(height)" -ge $((screen_h - 2)) ]; }
    wait_for 20 full || fail "at $scale: height $(height) on ${screen_w}x${screen_h}: $(cat "$work/err")"
    grep -q 'minimum 768' "$work/err" && fail "at $scale: refused: $(cat "$work/err")"
    echo "scale $scale: started, height $(height)"
    if [ "$scale" = 1.5 ] && [ -n "${KESTRUN_SCALED_SHOT:-}" ]; then
        sleep 1
        import -window root "$work/root.png"
        convert "$work/root.png" -crop "300x${screen_h}+$((screen_w - 300))+0" +repage "$KESTRUN_SCALED_SHOT"
    fi
    kill "$pid"; wait "$pid" 2>/dev/null || true
done
echo "PASS"

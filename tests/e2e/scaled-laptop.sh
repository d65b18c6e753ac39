#!/usr/bin/env bash
# The most common laptop screen, 1366x768, at 100, 110, 125 and 150 % scaling: the sidebar starts
# (its logical height, 698 or 614 pixels, is rounded by Qt; the 768 pixels the screen really has are
# what counts) and spans the full height. KESTRUN_SCALED_SHOT=<png> keeps a picture at 150 %, where
# the check boxes are drawn smaller. Runs under with-x.sh with KESTRUN_SCREEN=1366x768x24.
source "$(dirname "$0")/common.sh"
scaled_runs
for scale in 1 1.1 1.25 1.5; do
    start_scaled "$scale"
    full() { [ "$(win_height)" -ge $((screen_h - 2)) ]; }
    wait_for 20 full || fail "at $scale: height $(win_height) on ${screen_w}x${screen_h}: $(cat "$work/scaled.err")"
    grep -q 'minimum 768' "$work/scaled.err" && fail "at $scale: refused: $(cat "$work/scaled.err")"
    echo "scale $scale: started, height $(win_height)"
    if [ "$scale" = 1.5 ] && [ -n "${KESTRUN_SCALED_SHOT:-}" ]; then
        sleep 1
        import -window root "$work/root.png"
        convert "$work/root.png" -crop "300x${screen_h}+$((screen_w - 300))+0" +repage "$KESTRUN_SCALED_SHOT"
    fi
    stop_scaled
done
echo "PASS"

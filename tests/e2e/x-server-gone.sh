#!/usr/bin/env bash
# The X server goes away while notes typed a moment ago wait for their save: Qt ends the program on
# its own then, and what was typed must be in notes.txt all the same.
# Runs under with-x.sh, but on an X server of its own that it takes away. Needs KESTRUN_BIN_DIR.
source "$(dirname "$0")/common.sh"
mkdir "$work/data"
printf '[kHub]\r\nilk=0\r\nkonum=%s\r\ngizle=0\r\n' "$work/game/Varnok.exe" >"$work/data/khub.txt"
printf 'first note\r\n' >"$work/data/notes.txt"

own_x() {
    local n
    for n in $(seq 251 400); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { echo ":$n"; return; }
    done
}
DISPLAY="$(own_x)"
export DISPLAY
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp -dpi 96 >/dev/null 2>&1 &
xvfb=$!; pids+=("$xvfb")
wait_for 60 xdpyinfo || fail "no X server of our own on $DISPLAY"
screen_size

# Typing fast enough to beat the two-second save pause is not guaranteed on a loaded machine: a round
# in which the pause saved first proves nothing and is tried again.
proved=""
for round in 1 2 3; do
    start_sidebar
    x0=$((screen_w - 192))
    click() { xdotool mousemove $((x0 + $1 / 15 + $3)) $(($2 / 15 + 8)) click 1; }
    click 135 7530 4 # fold the news: the notes show
    sleep 1
    click 180 7800 60 # into the notes
    text="typed as the screen went $round"
    xdotool key --delay 0 ctrl+End
    xdotool type --delay 0 " $text"
    saved_already=no
    grep -q "$text" "$work/data/notes.txt" && saved_already=yes
    kill -9 "$xvfb"
    wait_for 60 bash -c "! kill -0 $kestrun_pid" || fail "kestrun did not end when the X server went away"
    grep -q "$text" "$work/data/notes.txt" ||
        fail "notes lost when the X server went away: $(od -c "$work/data/notes.txt" | head -5)"
    if [ "$saved_already" = no ]; then proved=yes; break; fi
    Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp -dpi 96 >/dev/null 2>&1 &
    xvfb=$!; pids+=("$xvfb")
    wait_for 60 xdpyinfo || fail "no X server of our own on $DISPLAY"
done
[ -n "$proved" ] || fail "each round saved at the pause before the X server went; the test proves nothing here"
grep -q "first note" "$work/data/notes.txt" || fail "the notes that were there are gone"
echo "ok: notes typed just before the X server went away were saved"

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

# A server killed with -9 leaves its lock and socket behind; they are ours, and the next server on
# the same display needs them gone.
stop_x() {
    kill -9 "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    rm -f "/tmp/.X${DISPLAY#:}-lock" "/tmp/.X11-unix/X${DISPLAY#:}"
}
start_x() {
    Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp -dpi 96 >/dev/null 2>&1 &
    xvfb=$!
    pids+=("$xvfb")
    wait_for 60 xdpyinfo || fail "no X server of our own on $DISPLAY"
}
saved() { grep -q "$1" "$work/data/notes.txt"; }

# A round proves something only when the typing reached the notes (a first text, saved at the pause)
# and the second text was still unsaved when the server went; otherwise it is tried again on a fresh
# server. On a loaded machine a new server's keyboard map can fail to build, and keys then go nowhere.
start_x
screen_size
proved=""
for round in 1 2 3; do
    [ "$round" -eq 1 ] || start_x
    start_sidebar
    x0=$((screen_w - 192))
    click() { xdotool mousemove $((x0 + $1 / 15 + $3)) $(($2 / 15 + 8)) click 1; }
    click 135 7530 4 # fold the news: the notes show
    sleep 1
    click 180 7800 60 # into the notes
    xdotool key --delay 0 ctrl+End
    xdotool type --delay 0 " reached $round"
    if ! wait_for 60 saved "reached $round"; then
        echo "round $round: the typing did not reach the notes; again on a fresh server"
        kill -9 "$kestrun_pid" 2>/dev/null || true
        stop_x
        continue
    fi
    text="typed as the screen went $round"
    xdotool type --delay 0 " $text"
    saved_already=no
    saved "$text" && saved_already=yes
    stop_x
    wait_for 60 bash -c "! kill -0 $kestrun_pid" || fail "kestrun did not end when the X server went away"
    saved "$text" || fail "notes lost when the X server went away: $(od -c "$work/data/notes.txt" | tail -5)"
    if [ "$saved_already" = no ]; then proved=yes; break; fi
done
[ -n "$proved" ] || fail "no round had unsaved notes when the X server went; the test proves nothing here"
grep -q "first note" "$work/data/notes.txt" || fail "the notes that were there are gone"
echo "ok: notes typed just before the X server went away were saved"

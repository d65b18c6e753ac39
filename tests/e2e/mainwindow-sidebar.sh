#!/usr/bin/env bash
# The sidebar on a real X server with a window manager: it docks at the right edge over the full
# height, stays below a normal window that overlaps it (also after a click on its background), Join
# Server writes the game INI and starts the stand-in game with exactly the expected arguments, and
# after about six idle seconds it slides to a 15-pixel strip and comes back when the mouse touches it.
# Runs under with-x.sh (1280x1024 at 96 dpi). Needs KESTRUN_BIN_DIR. KESTRUN_SIDEBAR_SHOT=<png> also
# saves a picture of the docked sidebar.
source "$(dirname "$0")/common.sh"
"$bin/make-standin-game" "$work/game" >/dev/null
mkdir "$work/data"
printf '[kHub]\r\nilk=0\r\nkonum=%s\r\nyenile=60\r\nmod=---\r\ngizle=1\r\n' "$work/game/Varnok.exe" \
    >"$work/data/khub.txt"
printf '127.0.0.1:23073|Friday Night Server\r\n127.0.0.1:23074|Capture the Flag\r\n' >"$work/data/servlist.txt"
printf 'http://127.0.0.1:9/rss.php|Varnok News\r\n' >"$work/data/rsslist.txt"
: >"$work/data/notes.txt"

screen_size
width=192
strip=15
start_sidebar
geometry() { xwininfo -id "$win" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                                         /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'; }
left() { geometry | cut -d' ' -f1; }
docked_at() { [ "$(geometry)" = "$((screen_w - width)) 0 $width $screen_h" ]; }
wait_for 10 docked_at || fail "sidebar at $(geometry), expected $((screen_w - width)) 0 $width $screen_h"

if [ -n "${KESTRUN_SIDEBAR_SHOT:-}" ]; then
    sleep 0.5
    import -window root "$work/root.png"
    convert "$work/root.png" -crop "${width}x${screen_h}+$((screen_w - width))+0" +repage "$KESTRUN_SIDEBAR_SHOT"
fi

# A normal window over the sidebar stays in front of it, also after a click on the sidebar's background.
xmessage -geometry 400x200+$((screen_w - 300))+300 "in front" &
pids+=("$!")
other_pid="$!"
other_of() { xdotool search --onlyvisible --classname xmessage | head -n1; }
wait_for 10 other_of || fail "no overlapping window"
other="$(other_of)"
below() {
    local stack; stack="$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | cut -d'#' -f2)"
    local i=0 side=-1 front=-1
    for id in $stack; do
        [ $((id)) -eq "$win" ] && side=$i
        [ $((id)) -eq "$other" ] && front=$i
        i=$((i + 1))
    done
    [ "$side" -ge 0 ] && [ "$front" -ge 0 ] && [ "$side" -lt "$front" ]
}
wait_for 5 below || fail "sidebar is not below the normal window"
# Background below the last control, left of the overlapping window.
xdotool mousemove $((screen_w - width + 20)) $((screen_h - 60)) click 1
sleep 0.5
below || fail "a click on the background raised the sidebar"
kill "$other_pid" 2>/dev/null || true

# Join Server: the fields typed by the player, the settings written, the game's exact arguments.
x0=$((screen_w - width))
type_into() { # <x twips> <y twips> <text>
    xdotool mousemove $((x0 + $1 / 15 + 4)) $(($2 / 15 + 8)) click 1
    xdotool type --delay 5 -- "$3"
}
type_into 465 2055 "127.0.0.1"
type_into 645 2310 "23073"
type_into 1785 2325 'x" & del * & "$(touch pwned)'
xdotool mousemove $((x0 + 1500 / 15 + 40)) $((2985 / 15 + 11)) click 1
log="$work/game/varnok-log.txt"
wait_for 10 test -s "$log" || fail "the stand-in game did not start: $(cat "$work/kestrun.err")"
# The password reaches the game as one argument, exactly as typed.
expected=$'arg=-mod\narg=---\narg=-join\narg=127.0.0.1\narg=23073\narg=x" & del * & "$(touch pwned)'
got="$(grep '^arg=' "$log")"
[ "$got" = "$expected" ] || fail "game arguments were:"$'\n'"$got"
grep -q $'^Name=Major\r$' "$work/game/Varnok.ini" || fail "the settings were not written before the start"
[ ! -e "$work/pwned" ] && [ ! -e "$work/game/pwned" ] || fail "the password ran as a command"

# Idle: no input for about six seconds, then the slide to the strip. The program asks for a 15-pixel
# strip; openbox keeps a tenth of a normal window on screen when a program moves it, so here the
# strip may be that much (19 pixels) instead.
xdotool mousemove 10 10
wm_strip=$((width / 10))
strip_at() { local l; l="$(left)"; [ "$l" -eq $((screen_w - strip)) ] || [ "$l" -eq $((screen_w - wm_strip)) ]; }
wait_for 12 strip_at || fail "did not slide away: left edge $(left), expected $((screen_w - strip))"
sleep 0.5
strip_at || fail "the strip did not stay: left edge $(left)"
# The pointer over the strip's background brings it back, exactly to the docked place. On this tall
# screen the headlines reach down to the refresh line; below it, at the bottom edge, is background.
xdotool mousemove $((screen_w - 5)) $((screen_h - 4))
sleep 0.1
xdotool mousemove $((screen_w - 4)) $((screen_h - 5))
wait_for 5 docked_at || fail "did not come back: $(geometry)"
echo "PASS"

#!/usr/bin/env bash
# A player's first hour on a real X server with a window manager: an untouched sandbox's lists and
# notes keep every byte through Exit; typing in Nick for ten seconds with the pointer away keeps the
# sidebar docked; arrow keys in the server list then Join Server start the game into the server the
# keys picked; notes typed just before a SIGTERM are in notes.txt; and assistive tools read the
# sidebar's buttons and lists by distinct names over AT-SPI.
# Runs under with-x.sh (1280x1024 at 96 dpi: 15 twips a pixel). Needs KESTRUN_BIN_DIR.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${KESTRUN_A11Y_SESSION:-}" ]; then
    export KESTRUN_A11Y_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi
source "$(dirname "$0")/common.sh"
"$bin/make-standin-game" "$work/game" >/dev/null

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=("$!")

mkdir "$work/data"
printf '[kHub]\r\nilk=0\r\nkonum=%s\r\nyenile=60\r\nmod=---\r\ngizle=1\r\n' "$work/game/Varnok.exe" \
    >"$work/data/khub.txt"
# Bytes another editor may have left: LF endings, a line without "|", a no-break space (ANSI A0),
# empty lines before the notes, no line break at the end.
printf '127.0.0.1:23073|Friday Night\n127.0.0.1:23074|Capture\xa0the Flag\n10.0.0.9\n' >"$work/data/servlist.txt"
printf 'http://127.0.0.1:9/rss.php|Varnok News\r\n' >"$work/data/rsslist.txt"
printf '\r\n\r\nfirst\xa0note\r\nsecond' >"$work/data/notes.txt"
for f in servlist rsslist notes; do cp "$work/data/$f.txt" "$work/$f.before"; done

screen_size
width=192
x0=$((screen_w - width))

start_kestrun() {
    start_sidebar QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    sleep 0.5
}
left() { xwininfo -id "$win" | awk '/Absolute upper-left X/ {print $4}'; }
origin() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}'; }
click_twips() { xdotool mousemove $((x0 + $1 / 15 + ${3:-8})) $(($2 / 15 + 8)) click 1; }
gone() { ! kill -0 "$kestrun_pid" 2>/dev/null; }

# 1. Start and Exit without touching anything: every byte stays.
start_kestrun
click_twips 75 75 4 # the menu button
two_windows() { [ "$(windows | wc -l)" -ge 2 ]; }
wait_for 10 two_windows || fail "menu panel did not open"
menu="$(for w in $(windows); do [ "$w" != "$win" ] && echo "$w"; done | head -n1)"
read -r mx my < <(origin "$menu")
xdotool mousemove $((mx + $(px 120) + 40)) $((my + $(px 2280) + 10)) click 1
wait_for 20 gone || fail "kestrun did not exit"
for f in servlist rsslist notes; do
    cmp "$work/data/$f.txt" "$work/$f.before" || fail "$f.txt changed at Exit: $(od -c "$work/data/$f.txt" | head)"
done

# 2. Typing in Nick for ten seconds with the pointer away: the sidebar stays docked.
start_kestrun
click_twips 780 4185 20 # nick
xdotool mousemove 10 10
for i in $(seq 1 10); do
    xdotool key --delay 0 x
    sleep 1
    [ "$(left)" -eq "$x0" ] || fail "slid away while typing (second $i): left edge $(left)"
done

# 3. The first server by click, the second by the Down key, then Join Server.
click_twips 105 1200 30
sleep 0.3
xdotool key Down
sleep 0.5
click_twips 1500 2985 40 # joinserver
log="$work/game/varnok-log.txt"
wait_for 10 test -s "$log" || fail "the stand-in game did not start: $(cat "$work/kestrun.err")"
got="$(grep '^arg=' "$log" | tr '\n' ' ')"
[ "$got" = "arg=-mod arg=--- arg=-join arg=127.0.0.1 arg=23074 " ] || fail "game arguments were: $got"

# 4. Assistive tools: distinct names for the buttons and lists, the clock says the time.
names_seen() { accessible_names >"$work/names.txt"; grep -qx "Add server" "$work/names.txt"; }
wait_for 20 names_seen || fail "no sidebar over AT-SPI"
for name in "Add server" "Delete server" "Add feed" "Delete feed" "Menu" "Fold news" "Servers" "Feeds" \
    "Headlines"; do
    grep -qx "$name" "$work/names.txt" || fail "no control named '$name' over AT-SPI: $(sort -u "$work/names.txt" | tr '\n' '|')"
done
grep -qE '^[0-9]{1,2}:[0-9]{2}$' "$work/names.txt" || fail "the clock does not say the time"

# 5. Notes typed just before the session ends are saved on SIGTERM.
click_twips 135 7530 4 # fold the news: the notes show
sleep 0.5
click_twips 180 7800 60 # into the notes
xdotool key --delay 0 ctrl+End
xdotool type --delay 5 "typed before logout"
kill -TERM "$kestrun_pid"
wait_for 10 gone || fail "kestrun did not end on SIGTERM"
grep -q "typed before logout" "$work/data/notes.txt" || fail "notes lost: $(od -c "$work/data/notes.txt" | head)"
grep -q $'first\xa0note' "$work/data/notes.txt" || fail "the no-break space was lost"
echo "everyday use e2e: ok"

#!/usr/bin/env bash
# The sidebar's server list and news reader under real mouse input: a double click on the feed list
# fetches the feed from the stand-in feed server on 127.0.0.1; a click picks a server and Del removes it
# without asking; Exit writes the server list back without the deleted server and keeps the feed list.
# Runs under with-x.sh (96 dpi: 15 twips a pixel). Needs KESTRUN_BIN_DIR and KESTRUN_SOURCE_DIR.
# KESTRUN_LISTS_SHOT=<png> also saves a picture of the sidebar with the headlines.
source "$(dirname "$0")/common.sh"

"$bin/standin-feed" --feed "$src/tools/standin/feed/news.xml" --port 0 --port-file "$work/feed.port" --log \
    >"$work/feed.log" 2>&1 &
pids+=("$!")
wait_for 10 test -s "$work/feed.port" || fail "feed server did not start"
port="$(cat "$work/feed.port")"

mkdir "$work/data"
printf '[kHub]\r\nilk=0\r\nkonum=%s\r\nyenile=60\r\nmod=---\r\ngizle=0\r\n' "$work/game/Varnok.exe" \
    >"$work/data/khub.txt"
printf '127.0.0.1:23073|First server\r\n127.0.0.1:23074|Second server\r\n' >"$work/data/servlist.txt"
printf 'http://127.0.0.1:%s/rss.php|Demo news\r\n' "$port" >"$work/data/rsslist.txt"
cp "$work/data/rsslist.txt" "$work/rsslist.before"
: >"$work/data/notes.txt"

start_sidebar
origin() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}'; }
read -r wx wy < <(origin "$win")
sleep 0.5
click_at() { xdotool mousemove $((wx + $1)) $((wy + $2)) click --repeat "${3:-1}" --delay 80 1; }

# Double click on the first feed (cboAddress at 105, 7755 twips; the first row near its top).
click_at $(($(px 105) + 30)) $(($(px 7755) + 8)) 2
wait_for 20 grep -q "GET /rss.php" "$work/feed.log" || fail "double click fetched no feed: $(cat "$work/feed.log")"
sleep 1
if [ -n "${KESTRUN_LISTS_SHOT:-}" ]; then
    import -window "$win" "$KESTRUN_LISTS_SHOT"
fi

# Pick the first server (List1 at 105, 1200 twips) and delete it with Del (sil at 2370, 1590).
click_at $(($(px 105) + 30)) $(($(px 1200) + 8))
sleep 0.3
click_at $(($(px 2370) + 10)) $(($(px 1590) + 8))
sleep 0.3

# Exit through the menu panel: its button (kapat) beside the title, then Exit (cikis at 120, 2280).
click_at 10 10
two_windows() { [ "$(windows | wc -l)" -ge 2 ]; }
wait_for 10 two_windows || fail "menu panel did not open"
menu="$(for w in $(windows); do [ "$w" != "$win" ] && echo "$w"; done | head -n1)"
read -r mx my < <(origin "$menu")
xdotool mousemove $((mx + $(px 120) + 40)) $((my + $(px 2280) + 10)) click 1
gone() { ! kill -0 "$kestrun_pid" 2>/dev/null; }
wait_for 20 gone || fail "kestrun did not exit"

expected=$'127.0.0.1:23074|Second server\r'
[ "$(cat "$work/data/servlist.txt")" = "$expected" ] \
    || fail "server list after Del: $(od -c "$work/data/servlist.txt" | head)"
cmp -s "$work/data/rsslist.txt" "$work/rsslist.before" || fail "feed list changed"
echo "lists e2e: ok"

#!/usr/bin/env bash
# Favourites at a glance on a real X server: with one full, one free and one silent stand-in ASE server
# in the server list, the sidebar's list shows three different status marks (green, orange, grey).
# Then auto join across the favourites, started from the list's menu while none has a free slot, joins
# the first that frees one, once, and says so through the desktop's notification service (a stand-in
# on a session bus of the test's own). Runs under with-x.sh. Needs KESTRUN_BIN_DIR.
source "$(dirname "$0")/common.sh"
"$bin/make-standin-game" "$work/game" >/dev/null
mkdir "$work/data"
printf '[kHub]\r\nilk=0\r\nkonum=%s\r\nyenile=60\r\nmod=---\r\ngizle=0\r\n' "$work/game/Varnok.exe" \
    >"$work/data/khub.txt"
printf 'http://127.0.0.1:9/rss.php|Varnok News\r\n' >"$work/data/rsslist.txt"
: >"$work/data/notes.txt"

# Three servers on free ports: full, free, silent.
ports=()
for settings in "players=16 max=16" "players=3 max=16" "mode=silent"; do
    ctl="$work/ase-${#ports[@]}.ctl"
    tr ' ' '\n' <<<"$settings" >"$ctl"
    "$bin/standin-ase" --port 0 --port-file "$work/ase-${#ports[@]}.port" --control "$ctl" --lifetime 120 \
        >/dev/null 2>&1 &
    pids+=("$!")
    wait_for 10 test -s "$work/ase-${#ports[@]}.port" || fail "stand-in ASE server did not start"
    ports+=("$(cat "$work/ase-${#ports[@]}.port")")
done
: >"$work/data/servlist.txt"
for p in "${ports[@]}"; do printf '127.0.0.1:%s|Server %s\r\n' "$((p - 123))" "$p" >>"$work/data/servlist.txt"; done

# A session bus of our own with the notification stand-in on it.
{ read -r DBUS_SESSION_BUS_ADDRESS; read -r dbus_pid; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS
on_exit "kill $dbus_pid"
"$bin/fake-notifications" "$work/notifications.log" 2>"$work/notifications.err" &
pids+=("$!")
notifier_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
        string:org.freedesktop.Notifications | grep -q 'boolean true'
}
wait_for 10 notifier_up || fail "no notification stand-in: $(cat "$work/notifications.err")"

screen_size
width=192
start_sidebar

# The server list: List1 at (105, 1200) twips, 2220 x 750.
list_x=$((screen_w - width + $(px 105)))
list_y=$(px 1200)
list_w=$(px 2220)
list_h=$(px 750)
count_colour() {
    import -window root -crop "${list_w}x${list_h}+${list_x}+${list_y}" +repage "$work/list.png" 2>/dev/null
    convert "$work/list.png" -fuzz 4% -fill black +opaque "$1" -fill white -opaque "$1" -format '%[fx:int(mean*w*h)]' info:
}
marks_shown() {
    [ "$(count_colour '#2EA83A')" -ge 4 ] && [ "$(count_colour '#D9480F')" -ge 4 ] && [ "$(count_colour '#808080')" -ge 4 ]
}
# The silent server counts as not answering after two waits of 2 s (it is asked twice).
wait_for 15 marks_shown || fail "marks: green $(count_colour '#2EA83A') orange $(count_colour '#D9480F') grey $(count_colour '#808080')"
echo "ok: full, free and silent servers show three marks"

# Auto join across the favourites. The free server fills up first: no favourite has a slot.
printf 'players=16\nmax=16\n' >"$work/ase-1.ctl"
xdotool mousemove $((list_x + 20)) $((list_y + 8)) click 3
sleep 0.5
xdotool key Down Return
log="$work/game/varnok-log.txt"
sleep 2
[ ! -e "$log" ] || fail "joined while every favourite was full or silent: $(cat "$log")"
# The first (full) server frees a slot: that one is joined, once.
printf 'players=15\nmax=16\n' >"$work/ase-0.ctl"
wait_for 20 test -s "$log" || fail "auto join across the favourites did not start the game: $(cat "$work/kestrun.err")"
got="$(grep '^arg=' "$log" | tr '\n' ' ')"
[ "$got" = "arg=-mod arg=--- arg=-join arg=127.0.0.1 arg=$((ports[0] - 123)) " ] || fail "game arguments were: $got"
sleep 7 # past the next poll
[ "$(grep -c '^arg=-join' "$log")" -eq 1 ] || fail "joined more than once: $(cat "$log")"
wait_for 5 grep -q "^Joining" "$work/notifications.log" ||
    fail "no notification: $(cat "$work/notifications.log" "$work/notifications.err" 2>&1)"
echo "ok: auto join across the favourites joined the server that freed a slot, once, and said so"

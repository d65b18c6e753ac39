#!/usr/bin/env bash
# A player on a German or a Turkish desktop: with LANG set as their session sets it, the sidebar's
# buttons, the server information window and a message box's own buttons read in that language over
# the accessibility bus, as a screen reader says them; no English caption is left where a translation
# exists. The expected words are taken from the shipped translation files, so the check follows them.
# Runs under with-x.sh (1280x1024 at 96 dpi: 15 twips a pixel). Needs KESTRUN_BIN_DIR and
# KESTRUN_SOURCE_DIR.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${KESTRUN_A11Y_SESSION:-}" ]; then
    export KESTRUN_A11Y_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi
source "$(dirname "$0")/common.sh"
"$bin/make-standin-game" "$work/game" >/dev/null

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=("$!")

mkdir "$work/data"
printf '[kHub]\r\nilk=0\r\nkonum=%s\r\nyenile=60\r\nmod=---\r\ngizle=0\r\n' "$work/game/Varnok.exe" \
    >"$work/data/khub.txt"
printf '127.0.0.1:9|Friday Night\r\n' >"$work/data/servlist.txt"
printf 'http://127.0.0.1:9/rss.php|Varnok News\r\n' >"$work/data/rsslist.txt"
: >"$work/data/notes.txt"

screen_size
x0=$((screen_w - 192))
click_twips() { xdotool mousemove $((x0 + $1 / 15 + ${3:-8})) $(($2 / 15 + 8)) click 1; }
gone() { ! kill -0 "$kestrun_pid" 2>/dev/null; }
# says <context> <English source> [disambiguation]: the shipped translation of one text.
says() { python3 "$(dirname "$0")/ts-lookup.py" "$ts" "$@"; }
names_have() { accessible_names >"$work/names.txt"; grep -qxF "$1" "$work/names.txt"; }
expect_name() {
    wait_for 30 names_have "$1" ||
        fail "$lang: nothing named '$1' over AT-SPI: $(sort -u "$work/names.txt" | tr '\n' '|')"
}

for lang in de_DE.UTF-8 tr_TR.UTF-8; do
    ts="$src/translations/kestrun_${lang%%_*}.ts"
    start_sidebar QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANGUAGE= LC_ALL= LC_MESSAGES= LANG="$lang"

    # The sidebar's buttons.
    for text in "mainwindow::LaunchSection|Add server" "mainwindow::LaunchSection|Join Server|button" \
        "mainwindow::LaunchSection|Run Varnok" "mainwindow::LaunchSection|Server Info"; do
        IFS='|' read -r -a key <<<"$text"
        expect_name "$(says "${key[@]}")"
    done
    for english in "Join Server" "Run Varnok" "Server Info"; do
        ! grep -qxF "$english" "$work/names.txt" || fail "$lang: '$english' left in English"
    done

    # The server information window's own words.
    # With no server picked, Join Server says what to do, in a box with Qt's own button.
    click_twips 1500 2985 40 # joinserver
    expect_name "$(says "mainwindow::LaunchSection" "Pick a server from the list or type its IP first.")"
    ok_button="$([ "${lang%%_*}" = tr ] && echo Tamam || echo OK)"
    expect_name "$ok_button"
    xdotool key Return

    # The server information window's own words, for the favourite picked.
    click_twips 105 1200 30 # the first favourite
    click_twips 165 2985 40 # queryserv
    expect_name "$(says "query::ServerInfoWindow" "Refresh" "ask the server again")"

    kill "$kestrun_pid"
    wait_for 20 gone || fail "$lang: kestrun did not end"
    echo "speaks $lang: ok"
done

#!/usr/bin/env bash
# A desktop with a panel across the top (a small window reserving a strut, as a taskbar does): the
# sidebar docks below it, in the work area, with its Menu button in sight and answering a click; the
# panel taken away while it runs, the sidebar takes the whole height back. Runs under with-x.sh.
source "$(dirname "$0")/common.sh"
mkdir "$work/data"
printf '[kHub]\r\nilk=0\r\nkonum=%s\r\ngizle=0\r\n' "$work/Varnok.exe" >"$work/data/khub.txt"
screen_size
width=192
panel_h=40

geometry() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                                       /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'; }
workarea() { xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | cut -d' ' -f1-4; }
state() { echo "sidebar at $(geometry "$win"), work area $(workarea), windows: $(xdotool search --onlyvisible --name . 2>/dev/null | while read -r w; do printf '%s "%s" ' "$w" "$(xdotool getwindowname "$w")"; done)"; }

# The panel: a small window at the top left whose strut reserves a band over the full width.
xmessage -geometry 200x20+0+0 -title panel panel &
pids+=("$!")
panel_pid=$!
panel_of() { xdotool search --onlyvisible --classname xmessage 2>/dev/null | head -n1 | grep .; }
wait_for 20 panel_of || fail "no panel window"
panel="$(panel_of)"
xprop -id "$panel" -f _NET_WM_STRUT_PARTIAL 32c -set _NET_WM_STRUT_PARTIAL \
    "0,0,$panel_h,0,0,0,0,0,0,$((screen_w - 1)),0,0"
xprop -id "$panel" -f _NET_WM_STRUT 32c -set _NET_WM_STRUT "0,0,$panel_h,0"
reserved() { [ "$(workarea)" = "0 $panel_h $screen_w $((screen_h - panel_h))" ]; }
wait_for 20 reserved || fail "the window manager did not reserve the panel: work area $(workarea)"

start_sidebar
below_panel() { [ "$(geometry "$win")" = "$((screen_w - width)) $panel_h $width $((screen_h - panel_h))" ]; }
wait_for 20 below_panel || fail "not docked below the panel: $(state)"
echo "docked below the panel: $(geometry "$win")"
if [ -n "${KESTRUN_PANEL_SHOT:-}" ]; then
    sleep 1
    import -window root "$KESTRUN_PANEL_SHOT"
fi

# The Menu button ("^", 75,75 twips, 20 pixels square) is in sight below the panel: a click opens the
# menu panel, a second window of the program.
xdotool mousemove $((screen_w - width + 10)) $((panel_h + 10)) click 1
menu_open() { [ "$(windows | wc -l)" -ge 2 ]; }
wait_for 20 menu_open || fail "the Menu button did not open the menu: $(state)"
echo "the Menu button opened the menu panel"
xdotool mousemove $((screen_w - width + 10)) $((panel_h + 10)) click 1
menu_closed() { [ "$(windows | wc -l)" -eq 1 ]; }
wait_for 20 menu_closed || fail "the menu did not close: $(state)"

# The panel goes: the work area and the sidebar take the full height back.
kill "$panel_pid"
full() { [ "$(geometry "$win")" = "$((screen_w - width)) 0 $width $screen_h" ]; }
wait_for 30 full || fail "the height did not come back: $(state)"
echo "panel gone: $(geometry "$win")"
echo "PASS"

#!/usr/bin/env bash
# Drives the built hueb with the keyboard as a player would (under with-x.sh): types the path of a
# stand-in game INI, loads it, moves the visibility slider to "Invisible", applies, dismisses the
# message and exits. Then checks the INI byte for byte and the remembered path.
source "$(dirname "$0")/common.sh"
hueb="$bin/hueb"
here="$(cd "$(dirname "$0")" && pwd)"
# Only sanitizer builds read this; it names a system library, never our code.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/hueb-lsan.supp"
hueb_pid=""
on_exit '[ -n "$hueb_pid" ] && kill "$hueb_pid" 2>/dev/null'

# The player's own config folder and Wine prefix stay untouched.
export XDG_CONFIG_HOME="$work/config"
export WINEPREFIX="$work/wine"
mkdir -p "$work/game" "$XDG_CONFIG_HOME"
ini="$work/game/varnok.ini"
printf '[GAME]\r\nFullScreen=1\r\n\r\n[PLAYER]\r\nName=Osprey\r\nSkin_Color=16711680\r\nMain_Color=$0000FF\r\nPants_Color=clLime\r\nHair_Color=FF0000\r\n\r\n[SOUND]\r\nMute=0\r\n' >"$ini"
expected="$work/expected.ini"
printf '[GAME]\r\nFullScreen=1\r\n\r\n[PLAYER]\r\nName=Osprey\r\nSkin_Color=33488896\r\nMain_Color=$0000FF\r\nPants_Color=$00FF00\r\nHair_Color=$0F0000\r\n\r\n[SOUND]\r\nMute=0\r\n' >"$expected"

fail() { echo "hueb-apply: $*" >&2; exit 1; }

# Waits up to 15 s for a visible window with exactly this title and prints its id.
wait_window() {
    local id
    for _ in $(seq 1 150); do
        id="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)"
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
keys() {
    for k in "$@"; do
        xdotool key --clearmodifiers "$k"
        sleep 0.3
    done
}

"$hueb" &
hueb_pid=$!
win="$(wait_window 'Huebrush v2.5')" || fail "the main dialog did not appear"
xdotool windowactivate --sync "$win" >/dev/null 2>&1 || xdotool windowfocus --sync "$win"
sleep 0.5

# The path box has the focus when the dialog opens.
keys ctrl+a
xdotool type --delay 20 "$ini"
sleep 0.3
keys alt+l          # &Load
# Click into the slider (at 200, 155 of the dialog's 217 x 207 units) to give it the focus, then End
# moves it to "Invisible".
eval "$(xdotool getwindowgeometry --shell "$win")"
xdotool mousemove --window "$win" --sync $((WIDTH * 200 / 217)) $((HEIGHT * 155 / 207)) click 1
sleep 0.3
keys End
keys alt+a          # &Apply
msg="$(wait_window 'Success')" || fail "no Success message after Apply"
xdotool windowactivate --sync "$msg" >/dev/null 2>&1 || true
keys Return
for _ in $(seq 1 50); do
    xdotool search --onlyvisible --name '^Success$' >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
keys alt+x          # E&xit

for _ in $(seq 1 100); do
    kill -0 "$hueb_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$hueb_pid" 2>/dev/null && fail "hueb is still running after Exit"
status=0
wait "$hueb_pid" || status=$?
hueb_pid=""
[ "$status" -eq 0 ] || fail "hueb exited with $status"

if ! cmp -s "$ini" "$expected"; then
    echo "--- expected" >&2; od -c "$expected" >&2
    echo "--- got" >&2; od -c "$ini" >&2
    fail "the INI file is not as expected"
fi

remembered="$XDG_CONFIG_HOME/kestrun/hueb.ini"
[ -f "$remembered" ] || fail "no remembered path at $remembered"
grep -qF "$ini" "$remembered" || { cat "$remembered" >&2; fail "the remembered path is not the applied one"; }
echo "hueb-apply: ok"

#!/usr/bin/env bash
# The game ends at once with an error (as Wine does without its 32-bit part): Run Varnok, and the
# player sees a message with what the game printed last and what to install. Runs under with-x.sh.
source "$(dirname "$0")/common.sh"
mkdir "$work/data" "$work/game"
# A stand-in that fails the way Debian's wine does on a 64-bit-only system.
cat >"$work/game/Varnok.exe" <<'GAME'
#!/bin/sh
echo "wine: starting the game" >&2
echo "it looks like wine32 is missing, you should install it." >&2
exit 1
GAME
chmod +x "$work/game/Varnok.exe"
printf '[kHub]\r\nilk=0\r\nkonum=%s\r\ngizle=0\r\n' "$work/game/Varnok.exe" >"$work/data/khub.txt"
screen_size
start_sidebar
x0=$((screen_w - 192))
# "Run Varnok" (825, 3360, 1245, 345 twips).
xdotool mousemove $((x0 + 55 + 40)) $((3360 / 15 + 11)) click 1
box_of() { xdotool search --onlyvisible --pid "$kestrun_pid" --name '^Kestrun$' 2>/dev/null | grep -v "^$win$" | head -n1 | grep .; }
wait_for 30 box_of || fail "no message: $(cat "$work/kestrun.err")"
grep -q 'Varnok.exe ended right after it started (exit code 1)' "$work/kestrun.err" || fail "message: $(cat "$work/kestrun.err")"
grep -q 'it looks like wine32 is missing' "$work/kestrun.err" || fail "no last lines: $(cat "$work/kestrun.err")"
grep -q 'wine32:i386' "$work/kestrun.err" || fail "no hint: $(cat "$work/kestrun.err")"
grep -q 'it looks like wine32 is missing' "$work/data/logs/Varnok.exe.log" || fail "output not kept"
echo "message shown: $(grep -A1 'ended right after' "$work/kestrun.err" | head -n1)"
echo "PASS"

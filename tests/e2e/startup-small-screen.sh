#!/usr/bin/env bash
# On a 1280x720 screen kestrun refuses to start with the height in its message.
# Runs under with-x.sh with KESTRUN_SCREEN=1280x720x24.
source "$(dirname "$0")/common.sh"
mkdir "$work/data"

"$bin/kestrun" --data-dir "$work/data" 2>"$work/err" &
pid=$!
pids+=("$pid")
message_box() { xdotool search --all --onlyvisible --pid "$pid" --name '^Kestrun$' 2>/dev/null | head -n1 | grep .; }
wait_for 20 message_box || fail "no message box"
box="$(message_box)"
timeout 10 xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key --clearmodifiers Return
set +e; timeout 20 tail --pid="$pid" -f /dev/null; wait "$pid"; rc=$?; set -e
[ "$rc" -eq 1 ] || fail "ended with $rc, expected 1"
expected='kestrun: This program needs minimum 768 screen height. Your screen height is 720. So program will terminate now.'
grep -qxF "$expected" "$work/err" || fail "message: $(cat "$work/err")"
# Refused before the settings were touched: no first-run, nothing written.
[ ! -e "$work/data/khub.txt" ] || fail "settings file written"
echo "PASS"

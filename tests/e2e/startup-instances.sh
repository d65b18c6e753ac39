#!/usr/bin/env bash
# Two real copies of kestrun on one data folder, even from two sessions: the second is refused with its
# message and ends, the first keeps running; after the first has crashed (killed), its lock does not block the next start.
# Runs under with-x.sh (DISPLAY set, a window manager running). Needs KESTRUN_BIN_DIR.
source "$(dirname "$0")/common.sh"
mkdir "$work/data"
printf '[kHub]\r\nilk=0\r\nkonum=%s\r\n' "$work/game/Varnok.exe" >"$work/data/khub.txt"

window_of() { xdotool search --onlyvisible --pid "$1"; }
# The first visible window of the process whose title is the program's.
titled_window_of() { xdotool search --all --onlyvisible --pid "$1" --name '^Kestrun$' | head -n1; }

"$bin/kestrun" --data-dir "$work/data" 2>"$work/first.err" &
first=$!; pids+=("$first")
wait_for 20 window_of "$first" || fail "first copy shows no window"
[ -e "$work/data/kestrun.lock" ] || fail "first copy holds no lock in its data folder"

# The second copy comes from another session: a runtime folder of its own.
mkdir -m 700 "$work/run2"
XDG_RUNTIME_DIR="$work/run2" "$bin/kestrun" --data-dir "$work/data" 2>"$work/second.err" &
second=$!; pids+=("$second")
wait_for 20 titled_window_of "$second" || fail "second copy shows no message"
box="$(titled_window_of "$second")"
timeout 10 xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key --clearmodifiers Return
wait_for 20 bash -c "! kill -0 $second" || fail "second copy did not end after its message"
set +e; wait "$second"; rc=$?; set -e
[ "$rc" -eq 1 ] || fail "second copy ended with $rc, expected 1"
grep -qx 'kestrun: Kestrun is already running...' "$work/second.err" || fail "message not shown: $(cat "$work/second.err")"
kill -0 "$first" || fail "first copy did not survive the second"

# A crash leaves the lock file behind; the next copy takes it over and starts.
kill -9 "$first"
wait "$first" 2>/dev/null || true
[ -e "$work/data/kestrun.lock" ] || fail "no stale lock left to test with"
timeout 30 "$bin/kestrun" --data-dir "$work/data" --exit-after-first-frame 2>"$work/third.err" ||
    fail "start after a crash failed: $(cat "$work/third.err")"
! grep -q 'already running' "$work/third.err" || fail "stale lock blocked the start"
echo "PASS"

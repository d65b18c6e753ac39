#!/usr/bin/env bash
# On a 1280x720 screen kestrun refuses to start with the height in its message.
# Runs under with-x.sh with KESTRUN_SCREEN=1280x720x24.
set -euo pipefail
bin="${KESTRUN_BIN_DIR:?}"
work="$(mktemp -d)"
trap 'kill -9 "${pid:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$work/data"

"$bin/kestrun" --data-dir "$work/data" 2>"$work/err" &
pid=$!
for _ in $(seq 1 400); do
    box="$(xdotool search --all --onlyvisible --pid "$pid" --name '^Kestrun$' 2>/dev/null | head -n1 || true)"
    [ -n "$box" ] && break
    sleep 0.05
done
[ -n "$box" ] || fail "no message box"
timeout 10 xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key --clearmodifiers Return
set +e; timeout 20 tail --pid="$pid" -f /dev/null; wait "$pid"; rc=$?; set -e
[ "$rc" -eq 1 ] || fail "ended with $rc, expected 1"
expected='kestrun: This program needs minimum 768 screen height. Your screen height is 720. So program will terminate now.'
grep -qxF "$expected" "$work/err" || fail "message: $(cat "$work/err")"
# Refused before the settings were touched: no first-run, nothing written.
[ ! -e "$work/data/khub.txt" ] || fail "settings file written"
echo "PASS"

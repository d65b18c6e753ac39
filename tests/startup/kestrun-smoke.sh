#!/usr/bin/env bash
# kestrun starts and ends on its own under the offscreen platform: --version, --help, a bad option,
# and a whole start past the first run up to the first painted frame, writing nothing it should not.
set -euo pipefail
bin="${1:?build bin folder}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"

[ "$("$bin/kestrun" --version)" = "kestrun $2" ] || fail "--version"
"$bin/kestrun" --help | grep -q -- '--data-dir' || fail "--help"
set +e; "$bin/kestrun" --no-such-option 2>/dev/null; rc=$?; set -e
[ "$rc" -eq 2 ] || fail "bad option gave $rc"
# --lang names a language, never a file.
set +e; "$bin/kestrun" --lang ../../tmp/x 2>/dev/null; rc=$?; set -e
[ "$rc" -eq 2 ] || fail "--lang with a path gave $rc"

# Past the first run: straight to the main window, the game location kept as it was.
data="$work/data"
mkdir -p "$data"
cp "$3"/*.txt "$data/"
printf '[kHub]\r\nilk=0\r\nkonum=%s\r\n' "$work/Varnok.exe" >"$data/khub.txt"
timeout 60 "$bin/kestrun" --data-dir "$data" --exit-after-first-frame || fail "start up to the first frame"
grep -q "^ilk=0"$'\r'"\$" "$data/khub.txt" || fail "ilk changed"
grep -qF "konum=$work/Varnok.exe"$'\r' "$data/khub.txt" || fail "konum changed"
[ ! -e "$XDG_RUNTIME_DIR/kestrun.lock" ] || fail "lock left behind after a clean exit"

timeout 60 "$bin/kestrun" --data-dir "$work/fresh/data" --exit-after-first-frame </dev/null &
pid=$!
# A data folder named on the command line that does not exist yet is created; the first run then
# waits in its dialog.
for _ in $(seq 1 100); do [ -d "$work/fresh/data" ] && break; sleep 0.05; done
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
[ -d "$work/fresh/data" ] || fail "--data-dir folder not created"
echo PASS

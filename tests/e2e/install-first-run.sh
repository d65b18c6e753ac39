#!/usr/bin/env bash
# The installed program as a new player meets it: installed into a staging prefix (DESTDIR) that is
# then made read-only, started with a fresh HOME, it asks for the game, keeps the answer in that
# HOME's config folder with the shipped lists beside it, and the next start goes straight to the
# sidebar. Run as root (as CI is), the program runs as an ordinary user, for whom the read-only
# prefix really cannot be written. Runs under with-x.sh. Needs KESTRUN_BIN_DIR (the build's bin/).
source "$(dirname "$0")/common.sh"
build="$(cd "$bin/.." && pwd)"
DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
chmod -R a-w "$work/root"
on_exit "chmod -R u+w '$work/root'"
installed="$work/root/usr/bin/kestrun"
"$bin/make-standin-game" "$work/Games/Varnok" >/dev/null

export HOME="$work/home"
mkdir "$HOME"
unset XDG_CONFIG_HOME XDG_DATA_HOME
config="$HOME/.config/kestrun"
as_player=()
if [ "$(id -u)" -eq 0 ]; then
    as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
    chmod 755 "$work"
    chown 65534:65534 "$HOME"
    export XDG_RUNTIME_DIR="$work/player-run"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    chown 65534:65534 "$XDG_RUNTIME_DIR"
fi

(cd "$HOME" && exec "${as_player[@]}" "$installed" 2>"$work/first.err") &
pid=$!; pids+=("$pid")
dialog_of() { xdotool search --onlyvisible --pid "$1" --name '^Find Varnok.exe$' 2>/dev/null | head -n1 | grep .; }
wait_for 20 dialog_of "$pid" || fail "no first-run dialog: $(cat "$work/first.err")"
dialog="$(dialog_of "$pid")"
timeout 10 xdotool windowactivate --sync "$dialog" 2>/dev/null || true
sleep 0.3
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 5 "$work/Games/Varnok/Varnok.exe"
xdotool key --clearmodifiers Return
chosen() { grep -qF "konum=$work/Games/Varnok/Varnok.exe" "$config/khub.txt"; }
wait_for 20 chosen || fail "game path not saved in $config/khub.txt: $(cat "$config/khub.txt" 2>&1)"
grep -q '^ilk=0' "$config/khub.txt" || fail "first-run flag not cleared"
[ "${#as_player[@]}" -eq 0 ] || [ "$(stat -c %u "$config/khub.txt")" = 65534 ] ||
    fail "the settings were not written by the player's own user"
for f in servlist.txt rsslist.txt notes.txt; do
    cmp -s "$config/$f" "$work/root/usr/share/kestrun/$f" || fail "$f not copied from the shipped lists"
done
sidebar_of() { xdotool search --onlyvisible --pid "$1" --name '^Kestrun$' 2>/dev/null | head -n1 | grep .; }
wait_for 20 sidebar_of "$pid" || fail "no sidebar after the first run"
! grep -q 'cannot write' "$work/first.err" || fail "a writable config folder was reported: $(cat "$work/first.err")"
kill "$pid"; wait "$pid" 2>/dev/null || true

# The next start: no dialog, straight to the first frame.
set +e
(cd "$HOME" && timeout 30 "${as_player[@]}" "$installed" --exit-after-first-frame 2>"$work/second.err"); rc=$?
set -e
[ "$rc" -eq 0 ] || fail "second start ended with $rc: $(cat "$work/second.err")"
[ ! -e "$work/root/usr/bin/data" ] || fail "something was written beside the installed program"
echo "PASS"

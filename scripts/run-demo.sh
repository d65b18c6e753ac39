#!/usr/bin/env bash
# The demo: installs what is missing, builds what it needs into build-demo/, prepares demo-sandbox/
# (a stand-in game folder and a data folder already pointing at its Varnok.exe) and starts kestrun on it.
#   scripts/run-demo.sh            extra arguments are passed to kestrun
# Starting the game from the sidebar appends the command line to demo-sandbox/game/varnok-log.txt.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

scripts/install-deps.sh
# Only what the demo runs, in a build folder of its own (no tests, no benchmarks).
demo_build="$root/build-demo"
KESTRUN_TARGET="kestrun hueb make-standin-game varnok-standin standin-ase standin-feed" \
    scripts/build.sh "$demo_build" -DBUILD_TESTING=OFF -DKESTRUN_BUILD_BENCH=OFF

sandbox="$root/demo-sandbox"
game="$sandbox/game"
data="$sandbox/data"
mkdir -p "$data"
"$demo_build"/bin/make-standin-game "$game" >/dev/null

# The player's own data survives a second demo run; only what is missing is put in place.
for f in servlist.txt rsslist.txt notes.txt; do
    [ -e "$data/$f" ] || cp "data/$f" "$data/$f"
done
if [ ! -s "$data/servlist.txt" ]; then
    printf '127.0.0.1:23073|Stand-in server (loopback)\r\n' >"$data/servlist.txt"
fi
if [ ! -s "$data/rsslist.txt" ]; then
    printf 'http://127.0.0.1:8077/rss.php|Kestrun demo news (loopback)\r\n' >"$data/rsslist.txt"
fi
if [ ! -e "$data/khub.txt" ]; then
    printf '[kHub]\r\nilk=0\r\nkonum=%s\r\n' "$game/Varnok.exe" >"$data/khub.txt"
fi

# A stand-in game server and a news feed on the loopback address. The server starts full, so Auto
# Join can be tried: free a slot with   echo players=15 > demo-sandbox/ase-control.txt
control="$sandbox/ase-control.txt"
: >"$control"
"$demo_build"/bin/standin-ase --game-port 23073 --control "$control" \
    --set "name=Kestrun Demo Server" --set players=16 --set max=16 >/dev/null 2>&1 &
ase_pid=$!
"$demo_build"/bin/standin-feed --feed tools/standin/feed/news.xml --port 8077 >/dev/null 2>&1 &
feed_pid=$!
trap 'kill "$ase_pid" "$feed_pid" 2>/dev/null || true' EXIT

echo "Game folder: $game (command lines land in varnok-log.txt)"
"$demo_build"/bin/kestrun --data-dir "$data" "$@"

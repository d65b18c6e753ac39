#!/usr/bin/env bash
# The stand-in ASE server's replies must read the same in a standard ASE client (Debian's qstat):
#   standin-qstat.sh <bin-dir> <work-dir>
# Exits 77 (skipped) when quakestat is not installed.
set -euo pipefail
bin="${1:?bin directory}"
work="${2:?work directory}"
command -v quakestat >/dev/null 2>&1 || { echo "no quakestat: skipped"; exit 77; }
mkdir -p "$work"
rm -f "$work/port"

"$bin/standin-ase" --port 0 --port-file "$work/port" --lifetime 20 \
    --set "name=Qstat Check" --set map=Pit --set players=5 --set max=12 >/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do [ -s "$work/port" ] && break; sleep 0.05; done
query_port="$(cat "$work/port")"

# quakestat -eye takes the game port and asks on game port + 123 itself.
out="$(quakestat -eye "127.0.0.1:$((query_port - 123))" -raw ';' -P -timeout 2)"
echo "$out"
first="$(echo "$out" | head -n 1)"
[[ "$first" == "EYE;127.0.0.1:$((query_port - 123));Qstat Check;Pit;12;5;"* ]] || { echo "unexpected server line"; exit 1; }
[ "$(echo "$out" | grep -c '^Player[0-9]*;')" = 5 ] || { echo "expected 5 players"; exit 1; }

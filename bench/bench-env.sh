# Shared set-up of the whole-program benchmark scripts; sourced, with $root and $build set.
# Checks the programs, makes a private work folder (removed on exit) with a stand-in game, and offers
# make_data <dir> <servers> [hide]: a data folder past the first run that points at that game.
kestrun="$build/bin/kestrun"
plain="$build/bench/plain-window"
makegame="$build/bin/make-standin-game"
for p in "$kestrun" "$plain" "$makegame"; do
    [ -x "$p" ] || { echo "build it first: $p" >&2; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$makegame" "$work/game" >/dev/null

make_data() {
    local dir="$1" servers="$2" hide="${3:-1}"
    mkdir -p "$dir"
    cp "$root/data/"*.txt "$dir/"
    printf '[kHub]\r\nilk=0\r\nkonum=%s\r\ngizle=%s\r\n' "$work/game/Varnok.exe" "$hide" >"$dir/khub.txt"
    if [ "$servers" -gt 0 ]; then
        awk -v n="$servers" 'BEGIN { for (i = 0; i < n; i++)
            printf "10.%d.%d.%d:23073|Server %05d\r\n", int(i / 65536), int(i / 256) % 256, i % 256, i }' \
            >"$dir/servlist.txt"
    fi
}

#!/usr/bin/env bash
# Builds the fuzz targets with clang and fuzzes one of them: scripts/fuzz.sh <name> [seconds]
# (<name> as in fuzz/corpus/, e.g. ase_reply). Without a name it lists the targets.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
dir="${KESTRUN_FUZZ_BUILD:-build-fuzz}"
if [ $# -eq 0 ]; then
    ls fuzz/corpus
    exit 0
fi
name="$1"; seconds="${2:-300}"
CXX=clang++ CC=clang cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRUN_FUZZ=ON \
    -DBUILD_TESTING=OFF
cmake --build "$dir" --target "fuzz_$name" -j "${JOBS:-$(nproc)}"
# The same dictionary and flags as the ctest run.
extra=()
[ -f "fuzz/$name.dict" ] && extra+=("-dict=fuzz/$name.dict")
[ -f "fuzz/$name.options" ] && mapfile -t -O "${#extra[@]}" extra < "fuzz/$name.options"
exec fuzz/run-fuzzer.sh "$dir/fuzz/fuzz_$name" "fuzz/corpus/$name" "$dir/fuzz/work/$name" "$seconds" "${extra[@]}"

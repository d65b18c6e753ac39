#!/usr/bin/env bash
# Builds the ASE parser with clang's libFuzzer and AddressSanitizer and fuzzes it for a bounded time:
#   run-fuzz.sh <work-dir> [seconds]
# Exits 77 (skipped) when clang++ or the fuzzer runtime is not installed.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
work="${1:?work directory}"
seconds="${2:-${KESTRUN_FUZZ_SECONDS:-30}}"

cxx="${KESTRUN_FUZZ_CXX:-clang++}"
command -v "$cxx" >/dev/null 2>&1 || { echo "no $cxx: skipped"; exit 77; }
mkdir -p "$work/corpus"
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long){return 0;}\n' > "$work/probe.cpp"
"$cxx" -fsanitize=fuzzer "$work/probe.cpp" -o "$work/probe" >/dev/null 2>&1 || { echo "no libFuzzer runtime: skipped"; exit 77; }

# shellcheck disable=SC2046
"$cxx" -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -DQT_NO_CAST_FROM_ASCII -DQT_NO_CAST_TO_ASCII -DQT_NO_CAST_FROM_BYTEARRAY \
    -I"$root/src" $(pkg-config --cflags Qt6Core) \
    "$here/AsePacketFuzz.cpp" "$root/src/query/AsePacket.cpp" "$root/src/platform/AnsiCodec.cpp" \
    $(pkg-config --libs Qt6Core) -o "$work/ase_fuzz"

# Seeds: a whole reply, a cut one, a zero length byte and a wrong tag.
printf 'EYE1\004vrk\00623073\012My Server\010Capture\007Harbor\0041.4\0020\0023\00316' > "$work/corpus/full"
printf 'EYE1\004vrk\00623073\012My Server\010Capture\007Har' > "$work/corpus/cut"
printf 'EYE1\004vrk\000rest' > "$work/corpus/zero"
printf 'EYE2\001\001' > "$work/corpus/tag"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
"$work/ase_fuzz" -max_total_time="$seconds" -max_len=9000 -timeout=5 -print_final_stats=1 \
    -artifact_prefix="$work/" "$work/corpus"

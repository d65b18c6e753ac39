#!/usr/bin/env bash
# Configures and builds one tree: scripts/build.sh <build-dir> [extra cmake arguments...]
# KESTRUN_TARGET="<target> [target...]" builds those targets only.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$1"; shift
jobs="${JOBS:-$(nproc)}"
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRUN_WERROR=ON "$@"
# shellcheck disable=SC2086 # several targets are several words
cmake --build "$dir" -j "$jobs" ${KESTRUN_TARGET:+--target $KESTRUN_TARGET}

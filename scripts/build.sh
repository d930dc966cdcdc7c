#!/usr/bin/env bash
# Configures (once) and builds into build/: everything, or the targets named.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VARNEO_BUILD_DIR:-$root/build}"

source "$root/scripts/ccache-env.sh"

# VARNEO_WERROR=ON (CI) makes every compiler warning an error.
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-Debug}" \
        -DVARNEO_WERROR="${VARNEO_WERROR:-OFF}"
fi
jobs="${VARNEO_JOBS:-$(nproc)}"
# Targets given as arguments build alone (with what they need); none builds
# everything, tests and benchmarks included.
if [ "$#" -gt 0 ]; then
  cmake --build "$build" -j "$jobs" --target "$@"
else
  cmake --build "$build" -j "$jobs"
fi

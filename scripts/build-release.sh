#!/usr/bin/env bash
# Configures (once) and builds the targets named into the benchmarks' optimised
# build, build-release/ (VARNEO_BUILD_DIR for another folder, CMAKE_BUILD_TYPE for
# another type of a new one), sharing the compiler cache as scripts/build.sh does;
# prints the build folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VARNEO_BUILD_DIR:-$root/build-release}"
source "$root/scripts/ccache-env.sh"
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-Release}" >/dev/null
cmake --build "$build" -j "${VARNEO_JOBS:-2}" --target "$@" >/dev/null
echo "$build"

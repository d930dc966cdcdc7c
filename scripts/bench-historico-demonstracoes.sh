#!/usr/bin/env bash
# The trial-balance history's benchmark: U budget units (default 50) of R
# processed movements each (default 2000) copied by the history program
# against its floor, their ratio and the process's peak memory.
#   scripts/bench-historico-demonstracoes.sh [U [R]]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# An optimised build of its own: the figures of a Debug build are not the users'.
build="${VARNEO_BUILD_DIR:-$root/build-release}"
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-Release}" >/dev/null
cmake --build "$build" -j "${VARNEO_JOBS:-2}" --target bench_historico_demonstracoes >/dev/null
export QT_QPA_PLATFORM=offscreen
"$build/tests/bench_historico_demonstracoes" "$@"

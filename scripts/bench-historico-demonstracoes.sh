#!/usr/bin/env bash
# The trial-balance history's benchmark: U budget units (default 50) of R
# processed movements each (default 2000) copied by the history program
# against its floor, their ratio and the process's peak memory.
#   scripts/bench-historico-demonstracoes.sh [U [R]]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VARNEO_BUILD_DIR:-$root/build}"
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-Release}" >/dev/null
cmake --build "$build" --target bench_historico_demonstracoes >/dev/null
export QT_QPA_PLATFORM=offscreen
"$build/tests/bench_historico_demonstracoes" "$@"

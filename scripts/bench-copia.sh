#!/usr/bin/env bash
# The budget copy's benchmark: for each N (default 100000) a previous exercise of N
# liquidations and N receipts; the copy with "Liquidado" and "Arrecadado" against its
# floor, their ratio and the process's peak memory.
#   scripts/bench-copia.sh [N ...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# An optimised build of its own: the figures of a Debug build are not the users'.
build="${VARNEO_BUILD_DIR:-$root/build-release}"
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-Release}" >/dev/null
cmake --build "$build" -j "${VARNEO_JOBS:-2}" --target bench_copia_orcamento >/dev/null
export QT_QPA_PLATFORM=offscreen
for n in "${@:-100000}"; do
  "$build/tests/bench_copia_orcamento" "$n"
done

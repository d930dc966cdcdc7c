#!/usr/bin/env bash
# The budget copy's benchmark: for each N (default 100000) a previous exercise of N
# liquidations and N receipts; the copy with "Liquidado" and "Arrecadado" against its
# floor, their ratio and the process's peak memory.
#   scripts/bench-copia.sh [N ...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VARNEO_BUILD_DIR:-$root/build}"
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-Release}" >/dev/null
cmake --build "$build" --target bench_copia_orcamento >/dev/null
export QT_QPA_PLATFORM=offscreen
for n in "${@:-100000}"; do
  "$build/tests/bench_copia_orcamento" "$n"
done

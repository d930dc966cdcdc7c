#!/usr/bin/env bash
# The e-Contas builders' benchmark: for each N (default 10000 100000) a fresh
# synthetic month of N commitment and N liquidation annulments; per builder its
# click's time, its floor's (bare SELECT of the documents + one prepared INSERT
# per staged row in one transaction), their ratio and the process's peak memory.
#   scripts/bench-econtas.sh [N ...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VARNEO_BUILD_DIR:-$root/build}"
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-Release}" >/dev/null
cmake --build "$build" --target bench_econtas >/dev/null
export QT_QPA_PLATFORM=offscreen
for n in "${@:-10000 100000}"; do
  "$build/tests/bench_econtas" "$n"
done

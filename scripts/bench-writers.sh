#!/usr/bin/env bash
# The record writers' benchmark: for each N (default 1000 10000 100000) a fresh
# synthetic month of N source rows; per kind the writer's time per line, its
# floor's (bare SELECT of what it reads + one prepared INSERT per row in one
# transaction + the file), their ratio, the same floor straight on the Firebird
# client library (the insert fed the select's own message) and the writer's
# ratio to it, and the process's peak memory.
#   scripts/bench-writers.sh [N ...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VARNEO_BUILD_DIR:-$root/build}"
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-Release}" >/dev/null
cmake --build "$build" --target bench_escritores >/dev/null
export QT_QPA_PLATFORM=offscreen
for n in "${@:-1000 10000 100000}"; do
  for m in $n; do
    "$build/tests/bench_escritores" "$m"
  done
done

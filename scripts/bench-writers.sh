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
# An optimised build of its own: the figures of a Debug build are not the users'.
build="$("$root/scripts/build-release.sh" bench_escritores)"
export QT_QPA_PLATFORM=offscreen
for n in "${@:-1000 10000 100000}"; do
  for m in $n; do
    "$build/tests/bench_escritores" "$m"
  done
done

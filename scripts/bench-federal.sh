#!/usr/bin/env bash
# The DIRF run's benchmark: for each N (default 100000) an exercise of N payments
# to N/10 persons; the main run's time against its floor (the grouped sums' rows
# read and the two files written), their ratio and the process's peak memory.
#   scripts/bench-federal.sh [N ...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VARNEO_BUILD_DIR:-$root/build}"
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-Release}" >/dev/null
cmake --build "$build" --target bench_dirf >/dev/null
export QT_QPA_PLATFORM=offscreen
for n in "${@:-100000}"; do
  "$build/tests/bench_dirf" "$n"
done

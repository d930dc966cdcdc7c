#!/usr/bin/env bash
# The expense detail's benchmark: for each N (default 500) a unit of N actions
# with ten rows by source each, the statement prepared against its floor (those
# rows read once), their ratio and the process's peak memory.
#   scripts/bench-orcamento.sh [N ...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VARNEO_BUILD_DIR:-$root/build}"
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-Release}" >/dev/null
cmake --build "$build" --target bench_demonstrativos >/dev/null
export QT_QPA_PLATFORM=offscreen
for n in "${@:-500}"; do
  "$build/tests/bench_demonstrativos" "$n"
done

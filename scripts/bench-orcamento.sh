#!/usr/bin/env bash
# The expense detail's benchmark: for each N (default 500) a unit of N actions
# with ten rows by source each, the statement prepared against its floor (those
# rows read once), their ratio and the process's peak memory.
#   scripts/bench-orcamento.sh [N ...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# An optimised build of its own: the figures of a Debug build are not the users'.
build="${VARNEO_BUILD_DIR:-$root/build-release}"
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-Release}" >/dev/null
cmake --build "$build" -j "${VARNEO_JOBS:-2}" --target bench_demonstrativos >/dev/null
export QT_QPA_PLATFORM=offscreen
for n in "${@:-500}"; do
  "$build/tests/bench_demonstrativos" "$n"
done

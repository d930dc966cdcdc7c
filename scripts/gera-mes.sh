#!/usr/bin/env bash
# Fills a new database file with the demo municipality and a generated month
# of N commitments with their liquidations, payments and the rest of the
# month's documents: scripts/gera-mes.sh [N] [database path]
# (defaults: 1000 and MES-SIM.FDB in the current folder).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VARNEO_BUILD_DIR:-$root/build}"
source "$root/scripts/ccache-env.sh"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-Debug}" >/dev/null
fi
cmake --build "$build" -j "${VARNEO_JOBS:-$(nproc)}" --target GeraMesSim >/dev/null
exec "$build/src/GeraMesSim" "$@"

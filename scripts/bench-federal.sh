#!/usr/bin/env bash
# The federal returns' benchmark: for each N (default 100000) an exercise of N
# payments to N/10 persons for the DIRF main run, and a month of N commitments with
# their liquidations and payments for both MANAD sources; each run's time against
# its floor, their ratio and the process's peak memory.
#   scripts/bench-federal.sh [N ...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# An optimised build of its own: the figures of a Debug build are not the users'.
build="$("$root/scripts/build-release.sh" bench_dirf bench_manad)"
export QT_QPA_PLATFORM=offscreen
for n in "${@:-100000}"; do
  "$build/tests/bench_dirf" "$n"
  "$build/tests/bench_manad" "$n"
done

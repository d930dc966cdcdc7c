#!/usr/bin/env bash
# The unpaid commitments' benchmark: for each N (default 100000) twelve 2008 months
# of N commitments with their liquidations and payments; the run against its
# floor, their ratio and the process's peak memory.
#   scripts/bench-restos.sh [N ...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# An optimised build of its own: the figures of a Debug build are not the users'.
build="$("$root/scripts/build-release.sh" bench_restos_a_pagar)"
export QT_QPA_PLATFORM=offscreen
for n in "${@:-100000}"; do
  "$build/tests/bench_restos_a_pagar" "$n"
done

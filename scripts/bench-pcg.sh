#!/usr/bin/env bash
# The annual government accounts' benchmark: for each N (default 100000) an
# exercise of N commitments, receipts, bank and extra-budget movements and
# accounting entries; the run against its floor, their ratio and the process's
# peak memory.
#   scripts/bench-pcg.sh [N ...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# An optimised build of its own: the figures of a Debug build are not the users'.
build="$("$root/scripts/build-release.sh" bench_contas_governo)"
export QT_QPA_PLATFORM=offscreen
for n in "${@:-100000}"; do
  "$build/tests/bench_contas_governo" "$n"
done

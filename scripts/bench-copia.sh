#!/usr/bin/env bash
# The budget copy's benchmark: for each N (default 100000) a previous exercise of N
# liquidations and N receipts; the copy with "Liquidado" and "Arrecadado" against its
# floor, their ratio and the process's peak memory.
#   scripts/bench-copia.sh [N ...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# An optimised build of its own: the figures of a Debug build are not the users'.
build="$("$root/scripts/build-release.sh" bench_copia_orcamento)"
export QT_QPA_PLATFORM=offscreen
for n in "${@:-100000}"; do
  "$build/tests/bench_copia_orcamento" "$n"
done

#!/usr/bin/env bash
# The SIM history import's benchmark: for each N (default 10000 100000) a folder of
# one competence's cadastral and balance files (N lines of BD and BR, N/10 of the
# cadastral kinds, N/100 of XC, RX and DX) imported as "IMPORTA..." does it, against
# its floor (the same files read and converted, one prepared INSERT per line into
# copies of the tables, one transaction); the best of three, their ratio and the
# process's peak memory. With --mes, a month of the demo generator (N documents,
# default 10000 100000) written by the per-governo monthly run and read back, every
# kind with a file, against the same floor.
#   scripts/bench-importacao.sh [--mes] [N ...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# An optimised build of its own: the figures of a Debug build are not the users'.
build="$("$root/scripts/build-release.sh" bench_importacao_historico)"
export QT_QPA_PLATFORM=offscreen
mes=()
if [ "${1:-}" = "--mes" ]; then mes=(--mes); shift; fi
for n in "${@:-10000 100000}"; do
  "$build/tests/bench_importacao_historico" "${mes[@]}" "$n"
done

#!/usr/bin/env bash
# The open-data history benchmark: for each N (default 100000) a 2024 year of N
# receipts and N commitments with their liquidations for 20 units, served by a
# loopback server; the history steps against their floor, their ratio and the
# process's peak memory.
#   scripts/bench-historico-api.sh [N ...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# An optimised build of its own: the figures of a Debug build are not the users'.
build="$("$root/scripts/build-release.sh" bench_historico_dados_abertos)"
export QT_QPA_PLATFORM=offscreen
for n in "${@:-100000}"; do
  "$build/tests/bench_historico_dados_abertos" "$n"
done

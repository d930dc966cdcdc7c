#!/usr/bin/env bash
# The update send's benchmark: for each N (default 100000) twelve 2019 months of
# N commitments with their history rows; the send from January against its
# floor, their ratio and the process's peak memory.
#   scripts/bench-atualizacao.sh [N ...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# An optimised build of its own: the figures of a Debug build are not the users'.
build="$("$root/scripts/build-release.sh" bench_atualizacao_empenhos)"
export QT_QPA_PLATFORM=offscreen
for n in "${@:-100000}"; do
  "$build/tests/bench_atualizacao_empenhos" "$n"
done

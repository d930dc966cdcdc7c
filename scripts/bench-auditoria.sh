#!/usr/bin/env bash
# The audit resend's benchmark (a Release build in build-release): for each N
# (default 10000) twelve 2009 months of N commitments each with their
# documents; the 2009 run from January, every kind real, against its floor,
# their ratio, the process's peak memory and each kind's time; then, for N/10
# tenders a month, the 2010 run's procurement kinds of a later exercise
# (re-sent from January each month).
#   VARNEO_JOBS=4 scripts/bench-auditoria.sh [N ...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$("$root/scripts/build-release.sh" bench_auditoria_sim bench_auditoria_licitacao_sim)"
export QT_QPA_PLATFORM=offscreen
for n in "${@:-10000}"; do
  "$build/tests/bench_auditoria_sim" "$n"
  "$build/tests/bench_auditoria_licitacao_sim" "$((n / 10))"
done

#!/usr/bin/env bash
# The e-Contas run's benchmark: for each N (default 10000 100000) a fresh
# March 2021 of N documents from the month generator; per builder its
# click's time, its floor's (its count, a bare SELECT of the documents + one prepared INSERT
# per staged row in one transaction), their ratio and the process's peak memory;
# then the whole "Gera 2018" run of the month against its floor, and the annual
# run of 2021 over the year against its floor, and the annual file before 2020
# over those rows staged as three quadrimesters (VARNEO_BENCH_ANUAL=1: the two alone),
# and the "Gera PCASP" run of the quadrimester holding the month against its floor
# (VARNEO_BENCH_PCASP=1: that alone);
# VARNEO_BENCH_QUADRIMESTRE=1: the first quadrimester of 2016 ("Gera 2015") over
# a March 2016 of N documents against its floor, alone; VARNEO_BENCH_ANTIGO=1: the
# old plan of accounts in 2013 alone ("Gera Ug"), each run against its floor: the
# first quadrimester over a March of N documents, then over a November of N
# documents the three quadrimesters in turn and the annual file.
# VARNEO_BENCH_GERA2018=1: the "Gera 2018" run of the month alone against its floor.
# VARNEO_BENCH_REPETE=K measures "Gera 2018" K times, each floor right before its
# run, and prints every pair and the median of their ratios (wall and processor).
#   scripts/bench-econtas.sh [N ...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# An optimised build of its own: the figures of a Debug build are not the users'.
build="$("$root/scripts/build-release.sh" bench_econtas)"
export QT_QPA_PLATFORM=offscreen
ns=("$@")
[ ${#ns[@]} -gt 0 ] || ns=(10000 100000)
for n in "${ns[@]}"; do
  "$build/tests/bench_econtas" "$n" ${VARNEO_BENCH_ANUAL:+--anual} ${VARNEO_BENCH_QUADRIMESTRE:+--quadrimestre} \
    ${VARNEO_BENCH_ANTIGO:+--antigo} ${VARNEO_BENCH_PCASP:+--pcasp} ${VARNEO_BENCH_GERA2018:+--gera2018}
done

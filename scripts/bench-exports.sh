#!/usr/bin/env bash
# The court exports' benchmark: for each N (default 10000 100000) a fresh demo
# database with a month of N documents (March, in the second bimester), each
# export's run over it (SIAI's bimester, the SICAP bimester send, the SAGRES month) and its floor
# (every row of the tables it reads scanned, one prepared INSERT per staged row
# in one transaction, the files of those rows); per export and N the run, the
# floor, their ratio in wall and processor time and the peak memory.
# Each N is measured three times, each on a fresh copy of the month, each run
# followed by its floor: every pair is printed, and the medians of the pairs'
# ratios are the headline.
#   scripts/bench-exports.sh [N ...]   (--repete K measures K times instead;
#                                       --so SIAI,SICAP,SAGRES runs only the exports named;
#                                       --banco <file> runs a single N on a copy of a database made by gera-mes.sh)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# An optimised build of its own: the figures of a Debug build are not the users'.
build="$("$root/scripts/build-release.sh" bench_exportacoes)"
export QT_QPA_PLATFORM=offscreen
opcoes=()
ns=()
valor=0
for a in "$@"; do
  if [ "$valor" = 1 ]; then opcoes+=("$a"); valor=0; continue; fi
  case "$a" in
    --banco|--repete|--so) opcoes+=("$a"); valor=1 ;;
    --*) opcoes+=("$a") ;;
    *) ns+=("$a") ;;
  esac
done
[ ${#ns[@]} -gt 0 ] || ns=(10000 100000)
case " ${opcoes[*]+"${opcoes[*]}"} " in *" --repete "*) ;; *) opcoes+=(--repete 3) ;; esac
for n in "${ns[@]}"; do
  "$build/tests/bench_exportacoes" "$n" "${opcoes[@]+"${opcoes[@]}"}"
done

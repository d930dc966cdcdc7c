#!/usr/bin/env bash
# The monthly run's benchmark: for each N (default 10000 100000) a fresh demo
# database with a month of N documents, the per-governo monthly run end to end
# and its floor (every source and staged table read once, one prepared INSERT
# per staged row in one transaction, the files of the same lines and their
# archive), measured through the database layer and again straight on the
# Firebird client library; per N the time of each block of writers and checks,
# slowest first, the total, the ratio run/floor in wall and in processor time,
# the ratio run/client floor and the peak memory.
# Each N is measured three times, each run on a fresh copy of the month and
# followed by its floor: every pair is printed, and the medians of the pairs'
# ratios are the headline.
#   scripts/bench-sim.sh [N ...]      (--detalhe among them adds a line per writer and section;
#                                      --repete K measures K times instead;
#                                      --mantem <file> keeps the first run's database of a single N there;
#                                      --banco <file> runs on a copy of a database made by gera-mes.sh;
#                                      --antiga <year> runs the older window's month of that exercise
#                                        (with its 2010 checker against reading the tables it reads),
#                                      --antigas the older window's eras 2019 and 2016,
#                                      --antiga 2009 the 2009 monthly run of that window,
#                                      --piso-escritor <W> writer W also against a floor of its own)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# An optimised build of its own: the figures of a Debug build are not the users'.
build="$("$root/scripts/build-release.sh" bench_geracao_sim)"
export QT_QPA_PLATFORM=offscreen
opcoes=()
ns=()
anos=()
valor=0
for a in "$@"; do
  if [ "$valor" = 1 ]; then opcoes+=("$a"); valor=0; continue; fi
  if [ "$valor" = 2 ]; then anos+=("$a"); valor=0; continue; fi
  case "$a" in
    --mantem|--banco|--repete|--piso-escritor) opcoes+=("$a"); valor=1 ;;
    --antiga) valor=2 ;;
    --antigas) anos+=(2019 2016) ;;
    --*) opcoes+=("$a") ;;
    *) ns+=("$a") ;;
  esac
done
[ ${#ns[@]} -gt 0 ] || ns=(10000 100000)
case " ${opcoes[*]+"${opcoes[*]}"} " in *" --repete "*) ;; *) opcoes+=(--repete 3) ;; esac
for n in "${ns[@]}"; do
  if [ ${#anos[@]} -eq 0 ]; then
    "$build/tests/bench_geracao_sim" "$n" "${opcoes[@]+"${opcoes[@]}"}"
  fi
  for ano in "${anos[@]+"${anos[@]}"}"; do
    "$build/tests/bench_geracao_sim" "$n" --antiga "$ano" "${opcoes[@]+"${opcoes[@]}"}"
  done
done

#!/usr/bin/env bash
# Kills a per-governo monthly SIM run at every numbered point (or every
# STEP-th) and checks what each cut leaves: a locked competence with its
# complete archive, or a competence in progress (or free, without history)
# that the next run takes over up to the lock. Three runs are cut: a first
# run of a clean month, a run that takes over an interrupted one, and a run
# whose values are refused (the clearing).
#   scripts/corte-geracao-sim.sh [STEP]      (build first: scripts/build.sh)
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VARNEO_BUILD_DIR:-$root/build}"
exe="$build/tests/sim_corte"
step="${1:-1}"
[ -x "$exe" ] || { echo "sim_corte not built: run scripts/build.sh" >&2; exit 2; }
export QT_QPA_PLATFORM=offscreen
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$exe" "$work/limpa" prepara || exit 2
cp -a "$work/limpa" "$work/retomada"
VARNEO_CORTE=0 "$exe" "$work/retomada" gera K >/dev/null 2>&1   # killed at the first question
cp -a "$work/limpa" "$work/recusa"

falhas=0
total=0
for cenario in limpa:S retomada:S recusa:N; do
  nome="${cenario%%:*}"
  respostas="${cenario#*:}"
  cp -a "$work/$nome" "$work/contagem"
  pontos="$(VARNEO_CORTE=0 "$exe" "$work/contagem" gera "$respostas" | sed -n 's/^\([0-9]*\) pontos.*/\1/p')"
  rm -rf "$work/contagem"
  [ -n "$pontos" ] || { echo "$nome: the uncut run failed" >&2; exit 2; }
  echo "$nome: $pontos points"
  for ((n = 1; n <= pontos; n += step)); do
    rm -rf "$work/corte"
    cp -a "$work/$nome" "$work/corte"
    VARNEO_CORTE="$n" "$exe" "$work/corte" gera "$respostas" >/dev/null 2>&1
    if ! resultado="$("$exe" "$work/corte" verifica 2>&1)"; then
      echo "  cut at point $n: $resultado"
      falhas=$((falhas + 1))
    fi
    total=$((total + 1))
  done
done
echo "$total cuts, $falhas failed"
[ "$falhas" -eq 0 ]

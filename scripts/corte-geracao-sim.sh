#!/usr/bin/env bash
# Kills a per-governo monthly SIM run at every numbered point (or every
# STEP-th) and checks what each cut leaves: a locked competence with its
# complete archive, or a competence in progress (or free, without history)
# that the next run takes over up to the lock. Three runs are cut: a first
# run of a clean month, a run that takes over an interrupted one, and a run
# whose values are refused (the clearing).
#   scripts/corte-geracao-sim.sh [STEP]      (build first: scripts/build.sh)
# With --duas [ROUNDS] it runs instead two workstations' runs of one month at
# once on one database (default 20 rounds): the first is held inside one of
# its writers while the second answers Yes to the in-progress question and
# takes the competence over; then both go on, in either order. Each round
# must end with the second run locked with its complete archive and one set
# of rows, the first stopped with the takeover message and no archive, and no
# engine text shown by either.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VARNEO_BUILD_DIR:-$root/build}"
exe="$build/tests/sim_corte"
[ -x "$exe" ] || { echo "sim_corte not built: run scripts/build.sh" >&2; exit 2; }
export QT_QPA_PLATFORM=offscreen
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

if [ "${1:-}" = "--duas" ]; then
  rodadas="${2:-20}"
  # Two processes on one database file: an engine root of their own whose
  # engine shares the file between processes.
  instalado=""
  for c in /usr/lib/*/firebird/3.0 /usr/lib/firebird/3.0; do
    [ -f "$c/firebird.conf" ] && [ -d "$c/plugins" ] && { instalado="$c"; break; }
  done
  [ -n "$instalado" ] || { echo "no Firebird engine installed" >&2; exit 2; }
  mkdir "$work/motor" "$work/motor/intl"
  for e in "$instalado"/*; do
    n="$(basename "$e")"
    [ "$n" = firebird.conf ] || [ "$n" = intl ] || ln -s "$e" "$work/motor/$n"
  done
  for e in "$instalado"/intl/*; do cp -L "$e" "$work/motor/intl/"; done
  printf 'include %s/firebird.conf\nServerMode = Classic\nTempCacheLimit = 8M\n' "$instalado" >"$work/motor/firebird.conf"
  export FIREBIRD="$work/motor"
  "$exe" "$work/limpa" prepara 2>/dev/null || exit 2
  falhas=0
  motor='deadlock|conflict|violation|lock |Dynamic SQL|^erro:|FALHA'
  for ((r = 1; r <= rodadas; r++)); do
    rm -rf "$work/mes"
    cp -a "$work/limpa" "$work/mes"
    rm -f "$work/a.in" "$work/a.out" "$work/b.in" "$work/b.out"
    mkfifo "$work/a.in" "$work/a.out" "$work/b.in" "$work/b.out"
    a_pausa=$(( (r * 7) % 40 + 1 ))
    b_pausa=$(( r % 4 == 0 ? 0 : (r * 3) % 30 + 1 ))
    "$exe" "$work/mes" gera S A "$a_pausa" <"$work/a.in" >"$work/a.out" 2>/dev/null &
    a_pid=$!
    exec 7>"$work/a.in" 8<"$work/a.out"
    while read -r linha <&8; do [ "$linha" = pausa ] && break; done
    "$exe" "$work/mes" gera S B "$b_pausa" <"$work/b.in" >"$work/b.out" 2>/dev/null &
    b_pid=$!
    exec 5>"$work/b.in" 6<"$work/b.out"
    saida_b=""
    if [ "$b_pausa" -gt 0 ]; then
      while read -r linha <&6; do saida_b+="$linha"$'\n'; [ "$linha" = pausa ] && break; done
    fi
    if (( r % 2 == 1 )); then
      echo >&7; exec 7>&-; saida_a="$(cat <&8)"; wait "$a_pid"; a_rc=$?
      echo >&5; exec 5>&-; saida_b+="$(cat <&6)"; wait "$b_pid"; b_rc=$?
    else
      echo >&5; exec 5>&-; saida_b+="$(cat <&6)"; wait "$b_pid"; b_rc=$?
      echo >&7; exec 7>&-; saida_a="$(cat <&8)"; wait "$a_pid"; a_rc=$?
    fi
    exec 8<&- 6<&-
    problema=""
    [ "$a_rc" = 0 ] && [ "$b_rc" = 0 ] || problema+=" exit codes $a_rc/$b_rc;"
    grep -q "assumida por outro terminal" <<<"$saida_a" || problema+=" the first run was not told of the takeover;"
    grep -q "pontos, parada" <<<"$saida_a" || problema+=" the first run did not stop;"
    grep -q "Continua a Geração?" <<<"$saida_b" || problema+=" the second run was not asked to take over;"
    grep -q "pontos, bloqueada" <<<"$saida_b" || problema+=" the second run did not lock;"
    if grep -Eiq "$motor" <<<"$saida_a$saida_b"; then problema+=" engine text shown: $(grep -Ei "$motor" <<<"$saida_a$saida_b" | head -1);"; fi
    ls "$work/mes"/saida-A/057/PAAAA/032023/*.zip >/dev/null 2>&1 && problema+=" the first run left an archive;"
    verificacao="$("$exe" "$work/mes" verifica B 2>&1 | grep -v XDG_RUNTIME)" || problema+=" $verificacao;"
    if [ -n "$problema" ]; then
      echo "round $r (first held at writer $a_pausa, second at $b_pausa):$problema"
      falhas=$((falhas + 1))
    fi
  done
  echo "$rodadas rounds of two runs, $falhas failed"
  [ "$falhas" -eq 0 ]
  exit
fi

step="${1:-1}"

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

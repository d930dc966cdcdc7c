#!/usr/bin/env bash
# The monthly run over a Firebird server beside the same run embedded: for
# each N (default 10000 100000) a month of N documents, the per-governo run on
# a copy opened in-process and on a copy served over TCP by a private server
# (scripts/servidor-teste.sh, given the embedded engine's page cache), each
# pair and the medians.
#   scripts/bench-servidor.sh [N ...] [--repete K]    (default: each measured twice)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# An optimised build of its own: the figures of a Debug build are not the users'.
build="$("$root/scripts/build-release.sh" bench_servidor)"
export QT_QPA_PLATFORM=offscreen
ns=()
opcoes=()
valor=0
for a in "$@"; do
  if [ "$valor" = 1 ]; then opcoes+=("$a"); valor=0; continue; fi
  case "$a" in
    --repete) opcoes+=("$a"); valor=1 ;;
    *) ns+=("$a") ;;
  esac
done
[ ${#ns[@]} -gt 0 ] || ns=(10000 100000)
[ ${#opcoes[@]} -gt 0 ] || opcoes=(--repete 2)
pasta="$(mktemp -d)"
trap '"$root/scripts/servidor-teste.sh" para "$pasta/servidor" >/dev/null 2>&1 || true; rm -rf "$pasta"' EXIT
VARNEO_SERVIDOR_PAGINAS=16384 "$root/scripts/servidor-teste.sh" inicia "$pasta/servidor" >/dev/null
export VARNEO_SERVIDOR_TESTE="$pasta/servidor"
for n in "${ns[@]}"; do
  "$build/tests/bench_servidor" "$n" "${opcoes[@]}"
done

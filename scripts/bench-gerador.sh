#!/usr/bin/env bash
# The stand-alone procurement generator's benchmark: for each N (default 20000)
# a competence of N tenders with ten items each; the tender writers and the
# file step against their floors, the ratio and the process's peak memory.
#   scripts/bench-gerador.sh [N ...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# An optimised build of its own: the figures of a Debug build are not the users'.
build="$("$root/scripts/build-release.sh" bench_licitacao_gerador)"
export QT_QPA_PLATFORM=offscreen
for n in "${@:-20000}"; do
  "$build/tests/bench_licitacao_gerador" "$n"
done

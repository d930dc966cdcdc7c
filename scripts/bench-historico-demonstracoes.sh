#!/usr/bin/env bash
# The trial-balance history's benchmark: U budget units (default 50) of R
# processed movements each (default 2000) copied by the history program
# against its floor, their ratio and the process's peak memory.
#   scripts/bench-historico-demonstracoes.sh [U [R]]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# An optimised build of its own: the figures of a Debug build are not the users'.
build="$("$root/scripts/build-release.sh" bench_historico_demonstracoes)"
export QT_QPA_PLATFORM=offscreen
"$build/tests/bench_historico_demonstracoes" "$@"

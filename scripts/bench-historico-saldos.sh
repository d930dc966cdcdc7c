#!/usr/bin/env bash
# The history balances step's benchmark: a former exercise of N
# documents (default 100000) made by the month generator, imported by the
# balances step against its floor, their ratio and the peak memory.
#   scripts/bench-historico-saldos.sh [N]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# An optimised build of its own: the figures of a Debug build are not the users'.
build="$("$root/scripts/build-release.sh" bench_historico_saldos)"
export QT_QPA_PLATFORM=offscreen
"$build/tests/bench_historico_saldos" "$@"

#!/usr/bin/env bash
# The expense detail's benchmark: for each N (default 500) a unit of N actions
# with ten rows by source each, the statement prepared against its floor (those
# rows read once), their ratio and the process's peak memory.
#   scripts/bench-orcamento.sh [N ...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# An optimised build of its own: the figures of a Debug build are not the users'.
build="$("$root/scripts/build-release.sh" bench_demonstrativos)"
export QT_QPA_PLATFORM=offscreen
for n in "${@:-500}"; do
  "$build/tests/bench_demonstrativos" "$n"
done

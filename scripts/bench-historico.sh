#!/usr/bin/env bash
# The history export's benchmark: for each N (default 100000) a month of N
# documents generated and run through the per-governo monthly run (its history
# staged), then the export of that month against its floor (each kind's rows
# read once by the same selection, its file written with one write), the ratio
# in wall and processor time and the peak memory against the largest file.
#   scripts/bench-historico.sh [N ...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# An optimised build of its own: the figures of a Debug build are not the users'.
build="$("$root/scripts/build-release.sh" bench_geracao_sim bench_exportacao_historico)"
export QT_QPA_PLATFORM=offscreen
ns=("$@")
[ ${#ns[@]} -gt 0 ] || ns=(100000)
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
for n in "${ns[@]}"; do
  echo "N=$n"
  "$build/tests/bench_geracao_sim" "$n" --repete 1 --mantem "$tmp/MES$n.FDB" >/dev/null
  "$build/tests/bench_exportacao_historico" "$tmp/MES$n.FDB"
done

#!/usr/bin/env bash
# The returns' benchmark on the demo: VarneoDemo builds the demo once (its
# databases of 2023, 2022, 2019, 2009 and the empty 2024), then each return
# runs over its demo period on fresh copies of them, through the code its
# window calls, against the floor of that return's own benchmark measured in
# the same run on the same rows: the SIM months (2023, 2022, 2019, 2009), the
# PCG of 2022, the e-Contas of March 2023, SIAI, SICAP, SAGRES, SIGER, the DIRF
# of 2022, the MANAD of March, the history program's "Todos", the budget copy
# into 2024 and the demo cheque. Each is measured K times (default 3); it
# prints per return every run/floor pair and the medians (the ratio's marked
# above 2x).
#   scripts/bench-demo-entregas.sh [--repete K] [--so R1,R2,...] [--demo <VARNEO_ROOT made by VarneoDemo>]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# An optimised build of its own: the figures of a Debug build are not the users'.
build="$("$root/scripts/build-release.sh" VarneoDemo bench_demo_entregas)"
export QT_QPA_PLATFORM=offscreen
opcoes=()
demo=""
while [ $# -gt 0 ]; do
  case "$1" in
    --demo) demo="$2"; shift 2 ;;
    *) opcoes+=("$1"); shift ;;
  esac
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
if [ -z "$demo" ]; then
  demo="$work/demo"
  mkdir -p "$demo"
  VARNEO_ROOT="$demo" "$build/src/VarneoDemo" > "$work/demo.log" 2>&1 || { cat "$work/demo.log"; exit 1; }
fi
"$build/tests/bench_demo_entregas" "$demo" "${opcoes[@]+"${opcoes[@]}"}"

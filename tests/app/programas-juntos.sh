#!/usr/bin/env bash
# The suite's programs on one demo database at once: VarneoSim twice, Paldor
# and Brenvik, offscreen, each holding the database file open while the others
# do. A program that could not open it would stay on its error box without it.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${VARNEO_BUILD_DIR:-$root/build}"

work="$(mktemp -d)"
pids=()
trap 'for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT
export VARNEO_ROOT="$work" TMPDIR="$work" QT_QPA_PLATFORM=offscreen
. "$root/tests/support/copia-demo.sh"
copia_demo "$build" "$work"
banco="$work/quarvo/contabilidade/dados/VARNEO.FDB"
[ -f "$banco" ] || { echo "no demo database at $banco"; exit 1; }

inicia() {
    "$@" > "$work/programa${#pids[@]}.log" 2>&1 &
    pids+=("$!")
}
inicia "$build/src/VarneoSim" sim1
inicia "$build/src/VarneoSim" sim1
inicia "$build/src/Paldor" 1,1,1,0,0
inicia "$build/src/Brenvik"

# Five minutes at most: four programs starting on a loaded machine.
while [ "$SECONDS" -lt 300 ]; do
    todos=1
    for p in "${pids[@]}"; do
        kill -0 "$p" 2>/dev/null || { echo "program $p ended"; cat "$work"/programa*.log; exit 1; }
        segura_arquivo "$p" "$banco" || todos=0
    done
    if [ "$todos" = 1 ]; then
        echo "${#pids[@]} programs hold $banco at once"
        exit 0
    fi
    sleep 0.1
done
echo "not every program opened $banco"
cat "$work"/programa*.log
exit 1

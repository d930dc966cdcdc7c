#!/usr/bin/env bash
# A session's end: SIGTERM (as at logout) to a VarneoSim holding a demo
# database ends it within seconds with exit code 0, through its own close;
# afterwards no process holds the file and the database validates clean.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${VARNEO_BUILD_DIR:-$root/build}"

work="$(mktemp -d)"
pid=""
trap '[ -z "$pid" ] || kill -9 "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
export VARNEO_ROOT="$work" TMPDIR="$work" QT_QPA_PLATFORM=offscreen
. "$root/tests/support/copia-demo.sh"
copia_demo "$build" "$work"
banco="$work/quarvo/contabilidade/dados/VARNEO.FDB"
[ -f "$banco" ] || { echo "no demo database at $banco"; exit 1; }

# The SIM window's module: the login waits for its user.
"$build/src/VarneoSim" sim1 > "$work/programa.log" 2>&1 &
pid=$!
while ! segura_arquivo "$pid" "$banco"; do
    kill -0 "$pid" 2>/dev/null || { echo "VarneoSim ended before opening $banco"; cat "$work/programa.log"; exit 1; }
    [ "$SECONDS" -lt 300 ] || { echo "VarneoSim did not open $banco"; exit 1; }
    sleep 0.1
done

kill -TERM "$pid"
inicio=$SECONDS
while kill -0 "$pid" 2>/dev/null; do
    [ $((SECONDS - inicio)) -lt 20 ] || { echo "VarneoSim still runs 20 s after SIGTERM"; cat "$work/programa.log"; exit 1; }
    sleep 0.1
done
codigo=0
wait "$pid" || codigo=$?
pid=""
[ "$codigo" = 0 ] || { echo "VarneoSim ended with $codigo after SIGTERM"; cat "$work/programa.log"; exit 1; }
echo "VarneoSim ended $((SECONDS - inicio)) s after SIGTERM"

# The file closed cleanly: the engine's own validation finds nothing.
if command -v gfix >/dev/null; then
    saida="$(gfix -v -full -n -user SYSDBA "$banco" 2>&1)" || { echo "gfix failed: $saida"; exit 1; }
    [ -z "$saida" ] || { echo "validation of $banco: $saida"; exit 1; }
fi

#!/usr/bin/env bash
# Brenvik, as scripts/brenvik.sh starts it, on a copy of the test run's demo
# under a virtual display: the import window opens, its "Sair" (Alt+S) ends the
# program, and it ends with 0. The built programs only: a build from inside the
# suite would race whatever else builds.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
export VARNEO_BUILD_DIR="${VARNEO_BUILD_DIR:-$root/build}"
export QT_QPA_PLATFORM=xcb
VARNEO_ROOT="$(mktemp -d)"
export VARNEO_ROOT
trap 'rm -rf "$VARNEO_ROOT"' EXIT

. "$root/tests/support/copia-demo.sh"
copia_demo "$VARNEO_BUILD_DIR" "$VARNEO_ROOT"

xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -euo pipefail
    timeout 600 "$VARNEO_BUILD_DIR/src/Brenvik" &
    brenvik=$!
    window=$(timeout 300 xdotool search --sync --onlyvisible --name "Importa.+ dos Hist.+ricos de Receita e Despesa$" | head -n 1)
    xwininfo -id "$window" | grep -q "Map State: IsViewable"
    xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers alt+s
    wait "$brenvik"
'

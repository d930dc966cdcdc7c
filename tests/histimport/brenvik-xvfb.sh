#!/usr/bin/env bash
# scripts/brenvik.sh on a demo of its own under a virtual display: the import
# window opens, its "Sair" (Alt+S) ends the program, and it ends with 0.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
export VARNEO_BUILD_DIR="${VARNEO_BUILD_DIR:-$root/build}"
export VARNEO_JOBS=2
export QT_QPA_PLATFORM=xcb
VARNEO_ROOT="$(mktemp -d)"
export VARNEO_ROOT
trap 'rm -rf "$VARNEO_ROOT"' EXIT

"$VARNEO_BUILD_DIR/src/VarneoDemo" > /dev/null

xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -euo pipefail
    timeout 600 "$0/scripts/brenvik.sh" &
    brenvik=$!
    window=$(timeout 300 xdotool search --sync --onlyvisible --name "Importa.+ dos Hist.+ricos de Receita e Despesa$" | head -n 1)
    xwininfo -id "$window" | grep -q "Map State: IsViewable"
    xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers alt+s
    wait "$brenvik"
' "$root"

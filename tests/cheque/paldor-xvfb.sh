#!/usr/bin/env bash
# Paldor, as scripts/paldor.sh starts it, on a copy of the test run's demo
# under a virtual display: the cheque window "Impressão de Cheque" opens, Esc
# ends the program, and it ends with 0. The built programs only: a build from
# inside the suite would race whatever else builds.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
export VARNEO_BUILD_DIR="${VARNEO_BUILD_DIR:-$root/build}"
# A window of the virtual display, whatever platform the other tests use.
export QT_QPA_PLATFORM=xcb
VARNEO_ROOT="$(mktemp -d)"
export VARNEO_ROOT
trap 'rm -rf "$VARNEO_ROOT"' EXIT

# The demo, with printer settings so that the cheque window opens by itself
# (without them the settings window comes first).
. "$root/tests/support/copia-demo.sh"
copia_demo "$VARNEO_BUILD_DIR" "$VARNEO_ROOT"
printf '[Configura\xe7\xe3o de Impressora de Cheque]\r\nModelo=Laser/Jato de Tinta\r\nPorta=LPT1\r\nImpress\xe3o do verso=False\r\n' \
    >> "$VARNEO_ROOT/quarvo/contabilidade/varneo.ini"

xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -euo pipefail
    timeout 600 "$VARNEO_BUILD_DIR/src/Paldor" 1,1,1,0,0 &
    paldor=$!
    window=$(timeout 300 xdotool search --sync --onlyvisible --name "^Impress.+ de Cheque$" | head -n 1)
    xwininfo -id "$window" | grep -q "Map State: IsViewable"
    xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers Escape
    wait "$paldor"
'

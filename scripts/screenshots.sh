#!/usr/bin/env bash
# Screenshots of the login, the main window and its menus, every registry, the
# SIM window, the user-access windows and a report preview, taken under a
# virtual display of 1280 x 1024 into FOLDER (default: build/screenshots), with
# the list of every caption cut by its control (exit 1 when there is one).
#   scripts/screenshots.sh [FOLDER]      (build first: scripts/build.sh)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VARNEO_BUILD_DIR:-$root/build}"
exe="$build/tests/captura_janelas"
out="${1:-$build/screenshots}"
[ -x "$exe" ] || { echo "captura_janelas not built: run scripts/build.sh" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "xvfb-run missing: run scripts/install-deps.sh" >&2; exit 2; }
mkdir -p "$out"
rm -f "$out"/*.png
export QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1280x1024x24" "$exe" "$out"

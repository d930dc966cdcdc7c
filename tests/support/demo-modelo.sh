#!/usr/bin/env bash
# The demo as VarneoDemo makes it (its database, the former exercise's and the
# month's files), built once per test run into the build folder for the script
# tests that start the programs on a demo of their own: each copies it with
# copia_demo (tests/support/copia-demo.sh). Its settings file is left out: it
# names the folder it was written in, and VarneoDemo writes the copy's own.
set -euo pipefail
build="${VARNEO_BUILD_DIR:?}"
modelo="$build/demo-modelo"
rm -rf "$modelo" "$modelo.novo"
mkdir -p "$modelo.novo"
if ! VARNEO_ROOT="$modelo.novo" QT_QPA_PLATFORM=offscreen "$build/src/VarneoDemo" > "$modelo.log" 2>&1; then
    cat "$modelo.log"
    rm -rf "$modelo.novo"
    exit 1
fi
rm -f "$modelo.novo/quarvo/contabilidade/varneo.ini"
mv "$modelo.novo" "$modelo"

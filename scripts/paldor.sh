#!/usr/bin/env bash
# Starts Paldor, the cheque program, on one cheque: installs what is missing,
# builds when needed, and creates the demo database and the settings file under
# VARNEO_ROOT (default: $HOME) when they are absent. The argument is the
# cheque's five keys CONCOD,PAGCOD,MBACOD,MOECOD,RPGCOD; without one, the demo's
# cheque (see README).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
# The program and the demo alone: the tests and benchmarks build with scripts/test.sh.
"$root/scripts/build.sh" Paldor VarneoDemo
build="${VARNEO_BUILD_DIR:-$root/build}"
"$build/src/VarneoDemo"
exec "$build/src/Paldor" "${1:-1,1,1,0,0}"

#!/usr/bin/env bash
# Starts VarneoSim: installs what is missing, builds when needed, and creates
# the demo database and the settings file under VARNEO_ROOT (default: $HOME)
# when they are absent. Arguments go to the program: a module ("sim1",
# "econtas1", "dirf"...), "-config" for the first-run form, or "-dev" to open
# the main window without a module.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
# The program and the demo alone: the tests and benchmarks build with scripts/test.sh.
"$root/scripts/build.sh" VarneoSim VarneoDemo
build="${VARNEO_BUILD_DIR:-$root/build}"
"$build/src/VarneoDemo"
exec "$build/src/VarneoSim" "$@"

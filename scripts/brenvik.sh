#!/usr/bin/env bash
# Starts Brenvik, the history program: installs what is missing, builds when
# needed, and creates the demo database and the settings file under
# VARNEO_ROOT (default: $HOME) when they are absent. It imports into the
# database of varneo.ini from the former exercise's database chosen on its window.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
# The program and the demo alone: the tests and benchmarks build with scripts/test.sh.
"$root/scripts/build.sh" Brenvik VarneoDemo
build="${VARNEO_BUILD_DIR:-$root/build}"
"$build/src/VarneoDemo"
exec "$build/src/Brenvik"

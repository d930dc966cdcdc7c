#!/usr/bin/env bash
# The ownership tests of the main window, of the demo month's run (its
# conference PDF too) and of the SIM window before 2023 opened from the menu,
# and the placements at 1366x768 (a report's preview, the e-Contas window, the
# backup wizard, the login's "data inválida"), under a virtual display with openbox as window manager, clicked with xdotool.
# Skipped (77) when Xvfb or openbox cannot start.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${VARNEO_BUILD_DIR:-$root/build}"
command -v Xvfb >/dev/null && command -v openbox >/dev/null && command -v xprop >/dev/null || exit 77

work="$(mktemp -d)"
xvfb="" wm=""
trap '[ -z "$wm" ] || kill "$wm" 2>/dev/null; [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT

# Xvfb writes the display number it took once it accepts clients; openbox
# sets the root's _NET_SUPPORTING_WM_CHECK once it manages the screen. Both
# are waited for, ten seconds at most.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3> "$work/display" > "$work/xvfb.log" 2>&1 &
xvfb=$!
exec 4< "$work/display"
read -r -t 10 display <&4 || exit 77
exec 4<&-
export DISPLAY=":$display"

openbox --sm-disable > "$work/openbox.log" 2>&1 &
wm=$!
grep -q -m 1 '^_NET_SUPPORTING_WM_CHECK(WINDOW): window id' < <(timeout 10 stdbuf -oL xprop -root -spy 2>/dev/null) || exit 77

export QT_QPA_PLATFORM=xcb
# Each program's tests under the window manager: all pass, none skipped.
corre() {
    "$build/tests/$1" --gtest_filter="$2" --gtest_brief=0 | tee "$work/out"
    grep -q "^\[  PASSED  \] $3 test" "$work/out" && ! grep -q '^\[  SKIPPED \]' "$work/out"
}
corre app_tests 'MenuPrincipal.UnderAWindowManager*:TSelEntidadeTest.UnderAWindowManager*' 4
corre demo_tests 'GeradorMesSim.UnderAWindowManager*:JanelaSimAntigoDemo.UnderAWindowManager*:JanelasDoMenu.UnderAWindowManager*' 4

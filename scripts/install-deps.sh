#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Varneo need.
# Idempotent: does nothing when all are present.
set -euo pipefail

packages=(
  cmake ninja-build ccache g++ pkg-config
  qt6-base-dev libqt6network6 qt6-charts-dev libqt6opengl6-dev qt6-serialport-dev
  qt6-translations-l10n
  firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-utils
  firebird3.0-server
  libzip-dev libcurl4-openssl-dev libsodium-dev
  libxlsxwriter-dev qt6-image-formats-plugins
  libgtest-dev libgmock-dev googletest
  xvfb xauth x11-utils xdotool openbox
  fonts-liberation2
  ghostscript
  unzip
  libxml2-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
# The server package's scripts would start a system service on port 3050; the
# tests start a private server of their own, so no service is started here and
# one that was started anyway is stopped and disabled.
politica=""
if [ ! -e /usr/sbin/policy-rc.d ]; then
  printf '#!/bin/sh\nexit 101\n' | $SUDO tee /usr/sbin/policy-rc.d >/dev/null
  $SUDO chmod 755 /usr/sbin/policy-rc.d
  politica=1
fi
trap '[ -z "$politica" ] || $SUDO rm -f /usr/sbin/policy-rc.d' EXIT
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
if command -v systemctl >/dev/null && [ -d /run/systemd/system ]; then
  $SUDO systemctl disable --now firebird3.0.service >/dev/null 2>&1 || true
elif [ -x /etc/init.d/firebird3.0 ]; then
  $SUDO /etc/init.d/firebird3.0 stop >/dev/null 2>&1 || true
  $SUDO update-rc.d firebird3.0 disable >/dev/null 2>&1 || true
fi

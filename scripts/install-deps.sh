#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Varneo need.
# Idempotent: does nothing when all are present.
set -euo pipefail

packages=(
  cmake ninja-build ccache g++ pkg-config
  qt6-base-dev libqt6network6 qt6-charts-dev libqt6opengl6-dev qt6-serialport-dev
  qt6-translations-l10n
  firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-utils
  libzip-dev libcurl4-openssl-dev libsodium-dev
  libxlsxwriter-dev qt6-image-formats-plugins
  libgtest-dev libgmock-dev googletest
  xvfb xauth x11-utils xdotool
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
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"

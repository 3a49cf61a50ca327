#!/usr/bin/env bash
# Installs every Debian package Kartelon needs to build, test and run. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libsqlite3-dev qt6-svg-dev libgl-dev
  libqt6sql6-psql libpq-dev postgresql  # the catalogue on a server; the tests start a throwaway cluster
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libzxing-dev zint libzint-dev zlib1g-dev libsodium-dev
  libzip-dev libfreexl-dev libxlsxwriter-dev
  clang-14 libclang-rt-14-dev  # the fuzz targets (scripts/fuzz.sh): libFuzzer with the sanitizers
  pxlib-dev  # reads old Paradox data folders for their conversion
  fonts-liberation
  xvfb xauth poppler-utils
  python3  # scripts/glabels_stok.py, the label stock converter, and its test
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
# A fresh machine may not have package lists yet; refresh them once when the install fails.
$sudo apt-get install -y --no-install-recommends "${missing[@]}" \
  || { $sudo apt-get update && $sudo apt-get install -y --no-install-recommends "${missing[@]}"; }

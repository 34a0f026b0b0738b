#!/usr/bin/env bash
# Installs the Debian 12 packages Parloven needs to build, run and test,
# only those that are missing, so it is quick on a machine that has them all.
#   scripts/install-deps.sh             everything, the Windows build's too
#   scripts/install-deps.sh --windows   only what the Windows build needs
set -euo pipefail

# The Windows build: the mingw-w64 cross compiler (posix threads) and its
# binutils, Wine to run the test programs (wine64 holds /usr/lib/wine/wine64)
# with Wine's fonts for the windows, GoogleTest's sources, built with the
# cross compiler, NSIS for the installer, zip tools for the portable archive,
# and Xvfb for the windows the package check and the benchmarks start.
windows_packages=(
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  wine64 fonts-wine googletest
  nsis zip unzip xvfb
)

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-private-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  fonts-liberation fonts-dejavu-core
  desktop-file-utils appstream librsvg2-bin dpkg-dev lintian
  qt6-translations-l10n
  time valgrind sd
  "${windows_packages[@]}"
)
case "${1:-}" in
  "") ;;
  --windows) packages=("${windows_packages[@]}") ;;
  *) echo "usage: scripts/install-deps.sh [--windows]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"

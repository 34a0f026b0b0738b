#!/usr/bin/env bash
# Runs a Windows program of the cross build under Wine (64-bit), quietly, and
# ends with the program's exit status. CTest and test discovery start every
# test program through this script (cmake/mingw-w64-x86_64.cmake names it).
#
# Usage: scripts/wine-run.sh [--prefix DIR] PROGRAM.exe [ARGUMENT...]
#   --prefix DIR   the Wine prefix to use (the build's own, build-windows/wineprefix,
#                  when started by CTest); $PARLOVEN_WINEPREFIX, when set, wins
#   scripts/wine-run.sh --prefix DIR --create   only make sure the prefix exists
#
# A missing prefix is created first (wineboot, without the Mono and Gecko
# installers, which would want the network). Creation holds a lock, so that
# tests started together wait for one creation instead of racing.
set -euo pipefail

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64

prefix=${WINEPREFIX:-$HOME/.wine}
if [ "${1:-}" = "--prefix" ]; then
  [ $# -ge 2 ] || { echo "wine-run.sh: --prefix needs a folder" >&2; exit 2; }
  prefix=$2
  shift 2
fi
prefix=${PARLOVEN_WINEPREFIX:-$prefix}
[ $# -ge 1 ] || { echo "usage: wine-run.sh [--prefix DIR] PROGRAM.exe [ARGUMENT...] | --create" >&2; exit 2; }

for tool in "$wine" "$wineserver"; do
  [ -x "$tool" ] || { echo "wine-run.sh: $tool is missing (Debian package wine64; scripts/install-deps.sh)" >&2; exit 2; }
done

case $prefix in /*) ;; *) prefix=$PWD/$prefix ;; esac
export WINEPREFIX=$prefix
export WINEDEBUG=-all
ready=$prefix/.parloven-ready

if [ ! -e "$ready" ]; then
  mkdir -p "$(dirname "$prefix")"
  exec 9>"$prefix.lock"
  flock 9
  if [ ! -e "$ready" ]; then
    # A prefix without the mark is what an interrupted creation left.
    rm -rf "$prefix"
    echo "wine-run.sh: creating the Wine prefix $prefix" >&2
    WINEDLLOVERRIDES="mscoree,mshtml=" "$wine" wineboot -i </dev/null >/dev/null 2>&1 || {
      echo "wine-run.sh: wineboot could not create $prefix" >&2
      exit 2
    }
    "$wineserver" -w  # the registry is written when the server ends
    touch "$ready"
  fi
  exec 9>&-
fi

if [ "$1" = "--create" ]; then
  exit 0
fi
exec "$wine" "$@"

#!/usr/bin/env bash
# Runs a Windows program of the cross build under Wine (64-bit), quietly, and
# ends with the program's exit status. CTest and test discovery start every
# test program through this script (cmake/mingw-w64-x86_64.cmake names it).
#
# Usage: scripts/wine-run.sh --prefix DIR PROGRAM.exe [ARGUMENT...]
#        scripts/wine-run.sh --prefix DIR --create    (only make the prefix)
#   --prefix DIR   the Wine prefix to use; CTest passes the build's own,
#                  build-windows/wineprefix. $PARLOVEN_WINEPREFIX, when set, wins.
#
# A missing prefix is created first (wineboot, without the Mono and Gecko
# installers, which would want the network), with Wine's null display
# driver (windows without a screen) and Wine's fonts in C:\windows\Fonts. Creation holds a lock
# (DIR.lock), so that tests started together wait for one creation instead of
# racing; DIR.creating marks a creation under way, and a prefix that an
# interrupted creation left is made anew. A folder with files that this
# script did not start to make is never touched.
set -euo pipefail

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
usage="usage: wine-run.sh --prefix DIR PROGRAM.exe [ARGUMENT...] | --prefix DIR --create"

if [ "${1:-}" != "--prefix" ] || [ $# -lt 3 ]; then
  echo "$usage" >&2
  exit 2
fi
prefix=${PARLOVEN_WINEPREFIX:-$2}
shift 2

for tool in "$wine" "$wineserver"; do
  [ -x "$tool" ] || { echo "wine-run.sh: $tool is missing (Debian package wine64; scripts/install-deps.sh)" >&2; exit 2; }
done

case $prefix in /*) ;; *) prefix=$PWD/$prefix ;; esac
prefix=${prefix%/}
export WINEPREFIX=$prefix
export WINEDEBUG=-all
creating=$prefix.creating

ready() { [ -e "$prefix/system.reg" ] && [ ! -e "$creating" ]; }

# Programs started here must not keep the lock (descriptor 9) open.
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
if ! ready; then
  if [ -e "$creating" ]; then
    rm -rf "$prefix"  # what an interrupted creation of ours left
  elif [ -e "$prefix" ] && [ -n "$(ls -A "$prefix")" ]; then
    echo "wine-run.sh: $prefix holds files but is no Wine prefix; remove it or name another" >&2
    exit 2
  fi
  echo "wine-run.sh: creating the Wine prefix $prefix" >&2
  touch "$creating"
  WINEDLLOVERRIDES="mscoree,mshtml=" "$wine" wineboot -i </dev/null >/dev/null 2>&1 9>&- || {
    echo "wine-run.sh: wineboot could not create $prefix" >&2
    exit 2
  }
  # Windows are made without a screen (Wine's null display driver), so the
  # window tests run headless and never show on a desktop; and Wine's own
  # fonts (Debian's fonts-wine: MS Sans Serif, Tahoma, ...) lie where
  # Windows keeps its fonts, as they do on Windows.
  "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f </dev/null >/dev/null 2>&1 9>&- || {
    echo "wine-run.sh: could not choose Wine's null display driver in $prefix" >&2
    exit 2
  }
  # Wine's bitmap "MS Sans Serif" has no Cyrillic letters; its TrueType
  # one, which has them, is registered next to it, as a Windows with a
  # Cyrillic system locale has its Cyrillic "MS Sans Serif".
  if [ -d /usr/share/wine/fonts ]; then
    cp -n /usr/share/wine/fonts/* "$prefix/drive_c/windows/Fonts/"
    "$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts' \
      /v 'MS Sans Serif (TrueType)' /d ms_sans_serif.ttf /f </dev/null >/dev/null 2>&1 9>&- || true
  fi
  "$wineserver" -w 9>&-  # the registry is written when the server ends
  rm -f "$creating"
fi
if [ "$1" = "--create" ]; then
  exit 0
fi
# One Wine server for a whole test run: started here to stay 30 s after the
# last program ends (with Wine's own 3 s it could quit between two tests,
# and a test started as it quit lost its connection). When this starts it,
# a quiet first program starts Wine's own background processes, which would
# otherwise hold the test's output open for as long as the server runs.
if "$wineserver" -p30 </dev/null >/dev/null 2>&1 9>&-; then
  "$wine" cmd.exe /c exit </dev/null >/dev/null 2>&1 9>&- || true
fi
exec 9>&-
exec "$wine" "$@"

#!/usr/bin/env bash
# Cross-builds Parloven for 64-bit Windows into build-windows/ (or
# $WINDOWS_BUILD_DIR): installs what is missing (scripts/install-deps.sh
# --windows), configures with the mingw-w64 toolchain (Release, Ninja) the
# first time, builds, makes the build's Wine prefix and checks that every
# program imports only Windows' own DLLs. Quick when all is up to date.
# Then the tests run under Wine:
#   ctest --test-dir build-windows --output-on-failure -j2
#
# Usage: scripts/build-windows.sh [CMAKE-OPTION...]   (options configure again)
# The build uses at most $CMAKE_BUILD_PARALLEL_LEVEL jobs (default 2).
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${WINDOWS_BUILD_DIR:-build-windows}
case $build_dir in /*) ;; *) build_dir=$PWD/$build_dir ;; esac
toolchain=$PWD/cmake/mingw-w64-x86_64.cmake
objdump=x86_64-w64-mingw32-objdump

scripts/install-deps.sh --windows

# Configured once; afterwards Ninja configures again by itself when a
# CMakeLists.txt changes.
cache=$build_dir/CMakeCache.txt
if [ -f "$cache" ] && ! grep -qxF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$toolchain" "$cache"; then
  echo "build-windows.sh: $build_dir was configured without $toolchain; remove it and run again" >&2
  exit 1
fi
if [ ! -f "$build_dir/build.ninja" ] || [ $# -gt 0 ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" "$@" >/dev/null
fi
cmake --build "$build_dir" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-2}"

# The Wine prefix the tests run in (the toolchain file names it), made here
# once, before CTest starts several programs at the same time.
prefix=$build_dir/wineprefix
scripts/wine-run.sh --prefix "$prefix" --create
prefix=${PARLOVEN_WINEPREFIX:-$prefix}

# Every program must run on a plain Windows: each DLL it imports must be one
# that Windows itself has, which in a Wine prefix lies in
# windows/system32 (the C++ runtime, libgcc and winpthread are linked in).
system32=$prefix/drive_c/windows/system32
[ -d "$system32" ] || { echo "build-windows.sh: no $system32" >&2; exit 1; }
declare -A windows_dll=()
while IFS= read -r name; do
  windows_dll[${name,,}]=1
done < <(find "$system32" -maxdepth 1 -iname '*.dll' -printf '%f\n')

foreign=()
imported=()
programs=0
while IFS= read -r -d '' program; do
  programs=$((programs + 1))
  while read -r dll; do
    if [ -z "${windows_dll[${dll,,}]:-}" ]; then
      foreign+=("${program#"$build_dir"/}: $dll")
    fi
    case " ${imported[*]} " in *" $dll "*) ;; *) imported+=("$dll") ;; esac
  done < <("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p')
done < <(find "$build_dir" \( -name wineprefix -o -name CMakeFiles -o -name stage \) -prune \
  -o -name '*.exe' -type f -print0)

if [ ${#foreign[@]} -ne 0 ]; then
  echo "build-windows.sh: FAIL: programs import DLLs that Windows does not have:" >&2
  printf '  %s\n' "${foreign[@]}" >&2
  exit 1
fi
echo "build-windows.sh: every program ($programs) imports only Windows' own DLLs (${imported[*]})"

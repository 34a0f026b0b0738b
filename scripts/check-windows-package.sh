#!/usr/bin/env bash
# Checks what a Windows user takes, made by scripts/build-windows.sh in the
# given build folder (default build-windows):
#   1. Parloven.exe imports no DLL outside Windows' own;
#   2. its version resource reads 1.4.0.0 and "Parloven14";
#   3. the portable zip holds Parloven.exe, LICENSE.txt and ReadMe.txt, no
#      more, and the Parloven.exe built;
#   4. under Wine, in a prefix of its own: the installer installs silently
#      for the current user, the installed program starts and shows its
#      window, and the uninstaller removes every file it installed, its
#      Start menu entry and its entry among the installed programs.
# Windows come up on $DISPLAY, or on an Xvfb display of its own when none is
# set.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
case $build in /*) ;; *) build=$PWD/$build ;; esac

fail() { echo "check-windows-package: FAIL: $*" >&2; exit 1; }
ok() { echo "check-windows-package: $*"; }

exe=$build/Parloven.exe
probe=$build/packaging/windows/windows_probe.exe
version=$(sed -n 's/^project(Parloven VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
dotted=${version%.*}
zip=$build/Parloven-$dotted-win64.zip
setup=$build/Parloven-$dotted-win64-setup.exe
for f in "$exe" "$probe" "$zip" "$setup"; do [ -f "$f" ] || fail "no $f (run scripts/build-windows.sh)"; done

# 1. Imports: only DLLs Windows itself has.
windows_dlls="advapi32.dll comctl32.dll comdlg32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll oleaut32.dll
  shell32.dll shlwapi.dll user32.dll uxtheme.dll version.dll dwmapi.dll imm32.dll"
imports=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p')
for dll in $imports; do
  case " $(echo $windows_dlls) " in *" ${dll,,} "*) ;; *) fail "Parloven.exe imports $dll" ;; esac
done
ok "Parloven.exe imports only Windows' own DLLs: $(echo $imports) ($(stat -c %s "$exe") bytes)"

# A Wine prefix and a display of the check's own.
prefix=$build/package-check/wineprefix
rm -rf "$build/package-check"
mkdir -p "$build/package-check"
. scripts/wine-display.sh
start_xvfb 1280x1024x24
trap stop_xvfb EXIT
# The windows on the display, as a user sees them (not Wine's null driver).
x11_prefix "$prefix"
wine() { scripts/wine-run.sh --prefix "$prefix" "$@"; }

# 2. The version resource.
info=$(wine "$probe" version "$(winpath "$exe")" 2>&1 | tr -d '\r') || fail "version resource: $info"
for want in "FileVersion=$version" "ProductVersion=$version" "InternalName=Parloven14" "FixedFileVersion=$version"; do
  grep -qxF "$want" <<<"$info" || fail "version resource: no $want in: $(echo $info)"
done
ok "version resource: $(echo $info)"

# 3. The zip.
listed=$(unzip -Z1 "$zip" | sort | tr '\n' ' ')
[ "$listed" = "LICENSE.txt Parloven.exe ReadMe.txt " ] || fail "the zip holds: $listed"
unzip -p "$zip" Parloven.exe | cmp -s - "$exe" || fail "the zip's Parloven.exe is not the one built"
ok "$(basename "$zip"): $listed($(stat -c %s "$zip") bytes)"

# 4. Install, start, uninstall, all silent.
wine "$setup" /S || fail "the installer failed"
users=$prefix/drive_c/users/$(id -un)
installed=$users/AppData/Local/Programs/Parloven
installed_files=(Parloven.exe LICENSE.txt ReadMe.txt Uninstall.exe)
link="$users/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Parloven.lnk"
for f in "${installed_files[@]}"; do
  [ -f "$installed/$f" ] || fail "not installed: $installed/$f"
done
[ -f "$link" ] || fail "no Start menu entry: $link"
cmp -s "$installed/Parloven.exe" "$exe" || fail "the installed Parloven.exe is not the one built"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Parloven'
wine reg query "$key" /v UninstallString >/dev/null 2>&1 || fail "no uninstall entry $key"
ok "installed silently under $(basename "$(dirname "$installed")")/Parloven, Start menu entry and uninstall entry made"

started=$(wine "$probe" start 60000 "$(winpath "$installed/Parloven.exe")" | tr -d '\r') ||
  fail "the installed program showed no window, or did not end when closed: $started"
ok "the installed program started: $(echo $started)"

# The uninstaller hands over to a copy of itself in the temporary folder and
# ends at once; the copy removes the files.
wine "$installed/Uninstall.exe" /S || fail "the uninstaller failed"
for _ in $(seq 600); do
  [ -e "$installed/Uninstall.exe" ] || [ -e "$installed/Parloven.exe" ] || break
  sleep 0.1
done
for f in "${installed_files[@]}"; do
  [ ! -e "$installed/$f" ] || fail "left behind: $installed/$f"
done
[ ! -e "$link" ] || fail "the Start menu entry is left"
if wine reg query "$key" >/dev/null 2>&1; then fail "the uninstall entry is left"; fi
ok "uninstalled silently: every installed file, the Start menu entry and the uninstall entry removed"

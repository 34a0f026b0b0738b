#!/usr/bin/env bash
# Makes the Windows build's pictures in docs/pictures/ as a person sees the
# program: Parloven.exe started under Wine on a virtual screen (Xvfb) in a
# desktop window of Wine's own (so the windows have their frames), clicked
# with xdotool and photographed with ImageMagick's import:
#   windows-main.png         the main window over a sample folder
#   windows-multiline.png    multi-line mode
#   windows-help.png         the help window
#   windows-main-144dpi.png  the main window at 144 dots per inch
# Each picture is taken in a Wine prefix of its own under a temporary folder
# (Wine's X11 display driver, Wine's fonts, the density asked for).
#
# Usage: scripts/windows-pictures.sh [BUILD-FOLDER]   (default build-windows;
#        needs xvfb, xdotool, imagemagick and a built Parloven.exe)
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
build=${1:-build-windows}
exe=$repo/$build/Parloven.exe
[ -f "$exe" ] || { echo "windows-pictures.sh: no $exe; run scripts/build-windows.sh first" >&2; exit 1; }
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
out=$repo/docs/pictures

work=$(mktemp -d /tmp/parloven-pictures.XXXXXX)
# A screen of the pictures' own, whatever screen the user has.
. "$repo/scripts/wine-display.sh"
unset DISPLAY
start_xvfb 1024x768x24
cleanup() {
  WINEPREFIX=$work/prefix-96 "$wineserver" -k 2>/dev/null || true
  WINEPREFIX=$work/prefix-144 "$wineserver" -k 2>/dev/null || true
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
export WINEDEBUG=-all

# A sample folder: texts with Cyrillic names, and the settings the program
# starts with (Windows-1251 texts, as the program writes them).
sample=$work/Texts
mkdir -p "$sample/Archive" "$sample/Letters" "$work/program"
for name in notes.txt plan.txt readme.txt "Отчёт 2024.txt" "Письмо.txt"; do
  printf 'old text\r\n' > "$sample/$name"
done
cp "$exe" "$work/program/Parloven.exe"
sample_windows=$(winpath "$sample")
write_settings() {  # multi-line: 0 or 1
  {
    printf '[Option]\r\nDir=%s\r\nMask=*.txt\r\nCase=0\r\nMulti=%s\r\n' "$sample_windows" "$1"
    printf 'FinSinText=\xF1\xF2\xE0\xF0\xFB\xE9 \xF2\xE5\xEA\xF1\xF2\r\n'  # "старый текст"
    printf 'RepSinText=\xED\xEE\xE2\xFB\xE9 \xF2\xE5\xEA\xF1\xF2\r\n'    # "новый текст"
    printf 'PosSize=[60,40,660,440]\r\n'
    printf '[FinMulText]\r\nCount=2\r\nItem0=\xF1\xF2\xE0\xF0\xFB\xE9\r\nItem1=\xF2\xE5\xEA\xF1\xF2\r\n'
    printf '[RepMulText]\r\nCount=2\r\nItem0=\xED\xEE\xE2\xFB\xE9\r\nItem1=\xF2\xE5\xEA\xF1\xF2\r\n'
  } > "$work/program/Parloven.ini"
}

make_prefix() {  # folder dpi
  WINEPREFIX=$1 WINEDLLOVERRIDES="mscoree,mshtml=" "$wine" wineboot -i >/dev/null 2>&1
  cp -n /usr/share/wine/fonts/* "$1/drive_c/windows/Fonts/"
  WINEPREFIX=$1 "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$2" /f >/dev/null 2>&1
  WINEPREFIX=$1 "$wineserver" -w
}

# Starts the program in a Wine desktop window and waits for the main window.
start() {  # prefix
  (cd "$work/program" && WINEPREFIX=$1 "$wine" explorer /desktop=Parloven,1000x740 Parloven.exe >/dev/null 2>&1 &)
  for _ in $(seq 60); do
    xdotool search --name '^Parloven  ver 1.4$' >/dev/null 2>&1 && break
    sleep 1
  done
  sleep 2
}
stop() {  # prefix
  WINEPREFIX=$1 "$wineserver" -k 2>/dev/null || true
  sleep 1
}
shoot() {  # picture
  import -window root -crop 1000x740+0+0 +repage "$1"
  echo "windows-pictures.sh: $1"
}
click() {  # x y, on the Wine desktop window's screen
  xdotool mousemove "$1" "$2" click 1
  sleep 2
}

make_prefix "$work/prefix-96" 96
write_settings 0
start "$work/prefix-96"
shoot "$out/windows-main.png"
stop "$work/prefix-96"

write_settings 1
start "$work/prefix-96"
shoot "$out/windows-multiline.png"
# "Помощь": the window stands at 60, 40 (PosSize above); its client area
# starts 4 pixels in and 23 down, the button's middle 464, 348 into it.
click $((60 + 4 + 464)) $((40 + 23 + 348))
shoot "$out/windows-help.png"
stop "$work/prefix-96"

make_prefix "$work/prefix-144" 144
write_settings 0
start "$work/prefix-144"
shoot "$out/windows-main-144dpi.png"
stop "$work/prefix-144"

#!/usr/bin/env bash
# Makes winui/Parloven.ico, the Windows program's icon, from the program's
# SVG icon (packaging/org.parloven.Parloven.svg): one picture per size
# Windows asks for (16 to 256 pixels), drawn by rsvg-convert and put
# together by ImageMagick (BMP pictures, the 256-pixel one PNG). The icon is
# kept in the repository, so the build needs neither tool; run this again
# when the SVG changes, and commit the result.
#
# Usage: scripts/make-windows-icon.sh   (needs librsvg2-bin and imagemagick)
set -euo pipefail
cd "$(dirname "$0")/.."

svg=packaging/org.parloven.Parloven.svg
out=winui/Parloven.ico
# ImageMagick's own program: "convert" may be another program of that name.
magick=$(command -v convert-im6.q16 || command -v magick || command -v convert)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pictures=()
for size in 16 20 24 32 40 48 64 256; do
  rsvg-convert --width "$size" --height "$size" --format png --output "$work/$size.png" "$svg"
  pictures+=("$work/$size.png")
done
"$magick" "${pictures[@]}" "$out"
echo "make-windows-icon.sh: wrote $out ($(stat -c %s "$out") bytes)"

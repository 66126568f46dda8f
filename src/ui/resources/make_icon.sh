#!/usr/bin/env bash
# Regenerates vexa3.ico (16 to 256 px, 32-bit RGBA) from vexa3.svg. Needs librsvg2-bin and
# icoutils. The .ico is checked in so Windows builds need neither.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pngs=()
for size in 16 32 48 64 96 128 256; do
    rsvg-convert -w "$size" -h "$size" "$here/vexa3.svg" -o "$work/icon-$size.png"
    pngs+=("$work/icon-$size.png")
done
# 256 px stays PNG-compressed inside the .ico (the Vista+ convention); the rest are bitmaps.
icotool -c -o "$here/vexa3.ico" "${pngs[@]:0:6}" -r "${pngs[6]}"
icotool -l "$here/vexa3.ico"

#!/usr/bin/env bash
# Renders the program's icon, assets/icons/org.kelvox.Kelvox.svg, to the PNG
# sizes that desktops look for. Run by hand after the SVG changed; the build
# uses the committed PNGs. Needs rsvg-convert (Debian's librsvg2-bin).
set -euo pipefail
icons="$(cd "$(dirname "${BASH_SOURCE[0]}")/../assets/icons" && pwd)"
for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" "$icons/org.kelvox.Kelvox.svg" \
    -o "$icons/org.kelvox.Kelvox-$size.png"
done

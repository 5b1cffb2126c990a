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
# The Windows icon of the program and its Start-menu entry: the same PNGs in
# one .ico file (an icon directory whose images are PNG data, as Windows
# Vista and later read them).
python3 - "$icons" <<'PYTHON'
import struct, sys
folder = sys.argv[1]
sizes = [16, 24, 32, 48, 64, 128, 256]
images = [open(f"{folder}/org.kelvox.Kelvox-{s}.png", "rb").read() for s in sizes]
header = struct.pack("<HHH", 0, 1, len(images))
offset = len(header) + 16 * len(images)
directory = b""
for size, data in zip(sizes, images):
    side = size % 256  # 0 stands for 256 pixels
    directory += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
    offset += len(data)
with open(f"{folder}/org.kelvox.Kelvox.ico", "wb") as ico:
    ico.write(header + directory + b"".join(images))
PYTHON

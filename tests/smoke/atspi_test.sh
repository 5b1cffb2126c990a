#!/usr/bin/env bash
# Starts the real program on an X server with a session bus and the
# accessibility bus, as a desktop with a screen reader has them, and lets
# atspi_check.py read it through AT-SPI.
# Usage: atspi_test.sh <kelvox binary> [display size in percent]
set -euo pipefail
program="$1"
size="${2:-100}"
here="$(cd "$(dirname "$0")" && pwd)"

source "$here/accessibility_desktop.sh"
"$program" &
pid=$!
trap 'kill "$pid" "$launcher" 2>/dev/null || true' EXIT

# The distribution's Python, which has pyatspi, whatever python3 is first on the path.
timeout 60 /usr/bin/python3 "$here/atspi_check.py" "$size"

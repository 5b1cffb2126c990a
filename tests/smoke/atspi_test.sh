#!/usr/bin/env bash
# Starts the real program on an X server with a session bus and the
# accessibility bus, as a desktop with a screen reader has them, and lets
# atspi_check.py read it through AT-SPI.
# Usage: atspi_test.sh <kelvox binary>
set -euo pipefail
program="$1"
here="$(cd "$(dirname "$0")" && pwd)"

if [[ -z "${DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1600x900x24" "$0" "$@"
fi
if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]]; then
  exec dbus-run-session -- "$0" "$@"
fi
: "${XDG_CONFIG_HOME:?the test's settings must not be the user's}"
rm -rf "$XDG_CONFIG_HOME/Kelvox"

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
# Qt turns its AT-SPI bridge on when a screen reader is known to run; this
# says one does.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$program" &
pid=$!
trap 'kill "$pid" "$launcher" 2>/dev/null || true' EXIT

# The distribution's Python, which has pyatspi, whatever python3 is first on the path.
timeout 60 /usr/bin/python3 "$here/atspi_check.py"

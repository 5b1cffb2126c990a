#!/usr/bin/env bash
# Starts the real program on an X server, finds its main window, checks its
# size, saves a screenshot, then ends it through File > Exit as a user would.
# Usage: smoke_test.sh <kelvox binary> <screenshot file>
set -euo pipefail
program="$1"
screenshot="$2"

if [[ -z "${DISPLAY:-}" ]]; then
  exec "$(dirname "$0")/../x_server.sh" 1600x900x24 "$0" "$@"
fi

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=""
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name '^Bacteria growth$' 2>/dev/null | head -1 || true)
  [[ -n "$window" ]] && break
  sleep 0.1
done
[[ -n "$window" ]] || { echo "no window titled 'Bacteria growth'"; exit 1; }
sleep 0.5

width=$(xwininfo -id "$window" | awk '/Width:/ {print $2}')
height=$(xwininfo -id "$window" | awk '/Height:/ {print $2}')
echo "main window: ${width} x ${height}"
# The client area is 1517 x 750; the window adds its menu bar above it.
[[ "$width" -eq 1517 ]] || { echo "width $width, expected 1517"; exit 1; }
((height > 750 && height <= 800)) || { echo "height $height, expected 750 plus a menu bar"; exit 1; }

xwd -id "$window" -silent -out "$screenshot"
echo "screenshot: $screenshot"

# File > Exit: open the File menu, go up to its last item, confirm.
xdotool mousemove --window "$window" 15 10 click 1
sleep 0.5
xdotool key Up Return

for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "the program did not end after File > Exit"
  exit 1
fi
trap - EXIT
wait "$pid"
status=$?
echo "exit code: $status"
exit "$status"

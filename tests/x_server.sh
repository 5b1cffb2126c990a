#!/usr/bin/env bash
# Runs a command on an X server of its own. Xvfb picks a free display number
# itself (-displayfd) and reports it once it takes connections, so tests that
# start at the same moment never share a display, as two `xvfb-run -a` can
# when both find the same number free.
# Usage: x_server.sh <width>x<height>x<depth> <command> [argument]...
set -euo pipefail
screen="$1"
shift

number_file="$(mktemp)"
server=""
end_server() {
  [[ -n "$server" ]] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -f "$number_file"
}
trap end_server EXIT
Xvfb -displayfd 3 -nolisten tcp -screen 0 "$screen" 3>"$number_file" 2>/dev/null &
server=$!
# Bounded: a server that cannot start says so instead of hanging the test.
for _ in $(seq 300); do
  [[ -s "$number_file" ]] && break
  kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start"; exit 1; }
  sleep 0.1
done
number="$(tr -d '[:space:]' <"$number_file")"
[[ -n "$number" ]] || { echo "Xvfb reported no display within 30 s"; exit 1; }
DISPLAY=":$number" "$@"

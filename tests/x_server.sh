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
server_log="$(mktemp)"
server=""
end_server() {
  [[ -n "$server" ]] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -f "$number_file" "$server_log"
}
trap end_server EXIT
fail() { echo "$1"; cat "$server_log"; exit 1; }

Xvfb -displayfd 3 -nolisten tcp -screen 0 "$screen" 3>"$number_file" 2>"$server_log" &
server=$!
# Bounded: a server that cannot start says so, with its messages, instead of
# hanging the test.
for _ in $(seq 300); do
  [[ -s "$number_file" ]] && break
  kill -0 "$server" 2>/dev/null || fail "Xvfb did not start"
  sleep 0.1
done
number="$(tr -d '[:space:]' <"$number_file")"
[[ -n "$number" ]] || fail "Xvfb reported no display within 30 s"
# The server has its number; the command starts once it also answers.
for _ in $(seq 300); do
  DISPLAY=":$number" xwininfo -root >/dev/null 2>&1 && break
  kill -0 "$server" 2>/dev/null || fail "Xvfb on :$number ended"
  sleep 0.1
done
DISPLAY=":$number" xwininfo -root >/dev/null 2>&1 || fail "Xvfb on :$number does not answer"
DISPLAY=":$number" "$@"

#!/usr/bin/env bash
# Runs a command on an X server of its own, on a display number drawn at random
# well above the low numbers that desktops and other tools take. The X server
# claims its number with a lock file that holds its process id: when two tests
# draw the same number, the second server ends and its test draws again. Until
# the second one has ended, the first one answers on the shared number, so a
# server counts as started only once the lock names it.
# Usage: x_server.sh <width>x<height>x<depth> <command> [argument]...
# KELVOX_XVFB_OPTIONS, when set, adds options of the server (such as -br).
set -euo pipefail
screen="$1"
shift

server_log="$(mktemp)"
server=""
end_server() {
  [[ -n "$server" ]] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -f "$server_log"
}
trap end_server EXIT

# Whether the server started last owns its display and answers on it, within 30 s.
server_answers() {
  local owner
  for _ in $(seq 300); do
    kill -0 "$server" 2>/dev/null || return 1
    owner=$({ tr -d ' \n' <"/tmp/.X$number-lock"; } 2>/dev/null || true)
    if [[ "$owner" == "$server" ]] && DISPLAY=":$number" xwininfo -root >/dev/null 2>&1; then
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Bounded: a server that cannot start says so, with its messages.
for _ in $(seq 20); do
  number=$((200 + RANDOM % 3800))
  # -noreset: by default the server resets when its last client leaves, here
  # the probe below, and drops a client that connects during the reset.
  # shellcheck disable=SC2086 # the options are words of their own
  Xvfb ":$number" -nolisten tcp -noreset ${KELVOX_XVFB_OPTIONS:-} -screen 0 "$screen" \
    2>"$server_log" &
  server=$!
  if server_answers; then
    DISPLAY=":$number" "$@"
    exit
  fi
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  server=""
done
echo "no X server could be started"
cat "$server_log"
exit 1

#!/usr/bin/env bash
# A blind student's first lesson with Orca, Debian's screen reader: the real
# program and Orca on an X server with their own session bus and accessibility
# bus, Orca's speech written to its log instead of a speech server, and
# orca_student.py pressing the keys and checking what Orca said.
# Usage: orca_test.sh <kelvox binary> <display size: 100, 75, ...>
set -euo pipefail
program="$1"
size="$2"
here="$(cd "$(dirname "$0")" && pwd)"

# Skipped, with the reason, only where Orca cannot be had or cannot start
# (install-deps.sh test installs what it needs).
skip() { echo "SKIPPED: $1"; exit 77; }
launcher_program=/usr/libexec/at-spi-bus-launcher
[[ -x /usr/bin/orca ]] || skip "no /usr/bin/orca (package orca)"
[[ -x "$launcher_program" ]] || skip "no $launcher_program (package at-spi2-core)"
command -v dbus-run-session >/dev/null || skip "no dbus-run-session (package dbus)"
/usr/bin/python3 -c 'import orca.debug, pyatspi' 2>/dev/null || skip "Orca's Python modules do not load"

if [[ -z "${DISPLAY:-}" ]]; then
  exec "$here/../x_server.sh" 1600x900x24 "$0" "$@"
fi
if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]]; then
  exec dbus-run-session -- "$0" "$@"
fi
: "${XDG_CONFIG_HOME:?the test's settings must not be the user's}"
# A run of 6 hours ends within seconds.
rm -rf "$XDG_CONFIG_HOME/Kelvox"
mkdir -p "$XDG_CONFIG_HOME/Kelvox"
printf '[display]\nsize=%s\n[run]\nendAtHours=6\n' "$size" >"$XDG_CONFIG_HOME/Kelvox/kelvox.conf"
work="$(mktemp -d)"

launcher="" orca="" pid=""
end_all() {
  set +e
  [[ -n "$pid" ]] && kill "$pid" 2>/dev/null
  # Orca leads a process group of its own: it ends with all it started, and
  # is killed where it does not end at once.
  if [[ -n "$orca" ]]; then
    kill -- "-$orca" 2>/dev/null
    for _ in $(seq 20); do kill -0 "$orca" 2>/dev/null || break; sleep 0.1; done
    kill -9 -- "-$orca" 2>/dev/null
  fi
  [[ -n "$launcher" ]] && kill "$launcher" 2>/dev/null
  rm -rf "$work"
}
trap end_all EXIT

"$launcher_program" --launch-immediately &
launcher=$!
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  sleep 0.1
done

mkdir "$work/orca-settings"
setsid /usr/bin/python3 -u "$here/orca_speech_log.py" "$work/orca-settings" >"$work/orca.log" 2>&1 &
orca=$!
# Bounded: Orca that does not come up within 60 s cannot start here.
for _ in $(seq 600); do
  grep -q "SPEECH OUTPUT: 'Screen reader on" "$work/orca.log" && break
  kill -0 "$orca" 2>/dev/null || break
  sleep 0.1
done
if ! grep -q "SPEECH OUTPUT: 'Screen reader on" "$work/orca.log"; then
  tail -n 20 "$work/orca.log"
  skip "Orca did not start"
fi

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$program" &
pid=$!
status=0
timeout 300 /usr/bin/python3 "$here/orca_student.py" "$work/orca.log" "$PWD/help2.txt" \
  "$PWD/samples/Zymomonas_mobilis_glucose.txt" || status=$?
if ((status != 0)); then
  echo "== what Orca said"
  grep -o "SPEECH OUTPUT: .*" "$work/orca.log" | tail -n 80
fi
exit "$status"

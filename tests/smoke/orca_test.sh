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

[[ -x /usr/bin/orca ]] || { echo "SKIPPED: no /usr/bin/orca (package orca)"; exit 77; }
/usr/bin/python3 -c 'import orca.debug' 2>/dev/null || { echo "SKIPPED: Orca's Python modules do not load"; exit 77; }
source "$here/accessibility_desktop.sh"
# A run of 6 hours ends within seconds.
printf '[run]\nendAtHours=6\n' >>"$XDG_CONFIG_HOME/Kelvox/kelvox.conf"
work="$(mktemp -d)"

orca="" pid=""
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
  kill "$launcher" 2>/dev/null
  rm -rf "$work"
}
trap end_all EXIT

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
  echo "SKIPPED: Orca did not start"
  exit 77
fi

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

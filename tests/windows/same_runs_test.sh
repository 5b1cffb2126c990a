#!/usr/bin/env bash
# The Windows program under wine shows the read-outs of the Linux program:
# both play the same runs through their windows (play_runs.sh), each with
# settings of its own and the decimal point of English (United States), and
# their read-outs must agree line by line. The Linux ones are first checked to
# be read-outs at all: the hours of the runs' ends and biomass texts in g/l.
# Usage: same_runs_test.sh <Linux program> <output folder> <wine runner...> <program.exe>
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
linux="$1"
out="$2"
shift 2
wine=("${@:1:$#-1}")
program="${*: -1}"
rm -rf "$out"
mkdir -p "$out"

echo "== the Linux program"
LC_ALL=C.UTF-8 XDG_CONFIG_HOME="$out/linux-settings" \
  "$here/play_runs.sh" "$out/linux.txt" "$out/linux" "$linux"
awk -F'|' -v expected="3 h,20 h,43 h" '
  BEGIN { n = split(expected, hours, ",") }
  { if ($1 != hours[NR] || $2 !~ /^[0-9]+\.[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9] g\/l$/) { print "not a read-out row: " $0; bad = 1 } }
  END { if (NR != n) { print NR " rows, expected " n; bad = 1 } exit bad }' "$out/linux.txt"

echo "== the Windows program"
# The program's settings live in the wine prefix's registry: none at the start.
LANG=C "${wine[@]}" reg delete 'HKCU\Software\Kelvox' /f >/dev/null 2>&1 || true
LANG=C "$here/play_runs.sh" "$out/windows.txt" "$out/windows" "${wine[@]}" "$program"

if ! diff -u "$out/linux.txt" "$out/windows.txt"; then
  echo "the Windows read-outs differ from the Linux ones"
  exit 1
fi
echo "the same read-outs"

#!/usr/bin/env bash
# kelvox --version and --help answer on standard output and exit 0 without any
# display: started the program's usual way, Qt would abort without one.
# Usage: information_options_test.sh <program> <version>
set -euo pipefail
program="$1"
version="$2"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

output="$("$program" --version)"
[[ "$output" == "kelvox $version" ]] || { echo "--version printed: $output"; exit 1; }
output="$("$program" --help)"
for expected in "Usage: " "--help" "--version"; do
  [[ "$output" == *"$expected"* ]] || { echo "--help lacks $expected:"; echo "$output"; exit 1; }
done
echo "--version and --help answered without a display"

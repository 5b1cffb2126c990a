#!/bin/sh
# Compares the printouts of the builds for several targets byte for byte:
#   compare_printouts.sh FIRST OTHER...
# Shows the first lines that differ and fails on any difference. A printout
# that is missing (its build tree was not built) skips the comparison, with
# exit status 77.
set -u
first=$1
shift
for file in "$first" "$@"; do
  if [ ! -f "$file" ]; then
    echo "no printout $file: its build tree was not built and tested"
    exit 77
  fi
done
status=0
for other in "$@"; do
  if ! cmp -s "$first" "$other"; then
    echo "$other differs from $first:"
    diff "$first" "$other" | head -n 20
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "$# printouts equal to $first ($(wc -l <"$first") lines)"
exit "$status"

#!/bin/sh
# Fails when a translation is not complete: an entry unfinished, vanished or
# obsolete, or a text of the sources that the translation does not have yet.
# Usage: translations_complete_test.sh <lupdate> <list of sources> <ts file>...
set -eu
lupdate="$1"
sources="$2"
shift 2
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$@"; do
  name="$(basename "$ts")"
  if grep -n 'type="unfinished"\|type="vanished"\|type="obsolete"' "$ts"; then
    echo "$name: the entries above are not finished"
    status=1
  fi
  # lupdate on a copy adds what the sources have and the file lacks.
  cp "$ts" "$work/$name"
  "$lupdate" -silent -no-obsolete -locations none -tr-function-alias translate+=Translated "@$sources" -ts "$work/$name"
  if ! diff -u "$ts" "$work/$name"; then
    echo "$name: not up to date with the sources (cmake --build build --target update_translations)"
    status=1
  fi
done
exit "$status"

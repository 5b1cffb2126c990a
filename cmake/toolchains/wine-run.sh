#!/bin/sh
# Runs a Windows program under Wine in the given prefix:
#   wine-run.sh WINE64 PREFIX PROGRAM [ARGUMENTS...]
# The first call creates the prefix, quietly and without asking for the Mono
# and Gecko add-ons (no window, no download); a lock keeps programs started at
# the same time from creating it twice. Wine's own messages are off, so the
# output is the program's.
set -eu
wine64=$1
prefix=$2
shift 2
export WINEPREFIX="$prefix" WINEDEBUG=-all
if [ ! -f "$prefix/system.reg" ]; then
  mkdir -p "$(dirname "$prefix")"
  (
    flock 9
    if [ ! -f "$prefix/system.reg" ]; then
      WINEDLLOVERRIDES="mscoree,mshtml=" "$wine64" wineboot --init >/dev/null 2>&1
      "$(dirname "$wine64")/wineserver" --wait
    fi
  ) 9>"$prefix.lock"
fi
exec "$wine64" "$@"

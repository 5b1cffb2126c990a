#!/usr/bin/env bash
# Runs a Windows program under wine, in a wine prefix of its own (never the
# user's), with the given folders on the DLL search path. The first run
# creates the prefix; runs that start meanwhile wait for it.
# Usage: wine_run.sh <wine prefix> <DLL folders, colon-separated, or ""> <program.exe> [argument]...
set -euo pipefail
export WINEPREFIX="$1"
dll_folders="$2"
shift 2

# wine64 is in /usr/lib/wine when Debian's wine64 package comes without the
# wine wrapper.
wine="$(command -v wine64 || echo /usr/lib/wine/wine64)"
wineserver="$(command -v wineserver || echo /usr/lib/wine/wineserver)"
export WINEDEBUG=-all
# Unix folders are drive Z: for wine. Without folders a program finds only
# the DLLs beside it and the system's, as on a Windows computer.
if [[ -n "$dll_folders" ]]; then
  IFS=: read -ra folders <<<"$dll_folders"
  WINEPATH="$(printf 'Z:%s;' "${folders[@]}")"
  export WINEPATH="${WINEPATH%;}"
fi
# No menu entries, file associations nor a Mono or Gecko installer prompt for
# the test prefix.
export WINEDLLOVERRIDES="winemenubuilder.exe,mscoree,mshtml=d"

mkdir -p "$(dirname "$WINEPREFIX")"
(
  flock 9
  if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
    "$wine" wineboot --init >/dev/null 2>&1
    "$wineserver" --wait
  fi
) 9>"$WINEPREFIX.lock"
exec "$wine" "$@"

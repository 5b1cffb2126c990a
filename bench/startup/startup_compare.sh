#!/usr/bin/env bash
# Start-up of the real program against the floor of a Qt program: builds a bare
# main window of the same size with one label, then starts the two in turn on
# one X server, each as a whole process, and prints each one's medians: the
# time until its window is mapped, until it is painted, and its peak memory.
# Alternating shares out whatever else the machine is doing between the two.
# Usage: bench/startup/startup_compare.sh <kelvox binary> [rounds, default 15]
#        [other binary to compare, e.g. an older build]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
kelvox="$(realpath "$1")"
rounds="${2:-15}"
other="${3:+$(realpath "$3")}"

# A server of its own, whatever display there is, with a black root window
# (-br), so that an unpainted window reads black.
if [[ -z "${KELVOX_STARTUP_SERVER:-}" ]]; then
  KELVOX_STARTUP_SERVER=1 KELVOX_XVFB_OPTIONS=-br exec "$root/tests/x_server.sh" 1920x1080x24 \
    "$0" "$@"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
g++ -O2 -o "$work/map_timer" "$here/map_timer.cpp" -lxcb
g++ -O2 -fPIC -o "$work/bare_window" "$here/bare_window.cpp" $(pkg-config --cflags --libs Qt6Widgets)
mkdir -m 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/settings" XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C.UTF-8

names=(bare kelvox)
programs=("$work/bare_window" "$kelvox")
if [[ -n "$other" ]]; then
  names+=(other)
  programs+=("$other")
fi
cd "$root"
# One round unmeasured: the first start reads the fonts and libraries from disk.
for program in "${programs[@]}"; do "$work/map_timer" 300 "$program" >/dev/null; done
for round in $(seq "$rounds"); do
  for i in "${!programs[@]}"; do
    "$work/map_timer" 300 "${programs[$i]}" >>"$work/${names[$i]}.txt"
  done
done

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
printf '%-8s %12s %12s %12s   (medians of %d alternated starts)\n' "" "mapped ms" "painted ms" "peak MiB" "$rounds"
for name in "${names[@]}"; do
  file="$work/$name.txt"
  mapped=$(cut -d' ' -f1 "$file" | median)
  painted=$(cut -d' ' -f2 "$file" | median)
  peak=$(cut -d' ' -f3 "$file" | median)
  printf '%-8s %12s %12s %12.1f   mapped %s..%s ms\n' "$name" "$mapped" "$painted" \
    "$(echo "$peak / 1024" | bc -l)" "$(cut -d' ' -f1 "$file" | sort -n | head -1)" \
    "$(cut -d' ' -f1 "$file" | sort -n | tail -1)"
done

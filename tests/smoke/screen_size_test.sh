#!/usr/bin/env bash
# Starts the real program on an X server with a screen of the given size and a
# Display size setting, checks where its main window lies and that a click on
# the scaled Samples button reaches it, then ends it with Ctrl+Q.
# Usage: screen_size_test.sh <kelvox binary> <width>x<height> <setting> <expect>
#   setting: a Display size name as the settings file keeps it ("" for none)
#   expect:  "designed" (1517 x 750 client area at -3, 5), "inside" (smaller
#            than designed and wholly on the screen) or a percent such as 75
set -euo pipefail
program="$1"
screen="$2"
setting="$3"
expect="$4"

if [[ -z "${DISPLAY:-}" ]]; then
  exec "$(dirname "$0")/../x_server.sh" "${screen}x24" "$0" "$@"
fi
: "${XDG_CONFIG_HOME:?the test's settings must not be the user's}"
screen_width=${screen%x*}
screen_height=${screen#*x}

rm -rf "$XDG_CONFIG_HOME/Kelvox"
if [[ -n "$setting" ]]; then
  mkdir -p "$XDG_CONFIG_HOME/Kelvox"
  printf '[display]\nsize=%s\n' "$setting" >"$XDG_CONFIG_HOME/Kelvox/kelvox.conf"
fi

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=""
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name '^Bacteria growth$' 2>/dev/null | head -1 || true)
  [[ -n "$window" ]] && break
  sleep 0.1
done
[[ -n "$window" ]] || { echo "no window titled 'Bacteria growth'"; exit 1; }
sleep 0.5

info=$(xwininfo -id "$window")
x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
width=$(awk '/Width:/ {print $2}' <<<"$info")
height=$(awk '/Height:/ {print $2}' <<<"$info")
echo "screen ${screen}, setting '${setting}': main window ${width} x ${height} at ${x}, ${y}"

fail() { echo "$1"; exit 1; }
case "$expect" in
  designed)
    [[ "$width" -eq 1517 ]] || fail "width $width, expected the designed 1517"
    ((height > 750 && height <= 800)) || fail "height $height, expected 750 plus a menu bar"
    [[ "$x,$y" == "-3,5" ]] || fail "placed at $x, $y, expected the designed -3, 5"
    ;;
  inside)
    ((width < 1517 && height < 750)) || fail "not scaled down: $width x $height"
    ((x >= 0 && y >= 0 && x + width <= screen_width && y + height <= screen_height)) ||
      fail "not wholly on the ${screen} screen"
    ;;
  *)
    expected_width=$(((1517 * expect + 50) / 100))
    ((width >= expected_width - 1 && width <= expected_width + 1)) ||
      fail "width $width, expected about $expected_width at ${expect} %"
    ;;
esac

# The Samples button, designed at 1280, 672 in the client area below the menu
# bar, lies at the same share of the scaled window.
menu_height=$((height - width * 750 / 1517))
click_x=$(((1280 + 47) * width / 1517))
click_y=$((menu_height + (672 + 15) * width / 1517))
xdotool mousemove --window "$window" "$click_x" "$click_y" click 1
dialog=""
for _ in $(seq 50); do
  dialog=$(xdotool search --onlyvisible --name '^Open samples file$' 2>/dev/null | head -1 || true)
  [[ -n "$dialog" ]] && break
  sleep 0.1
done
[[ -n "$dialog" ]] || fail "a click at $click_x, $click_y did not reach the Samples button"
# On a loaded machine, or in a sanitizer build, the dialog may not have the
# keyboard yet when it shows: Escape goes to it once it has, again until it
# closes, so that Ctrl+Q then reaches the main window.
dialog_open() { [[ -n "$(xdotool search --onlyvisible --name '^Open samples file$' 2>/dev/null)" ]]; }
for _ in $(seq 10); do
  xdotool windowfocus --sync "$dialog" 2>/dev/null || true
  xdotool key Escape
  for _ in $(seq 20); do
    dialog_open || break
    sleep 0.1
  done
  dialog_open || break
done
dialog_open && fail "Escape did not close the Samples dialog"

xdotool windowfocus --sync "$window"
xdotool key ctrl+q
# A sanitizer build takes its time to end.
for _ in $(seq 300); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end on Ctrl+Q"
trap - EXIT
wait "$pid"

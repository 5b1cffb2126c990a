#!/usr/bin/env bash
# Uses a Kelvox program on an X server as a teacher would, with its own
# windows only: sets a short simulation interval (Settings > Simulation time
# interval > Custom...), then plays the default culture to its end, cut at a
# few hours (Settings > End the run at...) and at its designed end, writing
# the four read-outs of each last frame to <read-outs>, copied out of the
# read-out fields through their context menus (Select All, Copy). Then it
# opens Graph and both help texts, and ends the program through File > Exit.
# Usage: play_runs.sh <read-outs> <screenshots> <program> [argument]...
set -euo pipefail
readouts="$1"
shots="$2"
shift 2

if [[ -z "${DISPLAY:-}" ]]; then
  exec "$(dirname "$0")/../x_server.sh" 1600x900x24 "$0" "$readouts" "$shots" "$@"
fi

"$@" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

# A failure says what was missing and leaves a picture of the screen.
fail() {
  echo "$1"
  xwd -root -silent -out "$shots-failure.xwd"
  exit 1
}
source "$(dirname "$0")/../wait_for.sh"
windows() { xdotool search --onlyvisible --name '^Bacteria growth$' 2>/dev/null || true; }
window_count() { windows | wc -l; }
main_window_shown() { (($(window_count) >= 1)); }
# An input box is the only window of another caption.
input_box() { xdotool search --onlyvisible --name '^(Simulation time interval|End the run at)$' 2>/dev/null | head -1; }
input_box_shown() { [[ -n "$(input_box)" ]]; }

# A start under wine can take a while on a loaded machine.
wait_for 600 main_window_shown || fail "no main window"
window="$(windows | head -1)"
sleep 1
# The menu bar lies above the designed client area of 750 pixels.
height=$(xwininfo -id "$window" | awk '/Height:/ {print $2}')
menu_bar=$((height - 750))
echo "main window: menu bar of $menu_bar pixels"
((menu_bar > 0 && menu_bar < 50)) || fail "unexpected window height $height"

# Opens the menu bar's first menu with a click, moves <right> menus on, then
# presses the given keys. A menu reached by the arrow keys opens with its
# first item chosen.
menu() {
  local right="$1"
  shift
  xdotool mousemove --window "$window" 15 $((menu_bar / 2)) click 1
  sleep 0.5
  for _ in $(seq "$right"); do xdotool key Right; sleep 0.3; done
  for key in "$@"; do xdotool key "$key"; sleep 0.2; done
}
# Answers an input box with a text. The submenu that opened it has its
# caption and must have closed first.
answer() {
  sleep 0.5
  wait_for 100 input_box_shown || fail "no input box"
  sleep 0.3
  xdotool key ctrl+a
  if [[ -n "$1" ]]; then
    xdotool type --delay 20 "$1"
  else
    xdotool key BackSpace
  fi
  xdotool key Return
  wait_for 100 eval '! input_box_shown' || fail "the input box did not close"
}
click() { xdotool mousemove --window "$window" "$1" $(($2 + menu_bar)) click 1; }

# The text of a read-out field whose middle is at x, y of the client area:
# Select All and Copy from its context menu, read from the clipboard, which
# is emptied first, so that an empty field gives an empty text. In an empty
# field both items are disabled, and a disabled item chosen leaves the menu
# open: Escape closes it.
readout() {
  # xclip stays behind to serve the empty text: it must not hold our output.
  xclip -selection clipboard -i /dev/null >/dev/null 2>&1
  xdotool mousemove --window "$window" "$1" $(($2 + menu_bar)) click 3
  sleep 0.4
  xdotool key Up Return Escape
  sleep 0.3
  xdotool mousemove --window "$window" "$1" $(($2 + menu_bar)) click 3
  sleep 0.4
  xdotool key Down Return Escape
  sleep 0.3
  xclip -selection clipboard -o 2>/dev/null || true
}
readouts_row() {
  printf '%s|%s|%s|%s\n' "$(readout 114 30)" "$(readout 394 30)" "$(readout 680 30)" \
    "$(readout 954 30)"
}

# Settings > Simulation time interval > Custom...: a tenth of a second an hour.
menu 1 Down Right Down Return
answer 0.1

: >"$readouts"
# Each run: Settings > End the run at..., New, Start, and the read-outs once
# the time shows the run's last hour (the designed run ends at 43 h).
for run in 3:3 20:20 :43; do
  menu 1 Down Down Down Down Return
  answer "${run%:*}"
  menu 0 Down Return
  sleep 0.5
  click 1457 725
  for _ in $(seq 30); do
    sleep 1
    [[ "$(readout 114 30)" == "${run#*:} h" ]] && break
  done
  readouts_row >>"$readouts"
done
echo "read-outs:"
cat "$readouts"
xwd -id "$window" -silent -out "$shots-run.xwd"

# Graph: a second window of the caption.
click 1327 725
wait_for 100 eval '(($(window_count) == 2))' || fail "Graph: no graph window"
graph="$(windows | grep -vx "$window" | head -1)"
xwd -id "$graph" -silent -out "$shots-graph.xwd"
# Help > Bacteria growth, then Help > Program help: the help window, a third,
# closed in between with its Close button, must show another text.
help_text() {
  menu 2 "$@"
  wait_for 100 eval '(($(window_count) == 3))' || fail "Help: no help window"
  help="$(windows | grep -vx -e "$window" -e "$graph" | head -1)"
  sleep 1
}
help_text Return
xwd -id "$help" -silent -out "$shots-help1.xwd"
xdotool mousemove --window "$help" 935 559 click 1
wait_for 50 eval '(($(window_count) == 2))' || fail "the help window did not close"
help_text Down Return
xwd -id "$help" -silent -out "$shots-help2.xwd"
cmp -s "$shots-help1.xwd" "$shots-help2.xwd" && fail "Help > Program help: the help window shows the same"
echo "graph and both help texts shown"

# File > Exit: the File menu's last item.
menu 0 Up Return
wait_for 100 eval '! kill -0 "$pid" 2>/dev/null' || fail "the program did not end after File > Exit"
trap - EXIT
wait "$pid"

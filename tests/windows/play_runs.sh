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

workdir="$(mktemp -d)"
"$@" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$workdir"' EXIT

wait_for() {  # wait_for <tries of 0.1 s> <command...>: until the command succeeds
  local tries="$1"
  shift
  for _ in $(seq "$tries"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
windows() { xdotool search --onlyvisible --name '^Bacteria growth$' 2>/dev/null || true; }
window_count() { windows | wc -l; }
main_window_shown() { (($(window_count) >= 1)); }
# An input box is the only window of another caption.
input_box() { xdotool search --onlyvisible --name '^(Simulation time interval|End the run at)$' 2>/dev/null | head -1; }
input_box_shown() { [[ -n "$(input_box)" ]]; }

# A start under wine can take a while on a loaded machine.
wait_for 600 main_window_shown || { echo "no main window"; exit 1; }
window="$(windows | head -1)"
sleep 1
# The menu bar lies above the designed client area of 750 pixels.
height=$(xwininfo -id "$window" | awk '/Height:/ {print $2}')
menu_bar=$((height - 750))
echo "main window: menu bar of $menu_bar pixels"
((menu_bar > 0 && menu_bar < 50)) || { echo "unexpected window height $height"; exit 1; }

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
# Answers an input box with a text.
answer() {
  wait_for 100 input_box_shown || { echo "no input box"; exit 1; }
  local box
  box="$(input_box)"
  sleep 0.3
  xdotool key --window "$box" ctrl+a
  [[ -n "$1" ]] && xdotool type --window "$box" --delay 20 "$1"
  [[ -z "$1" ]] && xdotool key --window "$box" BackSpace
  xdotool key --window "$box" Return
  wait_for 100 eval '! input_box_shown' || { echo "the input box did not close"; exit 1; }
}
click() { xdotool mousemove --window "$window" "$1" $(($2 + menu_bar)) click 1; }

# The text of a read-out field whose middle is at x, y of the client area:
# Select All and Copy from its context menu, read from the clipboard, which
# is emptied first, so that an empty field gives an empty text.
readout() {
  xclip -selection clipboard -i /dev/null
  xdotool mousemove --window "$window" "$1" $(($2 + menu_bar)) click 3
  sleep 0.4
  xdotool key Up Return
  sleep 0.3
  xdotool mousemove --window "$window" "$1" $(($2 + menu_bar)) click 3
  sleep 0.4
  xdotool key Down Return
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
# Each run: Settings > End the run at..., New, Start; the run of 43 hours and
# 0.1 s an hour is over within 5 s.
for end in 3 20 ""; do
  menu 1 Down Down Down Down Return
  answer "$end"
  menu 0 Return
  sleep 0.5
  click 1457 725
  sleep 8
  readouts_row >>"$readouts"
done
echo "read-outs:"
cat "$readouts"
xwd -id "$window" -silent -out "$shots-run.xwd"

# Graph: a second window of the caption.
click 1327 725
wait_for 100 eval '(($(window_count) == 2))' || { echo "Graph: no graph window"; exit 1; }
xwd -id "$(windows | grep -vx "$window" | head -1)" -silent -out "$shots-graph.xwd"
# Help > Bacteria growth and Help > Program help: the help window, a third.
for item in 1 2; do
  downs=$((item - 1))
  keys=()
  for _ in $(seq "$downs"); do keys+=(Down); done
  menu 2 "${keys[@]}" Return
  wait_for 50 eval '(($(window_count) == 3))' || { echo "Help item $item: no help window"; exit 1; }
  sleep 0.5
done
echo "graph and both help texts shown"

# File > Exit: the File menu's last item.
menu 0 Up Return
wait_for 100 eval '! kill -0 "$pid" 2>/dev/null' || { echo "the program did not end after File > Exit"; exit 1; }
trap 'rm -rf "$workdir"' EXIT
wait "$pid"

#!/usr/bin/env bash
# Starts a Kelvox program in an empty working directory on an X server and
# uses it as a user would: Help > Bacteria growth, Help > Program help and
# File > Reset, then Samples with the bare name of one sample typed into the
# open-file dialog. With "works", each must show its result and no error box,
# and the dialog, opened in the installed samples folder, must take the name;
# with "fails" (a program without its data), the first help command and Reset
# must each show the error box, and the dialog must refuse the name, which is
# in none of its folders. Screenshots go to <shots>-<step>.xwd.
# Usage: try_program.sh <program> works|fails <shots>
set -euo pipefail
program="$1"
expect="$2"
shots="$3"

if [[ -z "${DISPLAY:-}" ]]; then
  exec "$(dirname "$0")/../x_server.sh" 1600x900x24 "$0" "$@"
fi

workdir="$(mktemp -d)"
cd "$workdir"
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$workdir"' EXIT

source "$(dirname "$0")/../wait_for.sh"
main_window() { xdotool search --onlyvisible --name '^Bacteria growth$' 2>/dev/null | head -1; }
main_window_shown() { [[ -n "$(main_window)" ]]; }
# The help window has the main window's caption: two such windows mean it is open.
help_shown() { (($(xdotool search --onlyvisible --name '^Bacteria growth$' 2>/dev/null | wc -l) == 2)); }
# The error box has the program's name as its caption.
error_box_shown() { xdotool search --onlyvisible --name '^kelvox$' >/dev/null 2>&1; }
# One window's picture: Xvfb leaves a second top-level window black in a picture of the root.
screenshot() { xwd -id "$2" -silent -out "$shots-$1.xwd"; }
help_window() { xdotool search --onlyvisible --name '^Bacteria growth$' 2>/dev/null | grep -vx "$window" | head -1; }
error_box() { xdotool search --onlyvisible --name '^kelvox$' 2>/dev/null | head -1; }
samples_dialog_shown() { xdotool search --onlyvisible --name '^Open samples file$' >/dev/null 2>&1; }
samples_dialog() { xdotool search --onlyvisible --name '^Open samples file$' 2>/dev/null | head -1; }

wait_for 100 main_window_shown || { echo "no main window"; exit 1; }
window="$(main_window)"
width="$(xdotool getwindowgeometry --shell "$window" | grep '^WIDTH=')"
sleep 0.5

# Wine may give a shown window a new X window of its own: the main window is
# then found again, by its caption and width, as long as the program runs.
find_main_window_again() {
  xdotool getwindowname "$window" >/dev/null 2>&1 && return
  kill -0 "$pid" 2>/dev/null || { echo "the program ended"; exit 1; }
  local candidate
  for candidate in $(xdotool search --onlyvisible --name '^Bacteria growth$' 2>/dev/null); do
    if [[ "$(xdotool getwindowgeometry --shell "$candidate" | grep '^WIDTH=')" == "$width" ]]; then
      window="$candidate"
      return
    fi
  done
  echo "the main window has gone"
  exit 1
}

# Opens the menu bar's first menu with a click, moves <right> menus on and
# picks the menu's item number <item>. A menu reached by the arrow keys opens
# with its first item chosen; one opened by a click with none. The pauses are
# long enough for wine on a busy two-core machine: keys sent before its menu
# has opened go to the window below.
menu_item() {
  local downs=$(($1 > 0 ? $2 - 1 : $2))
  find_main_window_again
  xdotool mousemove --window "$window" 15 10 click 1
  sleep 1
  for _ in $(seq "$1"); do xdotool key Right; sleep 0.5; done
  for _ in $(seq "$downs"); do xdotool key Down; done
  xdotool key Return
}

# Clicks the Samples button (x 1280..1374, y 672..703 below the menu bar) and,
# once the open-file dialog shows, types the name of a sample without a folder.
choose_sample_by_name() {
  find_main_window_again
  xdotool mousemove --window "$window" 1327 708 click 1
  wait_for 50 samples_dialog_shown || { echo "Samples: no open-file dialog"; exit 1; }
  sleep 0.5
  xdotool type --delay 10 Zymomonas_mobilis_glucose.txt
  xdotool key Return
  sleep 1
}

if [[ "$expect" == fails ]]; then
  menu_item 2 1
  wait_for 30 error_box_shown || { echo "no error box for a missing help text"; exit 1; }
  screenshot help-error "$(error_box)"
  xdotool key Return
  wait_for 30 eval '! error_box_shown' || { echo "the error box did not close"; exit 1; }
  menu_item 0 2
  wait_for 30 error_box_shown || { echo "no error box for a missing default sample"; exit 1; }
  screenshot reset-error "$(error_box)"
  xdotool key Return
  wait_for 30 eval '! error_box_shown' || { echo "the error box did not close"; exit 1; }
  choose_sample_by_name
  samples_dialog_shown || { echo "Samples: a sample found without its data"; exit 1; }
  screenshot samples-refused "$(samples_dialog)"
  echo "error boxes shown and no sample found without data, as they must"
  exit 0
fi

for item in 1 2; do
  menu_item 2 "$item"
  wait_for 30 help_shown || { echo "Help item $item: no help window"; exit 1; }
  sleep 0.3
  ! error_box_shown || { echo "Help item $item: error box"; exit 1; }
  screenshot "help$item" "$(help_window)"
done
echo "both help texts shown"

menu_item 0 2
sleep 1
find_main_window_again
screenshot reset "$window"
! error_box_shown || { echo "Reset: error box"; exit 1; }
echo "Reset without an error box"

choose_sample_by_name
# The dialog of Windows (under wine) takes a moment longer to close.
wait_for 50 eval '! samples_dialog_shown' || { echo "Samples: the dialog did not open the installed samples"; exit 1; }
! error_box_shown || { echo "Samples: error box"; exit 1; }
screenshot samples "$window"
echo "Samples opened the installed samples folder"

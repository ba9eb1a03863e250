#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays one game of the real program in a real X server, as a person would:
# start, uncover cells, hit a mine, close the message, start again. Every
# check reads pixels of a screenshot.
set -euo pipefail

exe=$1
work=$(mktemp -d)
pids=()
here=$(dirname "$0")
. "$here/../support/display_session.sh"
. "$here/game_window.sh"
cleanup() {
  stop_all
  rm -rf "$work"
}
trap cleanup EXIT

start_xvfb
unset QT_QPA_PLATFORM

# The screen before the window, for the first shot to differ from.
import -window root "$work/shot.ppm"

"$exe" 2>"$work/divlan.log" &
pids+=($!)
window=$(timeout "$deadline_seconds" xdotool search --sync --onlyvisible --name 'Дивлан' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
# No manager moves the window: where it was mapped it stays.
origin_x=$X
origin_y=$Y
client_origin() { :; }

# Each shot waits until the screen differs from the last one and then holds
# still over three screenshots, so that it shows the whole effect of the
# step before; a step that changes nothing fails at the deadline.
# Screenshots are compared as PPM, which holds the pixels and nothing else.
# E2E_KEEP_DIR, when set, keeps every screenshot there for a person to see.
shots=0
# Takes a screenshot; true when it differs from the last shot.
snap_differs() {
  import -window root "$work/next.ppm"
  ! cmp -s "$work/next.ppm" "$work/shot.ppm"
}
shot() {
  if ! eventually snap_differs; then
    failures=$((failures + 1))
    echo "FAILED: the screen did not change after step $((shots + 1))"
  fi
  mv "$work/next.ppm" "$work/shot.ppm"
  local still=0 until=$((SECONDS + deadline_seconds))
  while [ "$still" -lt 2 ] && [ "$SECONDS" -lt "$until" ]; do
    sleep 0.05
    if snap_differs; then
      still=0
      mv "$work/next.ppm" "$work/shot.ppm"
    else
      still=$((still + 1))
    fi
  done
  shots=$((shots + 1))
  if [ -n "${E2E_KEEP_DIR:-}" ]; then
    convert "$work/shot.ppm" "$E2E_KEEP_DIR/step-$shots.png"
  fi
}

# Pixels of a w x h area at client position (x, y) of the last shot whose
# colour is near the given one.
shot_colour() {
  local x=$1 y=$2 w=$3 h=$4 colour=$5 fuzz=${6:-12%}
  convert "$work/shot.ppm" -crop "${w}x${h}+$((origin_x + x))+$((origin_y + y))" +repage \
    -fuzz "$fuzz" -fill black +opaque "$colour" -fill white -opaque "$colour" \
    -format '%[fx:round(mean*w*h)]' info:
}
# A covered cell shows a button's outline, in the colour of the style the
# program runs with; it is read off the first covered cell.
outline=
pixel() {
  convert "$work/shot.ppm" -crop "1x1+$((origin_x + $1))+$((origin_y + $2))" +repage \
    -format '#%[hex:p{0,0}]' info:
}
count_dark() { shot_colour "$1" "$2" "$3" "$4" "$outline" 4%; }
click_cell() { click_client "$(cell_x "$1")" "$(cell_y "$2")"; }
at_least() { [ "$1" -ge "$2" ]; }
at_most() { [ "$1" -le "$2" ]; }

shot
check "empty board shows its checkerboard" \
  at_least "$(shot_colour "$(cell_left 0)" "$(cell_top 0)" 20 20 '#f0f0f0')" 400

click_client "$start_x" "$start_y"
shot
outline=$(pixel "$(cell_x 0)" "$(cell_top 0)")
check "a cell button's outline stands out from the board" \
  test "$outline" != "$(pixel "$(cell_x 0)" "$(($(cell_top 0) - 10))")"
check "start covers every cell with a button" \
  at_least "$(count_dark "$(cell_left 9)" "$(cell_top 9)" 20 20)" 10

# The first board of a run with 10, 10 and 25: (0, 0) is empty, (4, 0) has
# one neighbouring mine and (1, 9) is a mine, low enough on the screen to
# stay clear of the message box.
click_cell 0 0
shot
check "an empty cell is uncovered alone" \
  at_least "$(shot_colour "$(cell_left 0)" "$(cell_top 0)" 20 20 '#f0f0f0')" 400
check "its neighbour stays covered" \
  at_least "$(count_dark "$(cell_left 1)" "$(cell_top 1)" 20 20)" 10

click_cell 4 0
shot
check "a count is shown in blue" \
  at_least "$(shot_colour "$(cell_left 4)" "$(cell_top 0)" 20 20 '#0000ff')" 5

click_cell "$mine_col" "$mine_row"
timeout "$deadline_seconds" xdotool search --sync --onlyvisible --name '^divlan$' >/dev/null
shot
mine_left=$(cell_left "$mine_col") mine_top=$(cell_top "$mine_row")
check "the mine shows its red B behind the message" \
  at_least "$(shot_colour "$mine_left" "$mine_top" 20 20 '#ff0000')" 5
check "the lost cell is not yet a red square" \
  at_most "$(shot_colour "$mine_left" "$mine_top" 20 20 '#ff0000')" 200

xdotool key Return
shot
check "the lost cell becomes a red square" \
  at_least "$(shot_colour "$mine_left" "$mine_top" 20 20 '#ff0000')" 400
check "another mine shows its B" \
  at_least "$(shot_colour "$(cell_left 7)" "$(cell_top 1)" 20 20 '#ff0000')" 5
check "the whole board is uncovered" \
  at_most "$(count_dark "$board_x" "$board_y" 209 209)" 0

# The focus is in the first size field with its text selected: typing
# replaces it, and the second field follows.
xdotool type 7
click_client "$start_x" "$start_y"
shot
board_x=$small_board_x board_y=$small_board_y
check "a 7 x 7 board is covered at its new place" \
  at_least "$(count_dark "$(cell_left 6)" "$(cell_top 6)" 20 20)" 10
check "nothing is left right of the 7 x 7 board" \
  at_most "$(count_dark $((small_board_x + 147 + 2)) "$board_y" 40 147)" 0

echo "e2e play_game: $failures failed"
[ "$failures" -eq 0 ]

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays one game of the real program in a real X server, as a person would:
# start, uncover cells, hit a mine, close the message, start again. Every
# check reads pixels of a screenshot.
set -euo pipefail

exe=$1
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
passes=0
check() {
  local what=$1
  shift
  if "$@"; then
    passes=$((passes + 1))
  else
    failures=$((failures + 1))
    echo "FAILED: $what"
  fi
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 50); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
export DISPLAY=:$(cat "$work/display")
unset QT_QPA_PLATFORM

# The screen before the window, for the first shot to differ from.
import -window root "$work/shot.ppm"

"$exe" 2>"$work/divlan.log" &
pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name 'Дивлан' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
origin_x=$X
origin_y=$Y

# Each shot waits until the screen differs from the last one and then holds
# still over three screenshots, so that it shows the whole effect of the
# step before; a step that changes nothing fails after ten seconds.
# Screenshots are compared as PPM, which holds the pixels and nothing else.
# E2E_KEEP_DIR, when set, keeps every screenshot there for a person to see.
shots=0
# Takes a screenshot; true when it differs from the last shot.
snap_differs() {
  import -window root "$work/next.ppm"
  ! cmp -s "$work/next.ppm" "$work/shot.ppm"
}
shot() {
  local tries=0
  until snap_differs; do
    tries=$((tries + 1))
    if [ "$tries" -ge 200 ]; then
      failures=$((failures + 1))
      echo "FAILED: the screen did not change after step $((shots + 1))"
      break
    fi
    sleep 0.05
  done
  mv "$work/next.ppm" "$work/shot.ppm"
  local still=0
  for _ in $(seq 200); do
    sleep 0.05
    if snap_differs; then
      still=0
      mv "$work/next.ppm" "$work/shot.ppm"
    else
      still=$((still + 1))
      [ "$still" -lt 2 ] || break
    fi
  done
  shots=$((shots + 1))
  if [ -n "${E2E_KEEP_DIR:-}" ]; then
    convert "$work/shot.ppm" "$E2E_KEEP_DIR/step-$shots.png"
  fi
}

# Pixels of a w x h area at client position (x, y) whose colour is near the
# given one.
count_colour() {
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
count_dark() { count_colour "$1" "$2" "$3" "$4" "$outline" 4%; }

# The board's top-left corner in the window: the grid's place in the board
# area, which starts below the 53-pixel top bar.
board_x=290
board_y=$((206 + 53))
cell_x() { echo $((board_x + 21 * $1)); }
cell_y() { echo $((board_y + 21 * $1)); }
click_client() {
  xdotool mousemove "$((origin_x + $1))" "$((origin_y + $2))" click 1
}
click_cell() { click_client "$(($(cell_x "$1") + 10))" "$(($(cell_y "$2") + 10))"; }
at_least() { [ "$1" -ge "$2" ]; }
at_most() { [ "$1" -le "$2" ]; }
start_x=$((2 + 189 + 332 + 37))
start_y=$((2 + 4 + 8 + 12))

shot
check "empty board shows its checkerboard" \
  at_least "$(count_colour "$(cell_x 0)" "$(cell_y 0)" 20 20 '#f0f0f0')" 400

click_client "$start_x" "$start_y"
shot
outline=$(pixel "$(($(cell_x 0) + 10))" "$(cell_y 0)")
check "a cell button's outline stands out from the board" \
  test "$outline" != "$(pixel "$(($(cell_x 0) + 10))" "$(($(cell_y 0) - 10))")"
check "start covers every cell with a button" \
  at_least "$(count_dark "$(cell_x 9)" "$(cell_y 9)" 20 20)" 10

# The first board of a run with 10, 10 and 25: (0, 0) is empty, (4, 0) has
# one neighbouring mine and (1, 9) is a mine, low enough on the screen to
# stay clear of the message box.
click_cell 0 0
shot
check "an empty cell is uncovered alone" \
  at_least "$(count_colour "$(cell_x 0)" "$(cell_y 0)" 20 20 '#f0f0f0')" 400
check "its neighbour stays covered" \
  at_least "$(count_dark "$(cell_x 1)" "$(cell_y 1)" 20 20)" 10

click_cell 4 0
shot
check "a count is shown in blue" \
  at_least "$(count_colour "$(cell_x 4)" "$(cell_y 0)" 20 20 '#0000ff')" 5

click_cell 1 9
timeout 10 xdotool search --sync --onlyvisible --name '^divlan$' >/dev/null
shot
check "the mine shows its red B behind the message" \
  at_least "$(count_colour "$(cell_x 1)" "$(cell_y 9)" 20 20 '#ff0000')" 5
check "the lost cell is not yet a red square" \
  at_most "$(count_colour "$(cell_x 1)" "$(cell_y 9)" 20 20 '#ff0000')" 200

xdotool key Return
shot
check "the lost cell becomes a red square" \
  at_least "$(count_colour "$(cell_x 1)" "$(cell_y 9)" 20 20 '#ff0000')" 400
check "another mine shows its B" \
  at_least "$(count_colour "$(cell_x 7)" "$(cell_y 1)" 20 20 '#ff0000')" 5
check "the whole board is uncovered" \
  at_most "$(count_dark "$board_x" "$board_y" 209 209)" 0

# The focus is in the first size field with its text selected: typing
# replaces it, and the second field follows.
xdotool type 7
click_client "$start_x" "$start_y"
shot
board_x=322
board_y=$((237 + 53))
check "a 7 x 7 board is covered at its new place" \
  at_least "$(count_dark "$(cell_x 6)" "$(cell_y 6)" 20 20)" 10
check "nothing is left right of the 7 x 7 board" \
  at_most "$(count_dark $((322 + 147 + 2)) "$board_y" 40 147)" 0

echo "e2e: $passes passed, $failures failed"
[ "$failures" -eq 0 ]

# SPDX-License-Identifier: GPL-3.0-or-later
# Where the game's window shows its controls, in the program's pixels from
# the top-left corner of its client area, and what the e2e scripts read off
# them on the screen. Sourced after display_session.sh; the caller defines
# client_origin, which puts the client area's place on the screen into
# origin_x and origin_y, and may set `scale`, the program's device pixel
# ratio.

scale=${scale:-1}
start_x=$((2 + 189 + 332 + 37))
start_y=$((2 + 4 + 8 + 12))
mines_x=$((2 + 189 + 104 + 16))
mines_y=$((2 + 4 + 12 + 10))
# The board's grid, below the 53-pixel top bar, as a 10 x 10 board stands.
board_x=290
board_y=$((206 + 53))
cell_size=21
# A 7 x 7 board's grid.
small_board_x=322
small_board_y=$((237 + 53))

cell_left() { echo $((board_x + cell_size * $1)); }
cell_top() { echo $((board_y + cell_size * $1)); }
cell_x() { echo $(($(cell_left "$1") + 10)); }
cell_y() { echo $(($(cell_top "$1") + 10)); }

# Client position to the screen's, into at_x and at_y.
screen_point() {
  client_origin
  at_x=$((origin_x + $1 * scale))
  at_y=$((origin_y + $2 * scale))
}

click_client() {
  screen_point "$1" "$2"
  xdotool mousemove "$at_x" "$at_y" click 1
}

# A w x h area at client position (x, y), from the screen into the file.
client_shot() {
  screen_point "$1" "$2"
  import -window root -crop "$(($3 * scale))x$(($4 * scale))+$at_x+$at_y" +repage "$5"
}

# Pixels of the area near the colour, in the screen's pixels.
count_colour() {
  client_shot "$1" "$2" "$3" "$4" "$work/area.png"
  convert "$work/area.png" -fuzz "${6:-12%}" -fill black +opaque "$5" -fill white -opaque "$5" \
    -format '%[fx:round(mean*w*h)]' info:
}

# A cell of the 10 x 10 board is covered once its button is painted: a face
# and its light and dark edges, where an empty board or an empty cell has one
# colour.
cell_covered() {
  client_shot "$(cell_left "$1")" "$(cell_top "$2")" 20 20 "$work/cell.png"
  [ "$(convert "$work/cell.png" -format '%k' info:)" -ge 3 ]
}

# Most of the cell is red: the mine that was hit, once the box is gone.
cell_red() {
  [ "$(count_colour "$(cell_left "$1")" "$(cell_top "$2")" 20 20 '#ff0000')" -ge \
    $((300 * scale * scale)) ]
}

# Start pressed, and the new board painted before a cell is clicked.
press_start() {
  click_client "$start_x" "$start_y"
  eventually cell_covered "$@"
}

# The first board of a run with 10, 10 and 25 has a mine at (1, 9) and none
# at (0, 0).
mine_col=1
mine_row=9
lose_game() {
  press_start "$mine_col" "$mine_row" || {
    echo "the board was not covered after Start"
    return 1
  }
  click_client "$(cell_x "$mine_col")" "$(cell_y "$mine_row")"
}
lost_cell_red() { cell_red "$mine_col" "$mine_row"; }

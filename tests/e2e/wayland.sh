#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on Wayland, under Weston. Weston runs on an X server of
# its own, whose pointer and keyboard are its seat (its headless back end
# has none, and nothing else can press a decoration's button). What the
# compositor configured and what the program answered are read from the
# program's own protocol log; where its windows stand, from Weston's scene
# graph; what they show, from the screen.
#   desktop: Weston's desktop shell; maximise the window and the box with
#            their decorations' buttons, a game to a loss, close the window.
#   kiosk:   Weston's kiosk shell, which configures every window fullscreen.
set -euo pipefail

exe=$1
case_name=$2

here=$(dirname "$0")
. "$here/../support/display_session.sh"
. "$here/game_window.sh"
. "$here/wayland_pointer.sh"

start_weston() {
  start_xvfb
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  private_home
  weston --backend=x11-backend.so --use-pixman --socket=divlan --width=1280 --height=1024 \
    --debug "$@" >"$work/weston.log" 2>&1 &
  pids+=("$!")
  eventually test -S "$XDG_RUNTIME_DIR/divlan" && return 0
  echo "weston did not start"
  cat "$work/weston.log"
  exit 1
}

# Weston's desktop shell puts a new window beside its panel once the panel
# is up; before, anywhere on the output, also under where the panel then
# comes, over the window's buttons.
panel_shown() {
  WAYLAND_DISPLAY=divlan timeout 5 weston-debug scene-graph 2>/dev/null | grep -q 'panel for output'
}

start_game() {
  # Under the sanitizers a leak's whole stack is walked: Mesa's lie under
  # its driver's code, unloaded by then, which the quick walk stops at.
  ASAN_OPTIONS=fast_unwind_on_malloc=0 WAYLAND_DISPLAY=divlan QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$exe" \
    2>"$work/protocol.log" &
  game=$!
  pids+=("$game")
  eventually view_of Дивлан >/dev/null
  main=$(toplevel_titled Дивлан)
  # The compositor hears the server's pointer once it has entered its
  # output afresh.
  xdotool mousemove 1 1
}

program_running() { kill -0 "$game" 2>/dev/null; }

# The program's xdg_toplevel object with this title.
toplevel_titled() {
  sed -n "s/.*-> xdg_toplevel@\([0-9]*\)\.set_title(\"$1\").*/\1/p" "$work/protocol.log" | tail -n 1
}

# The place of the program's window with this title on the output, from
# the scene graph: vx, vy, vw, vh.
view_of() {
  local place
  place=$(WAYLAND_DISPLAY=divlan timeout 5 weston-debug scene-graph 2>/dev/null |
    grep -A 1 "top-level window '$1' of" | sed -n 's/.*position: (\(.*\), \(.*\)) -> (\(.*\), \(.*\)).*/\1 \2 \3 \4/p' |
    head -n 1)
  [ -n "$place" ] || return 1
  local x2 y2
  read -r vx vy x2 y2 <<<"$place"
  vw=$((x2 - vx))
  vh=$((y2 - vy))
}

# Where the window's surface begins on the screen, into ox, oy: the pointer
# is moved over it, and the surface tells where it went.
origin_of() {
  view_of "$1" || {
    echo "no window $1 on the screen; the program $(program_running && echo runs || echo has ended)"
    return 1
  }
  local px=$((vx + vw / 2)) py=$((vy + vh / 2)) before
  before=$(pointer_events)
  # From the output's corner, outside the program's windows: the surface
  # under the point is told anew, even where the pointer stood there
  # already over another.
  xdotool mousemove 0 0 mousemove $((px - 4)) $((py - 4)) mousemove "$px" "$py"
  eventually moved_by "$before" 4 4 || return 1
  ox=$((px - lx))
  oy=$((py - ly))
}

click_at() {
  xdotool mousemove "$1" "$2" click 1
}

# Qt's own decoration: a 30-pixel bar over a 3-pixel border, its buttons 18
# pixels wide, 5 apart and 8 from the right edge: close, maximise, minimise.
decoration_top=30
decoration_side=3
press_decoration_button() {
  origin_of "$1"
  local from_right
  case $2 in
    close) from_right=$((8 + 9)) ;;
    maximise) from_right=$((8 + 18 + 5 + 9)) ;;
  esac
  click_at $((ox + vw - from_right)) $((oy + decoration_top / 2))
}

client_origin() {
  origin_of Дивлан
  origin_x=$((ox + decoration_side)) origin_y=$((oy + decoration_top))
}

lose_game_to_box() {
  lose_game
  eventually view_of divlan
  box=$(toplevel_titled divlan)
}

# Configures the compositor sent one toplevel with a size of its choosing.
sized_configures() { grep -c "xdg_toplevel@$1\.configure([1-9]" "$work/protocol.log" || true; }
more_sized_configures() { [ "$(sized_configures "$1")" -gt "$2" ]; }

size_is() {
  view_of "$1"
  [ "$vw" -eq "$2" ] && [ "$vh" -eq "$3" ]
}

# Kept its size, and stays so a while longer.
running_at_size() { program_running && size_is "$@"; }
keeps_size() {
  eventually size_is "$@" && holds running_at_size "$@" || {
    echo "$1 is ${vw}x$vh"
    return 1
  }
}

app_id_is_entry() {
  grep -q "xdg_toplevel@$1\.set_app_id(\"org.example.divlan\")" "$work/protocol.log"
}
box_belongs_to_main() { grep -q "xdg_toplevel@$box\.set_parent(xdg_toplevel@$main)" "$work/protocol.log"; }

# The width of the dark text in the box's title bar, between the icon and
# the buttons; "divlan" cut to "div" is half as wide.
title_text_width() {
  origin_of divlan
  import -window root -crop "$((vw - 35 - 77))x20+$((ox + 35))+$((oy + 5))" +repage "$work/title.png"
  convert "$work/title.png" -colorspace gray -threshold 50% -negate -scale "x1!" -threshold 0 txt:- |
    awk -F'[,:]' '/#FFFFFF|gray\(255\)/ {if (first == "") first = $1; last = $1}
      END {print (first == "" ? 0 : last - first + 1)}'
}
caption_in_full() {
  local width
  width=$(title_text_width)
  [ "$width" -ge 32 ] || echo "title text $width pixels wide"
  [ "$width" -ge 32 ]
}

case $case_name in
  desktop)
    start_weston
    eventually panel_shown || {
      echo "weston's panel did not show"
      exit 1
    }
    start_game
    check "the window's app id is the desktop entry's" app_id_is_entry "$main"
    view_of Дивлан
    normal_w=$vw normal_h=$vh
    check "the window is 791 x 675 inside its decoration" \
      [ $((normal_w - 2 * decoration_side)) -eq 791 -a $((normal_h - decoration_top - decoration_side)) -eq 675 ]
    before=$(sized_configures "$main")
    press_decoration_button Дивлан maximise
    check "maximise brings a configure of the compositor's size" \
      eventually more_sized_configures "$main" "$before"
    check "after it the window has its size again" keeps_size Дивлан "$normal_w" "$normal_h"
    lose_game_to_box
    check "the loss box is the window's dialog" box_belongs_to_main
    check "the box's app id is the desktop entry's" app_id_is_entry "$box"
    check "the box's caption is shown in full" caption_in_full
    view_of divlan
    box_w=$vw box_h=$vh
    before=$(sized_configures "$box")
    press_decoration_button divlan maximise
    check "maximise brings the box a configure of the compositor's size" \
      eventually more_sized_configures "$box" "$before"
    check "after it the box has its size again" keeps_size divlan "$box_w" "$box_h"
    xdotool key Return
    check "Enter closes the box" eventually eval '! view_of divlan'
    check "the lost cell turns red" eventually lost_cell_red
    press_decoration_button Дивлан close
    check "the close box ends the program with status 0" ends_with_status_zero "$game" "$work/protocol.log"
    ;;
  kiosk)
    start_weston --shell=kiosk-shell.so
    # Qt leaves a fullscreen window undecorated.
    decoration_top=0 decoration_side=0
    start_game
    check "the compositor configures the window at its own size" \
      eventually more_sized_configures "$main" 0
    check "the window keeps 791 x 675" keeps_size Дивлан 791 675
    lose_game_to_box
    check "the loss box is the window's dialog" box_belongs_to_main
    check "the program runs on with the box up" holds program_running
    xdotool key Return
    check "Enter closes the box" eventually eval '! view_of divlan'
    check "the lost cell turns red" eventually lost_cell_red
    check "the program runs on" program_running
    ;;
  *)
    echo "unknown case $case_name"
    exit 2
    ;;
esac

echo "e2e wayland $case_name: $failures failed"
[ "$failures" -eq 0 ]

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a real window manager (openbox, GNOME's mutter,
# KDE's kwin, Xfce's xfwm4), or the tests' own bare one, in a real X server,
# one case per run, each with a server, a manager, a home and a D-Bus
# session of its own. Every check reads what the X server knows: window
# properties, geometry, the screen.
set -euo pipefail

exe=$1
manager_name=$2
case_name=$3
# The program's scale (Qt's device pixel ratio), on a screen as much larger;
# the checks measure in the screen's pixels.
scale=${4:-1}
client_w=$((791 * scale))
client_h=$((675 * scale))

here=$(dirname "$0")
. "$here/../support/display_session.sh"
. "$here/game_window.sh"
cleanup() {
  stop_all
  # A desktop's settings daemon, started by the bus, may write its files a
  # moment longer.
  for _ in 1 2 3 4 5; do
    rm -rf "$work" 2>/dev/null && return 0
    sleep 0.2
  done
}
trap cleanup EXIT

# Each manager as its desktop starts it, without the rest of the desktop;
# kwin and xfwm4 without compositing, which only slows them down here.
start_manager() {
  case $manager_name in
    openbox) exec openbox --sm-disable --replace ;;
    mutter) exec mutter --x11 --replace --sm-disable ;;
    kwin) KWIN_COMPOSE=N exec kwin_x11 --replace ;;
    xfwm4) exec xfwm4 --replace --compositor=off ;;
    bare) exec /usr/bin/python3 -B "$here/bare_manager.py" ;;
    *) echo "unknown manager $manager_name" && exit 2 ;;
  esac
}

# A manager is ready once it has claimed the screen; kwin's keys only work
# once the desktop's shortcut service is on the bus.
manager_ready() {
  grep -q 'window id' <<<"$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" || return 1
  [ "$manager_name" != kwin ] || grep -q 'boolean true' <<<"$(dbus-send --session --print-reply \
    --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner string:org.kde.kglobalaccel)"
}

# One try at a server and a manager on it; false when the manager hasn't
# claimed the screen by the deadline.
try_desktop() {
  start_xvfb "$((1280 * scale))x$((1024 * scale))"
  # After the display: the services the bus starts need it.
  start_session_bus
  start_manager >"$work/manager.log" 2>&1 &
  manager=$!
  pids+=("$manager")
  eventually manager_ready
}

# Seen rarely under heavy load: the manager can't open a display the server
# has just reported. A fresh server is tried then, up to three times.
start_desktop() {
  unset QT_QPA_PLATFORM
  private_home
  for _ in 1 2 3; do
    try_desktop && return 0
    echo "$manager_name did not start on $DISPLAY:"
    cat "$work/manager.log" "$work/xvfb.log"
    kill "$manager" "$xvfb" 2>/dev/null || true
    wait "$manager" "$xvfb" 2>/dev/null || true
  done
  exit 1
}

# Reads a window's client geometry into cx, cy, cw, ch and the frame the
# manager reports into fl, fr, ft, fb.
read_geometry() {
  local info
  info=$(xwininfo -id "$1")
  cx=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  cy=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  cw=$(awk '/^ *Width:/ {print $2}' <<<"$info")
  ch=$(awk '/^ *Height:/ {print $2}' <<<"$info")
  local extents
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ' ')
  IFS=, read -r fl fr ft fb <<<"${extents:-0,0,0,0}"
}

# Waits until the manager has given a window the focus: it has framed it,
# and the program places it again on that.
wait_active() {
  eventually active_is "$1" || true
}

# Waits until a window stands still: the manager has framed it and the
# program has placed it.
settle() {
  local last= now until=$((SECONDS + deadline_seconds))
  while [ "$SECONDS" -lt "$until" ]; do
    read_geometry "$1"
    now="$cx $cy $cw $ch $fl $fr $ft $fb"
    if [ "$now" = "$last" ] && [ "$ft" -gt 0 ]; then
      return 0
    fi
    last=$now
    sleep 0.2
  done
}

screen_size() {
  local info
  info=$(xwininfo -root)
  sw=$(awk '/^ *Width:/ {print $2}' <<<"$info")
  sh=$(awk '/^ *Height:/ {print $2}' <<<"$info")
}

within_one() { [ "$1" -ge $(($2 - 1)) ] && [ "$1" -le $(($2 + 1)) ]; }

# The outer frame of a window stands centred on the screen within a pixel.
frame_centred() {
  read_geometry "$1"
  screen_size
  local outer_w=$((cw + fl + fr)) outer_h=$((ch + ft + fb))
  local expected_x=$(((sw - outer_w) / 2)) expected_y=$(((sh - outer_h) / 2))
  if within_one $((cx - fl)) "$expected_x" && within_one $((cy - ft)) "$expected_y"; then
    return 0
  fi
  echo "frame ${outer_w}x${outer_h} at $((cx - fl)),$((cy - ft)), centred is $expected_x,$expected_y"
  return 1
}

framed() {
  read_geometry "$1"
  [ "$ft" -gt 0 ]
}

allowed_actions() { xprop -id "$1" _NET_WM_ALLOWED_ACTIONS; }
# Matched from a variable: grep -q leaving a pipe early fails it under
# pipefail.
offers() { grep -q "_NET_WM_ACTION_$2\b" <<<"$(allowed_actions "$1")"; }
offers_none_of() {
  local action
  for action in "${@:2}"; do
    if offers "$1" "$action"; then
      echo "offers $action"
      return 1
    fi
  done
}
title_is() { [ "$(xprop -id "$1" _NET_WM_NAME)" = "_NET_WM_NAME(UTF8_STRING) = \"$2\"" ]; }
viewable() { grep -q 'Map State: IsViewable' <<<"$(xwininfo -id "$1")"; }
program_running() { kill -0 "$game" 2>/dev/null; }
size_is() {
  read_geometry "$1"
  [ "$cw" -eq "$2" ] && [ "$ch" -eq "$3" ]
}

iconic() { grep -q 'window state: Iconic' <<<"$(xprop -id "$1" WM_STATE)"; }
states() { xprop -id "$1" _NET_WM_STATE; }
has_state() { grep -q "_NET_WM_STATE_$2\b" <<<"$(states "$1")"; }
lacks_states() {
  local state
  for state in "${@:2}"; do
    if has_state "$1" "$state"; then
      echo "_NET_WM_STATE holds $state"
      return 1
    fi
  done
}
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# A minimise request as a task bar sends it. A manager that offers it may
# minimise the window; then activating it, as a task bar or a switcher
# does, must bring it back on show and active.
minimise_comes_back() {
  local window=$1 shown=${2:-$1}
  xdotool windowminimize "$window" 2>/dev/null || true
  manager_handled "$window"
  wmctrl -i -a "$shown"
  eventually viewable "$window" && eventually viewable "$shown" && eventually active_is "$window"
}

# A window of another program to switch away from.
start_other_window() {
  xmessage -name other -geometry +0+0 other >/dev/null 2>&1 &
  pids+=("$!")
  other=$(timeout "$deadline_seconds" xdotool search --sync --onlyvisible --classname '^other$' | head -n 1)
}

# From another window, Alt+Tab as a person presses it comes back to the
# game; a manager may take a moment to grab its keys, so it is pressed
# again while the game isn't back.
alt_tab_returns() {
  wmctrl -i -a "$other"
  eventually active_is "$other" || return 1
  for _ in 1 2 3 4 5; do
    # Held as a person holds it: kwin's switcher takes a moment to open.
    xdotool keydown Alt_L
    sleep 0.3
    xdotool key Tab
    sleep 0.3
    xdotool keyup Alt_L
    eventually_short active_is "$main" && return 0
  done
  echo "Alt+Tab left $(xdotool getactivewindow 2>/dev/null) active"
  return 1
}

eventually_short() {
  for _ in $(seq 10); do
    "$@" 2>/dev/null && return 0
    sleep 0.2
  done
  return 1
}

# A manager handles the requests it is sent in turn: once it has handled
# one sent after them, the window above stays above, it has handled every
# request sent before.
manager_handled() {
  wmctrl -i -r "$1" -b add,above
  eventually has_state "$1" ABOVE
  wmctrl -i -r "$1" -b remove,above
  eventually eval '! has_state "$1" ABOVE'
}

# A window ($1, the main one unless told) at its own size ($2 x $3) with
# none of the imposed states, and so a while longer.
at_own_size() {
  size_is "${1:-$main}" "${2:-$client_w}" "${3:-$client_h}" &&
    lacks_states "${1:-$main}" FULLSCREEN MAXIMIZED_HORZ MAXIMIZED_VERT
}
stays_at_own_size() {
  eventually at_own_size "$@" && holds at_own_size "$@" || {
    echo "the client is ${cw}x$ch, $(states "${1:-$main}")"
    return 1
  }
}

# A state request ($1) as a pager or a task bar sends it to a window ($2,
# the main one unless told, of size $3 x $4), twice, withdrawn, and again
# after the withdrawal; once the manager has handled each, the client is at
# its size and no state is left over.
state_request_keeps_size() {
  local request window=${2:-$main}
  for request in add add remove add; do
    wmctrl -i -r "$window" -b "$request,$1"
    manager_handled "$window"
    stays_at_own_size "$window" "${3:-$client_w}" "${4:-$client_h}" || {
      echo "after $request,$1"
      return 1
    }
  done
}

# Alt+F4 as a person presses it; again, as above, while the manager may not
# have grabbed its keys yet.
press_alt_f4() {
  for _ in 1 2 3 4 5; do
    xdotool keydown Alt_L key F4 keyup Alt_L
    eventually_short eval '! program_running' && return 0
  done
  return 0
}

# The window's class is the one the desktop entry names, so that a shell
# can match the window to its launcher.
class_matches_entry() {
  local entry_class
  entry_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
  [ -n "$entry_class" ] && grep -q "\"$entry_class\"\$" <<<"$(xprop -id "$main" WM_CLASS)"
}

# The program's own environment beside the test's.
program_env=()
# Starts the program, and waits until its window has the focus.
launch_game() {
  env "${program_env[@]}" QT_SCALE_FACTOR=$scale "$exe" 2>"$work/divlan.log" &
  game=$!
  pids+=("$game")
  main=$(timeout "$deadline_seconds" xdotool search --sync --onlyvisible --name '^Дивлан$' | head -n 1)
  wait_active "$main"
}
start_game() {
  launch_game
  settle "$main"
  # The pointer in the window before the first click, as a person's hand
  # is: mutter takes a press that comes with the pointer's entry for its
  # own. It has heard the entry once it has handled a request sent after.
  read_geometry "$main"
  xdotool mousemove $((cx + 10)) $((cy + 10))
  manager_handled "$main"
}

client_origin() {
  read_geometry "$main"
  origin_x=$cx origin_y=$cy
}

# What the program painted is read from its window itself, not from the
# screen: on a busy machine mutter's compositor at times shows a window's
# old pixels until something else on the screen is redrawn, long after the
# program painted.
client_shot() {
  import -window "$main" -crop "$(($3 * scale))x$(($4 * scale))+$(($1 * scale))+$(($2 * scale))" \
    +repage "$5"
}

# The program takes its input in the order given: the field has the focus
# once clicked, before the keys come.
refuse_mine_count() {
  click_client "$mines_x" "$mines_y"
  xdotool key ctrl+a type q
  click_client "$start_x" "$start_y"
}

find_box() {
  box=$(timeout "$deadline_seconds" xdotool search --sync --onlyvisible --name '^divlan$' | head -n 1)
  wait_active "$box"
}
wait_for_box() {
  find_box
  settle "$box"
}

transient_for_main() {
  local owner
  owner=$(xprop -id "$box" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
  [ -n "$owner" ] && [ "$((owner))" -eq "$main" ]
}

modal() { grep -q _NET_WM_STATE_MODAL <<<"$(xprop -id "$box" _NET_WM_STATE)"; }

# The width of the widest run of text in the box's title bar: columns whose
# pixels differ from the bar's own colour (taken at the middle of its top
# row), letters less than six pixels apart taken as one word. "divlan" in
# full is wider than an ellipsis with a letter either side, and the icon
# and buttons stand apart.
title_text_width() {
  read_geometry "$box"
  import -window root -crop "$((cw + fl + fr))x$((ft - 4))+$((cx - fl))+$((cy - ft + 2))" +repage \
    "$work/title.png"
  local bar
  bar=$(convert "$work/title.png" -format "%[pixel:p{$(((cw + fl + fr) / 2)),1}]" info:)
  convert "$work/title.png" -fuzz 25% -fill black -opaque "$bar" -fill white +opaque black \
    -scale "x1!" -threshold 0 txt:- |
    awk -F'[,:]' '/#FFFFFF/ {
        x = $1
        if (start == "" || x - last > 5) start = x
        last = x
        if (x - start + 1 > best) best = x - start + 1
      }
      END {print best + 0}'
}
caption_readable() {
  local width
  width=$(title_text_width)
  [ "$width" -ge "$min_title_width" ] || echo "title text $width pixels wide"
  [ "$width" -ge "$min_title_width" ]
}

icon_is_ours() {
  # Opaque pure red, as in the drawing's lost cell; Qt's default has none.
  grep -Eq '(= |, )4294901760(,|$)' <<<"$(xprop -id "$main" -f _NET_WM_ICON 32c _NET_WM_ICON)"
}

# The box moved away from the centre as a person drags it; where it then
# stands is kept in moved_x, moved_y.
move_box() {
  wmctrl -i -r "$box" -e 0,100,100,-1,-1
  eventually eval 'read_geometry "$box"; [ "$cx" -lt 300 ]'
  read_geometry "$box"
  moved_x=$cx moved_y=$cy
}
box_stays_moved() {
  start_other_window
  wmctrl -i -a "$other"
  eventually active_is "$other"
  wmctrl -i -a "$box"
  eventually active_is "$box"
  holds eval 'read_geometry "$box"; [ "$cx" -eq "$moved_x" ] && [ "$cy" -eq "$moved_y" ]' || {
    echo "the box went from $moved_x,$moved_y to $cx,$cy"
    return 1
  }
}

box_checks() {
  wait_for_box
  check "the box is transient for the main window" transient_for_main
  check "the box is modal" modal
  check "the box offers no maximise" offers_none_of "$box" MAXIMIZE_HORZ MAXIMIZE_VERT
  check "the box offers a close box" offers "$box" CLOSE
  check "the box is captioned divlan" title_is "$box" divlan
  # The manager draws the title bar in its own time, mutter's compositor
  # shows it in its own.
  check "the caption is readable in the title bar" eventually caption_readable
  check "the box is framed by the manager" framed "$box"
  check "the box's frame is centred on the screen" frame_centred "$box"
  read_geometry "$box"
  local box_w=$cw box_h=$ch
  check "fullscreen leaves the box at its size" state_request_keeps_size fullscreen "$box" \
    "$box_w" "$box_h"
  check "maximise leaves the box at its size" \
    state_request_keeps_size maximized_vert,maximized_horz "$box" "$box_w" "$box_h"
  check "the box's frame is still centred on the screen" frame_centred "$box"
  move_box
  click_client 100 100
  manager_handled "$box"
  check "a click on the main window leaves the box active" holds active_is "$box"
  check "the moved box stays where it was put, also once active again" box_stays_moved
  check "the main window refuses the close request while the box is open" \
    eval 'wmctrl -i -c "$main"; manager_handled "$main"; holds eval "program_running && viewable $main && viewable $box"'
  check "a minimised box comes back with the main window" minimise_comes_back "$box" "$main"
  check "a minimised main window comes back with its box" \
    eval 'xdotool windowminimize "$main"; manager_handled "$main"; wmctrl -i -a "$main"; eventually viewable "$main" && eventually viewable "$box" && eventually active_is "$box"'
  wmctrl -i -c "$box"
  check "closing the box closes it" \
    eventually eval '! xdotool search --onlyvisible --name "^divlan$" >/dev/null'
  check "the main window is active again" eventually active_is "$main"
}

# The frame's top within the screen, and both sides where the frame is no
# wider than it; a wider one (xfwm4's) with its right side, where the close
# box is, on the screen.
top_on_screen() {
  read_geometry "$main"
  screen_size
  local left=$((cx - fl)) right=$((cx + cw + fr)) sides_on
  if [ $((right - left)) -le "$sw" ]; then
    sides_on=$([ "$left" -ge 0 ] && [ "$right" -le "$sw" ] && echo 1 || echo 0)
  else
    sides_on=$([ "$right" -eq "$sw" ] && echo 1 || echo 0)
  fi
  [ "$sw" -eq 800 ] && [ $((cy - ft)) -eq 0 ] && [ "$sides_on" = 1 ] || {
    echo "frame at $left,$((cy - ft)) to $right on a ${sw}x$sh screen"
    return 1
  }
}

# Another instance of the manager replaces the running one, which ends.
# Mutter 43's new instance never claims the screen once it has replaced the
# old one: there the old one is ended first, as after a crash, and the new
# one's check window may get the old one's number, but exists.
restart_manager() {
  local old
  old=$(xprop -root _NET_SUPPORTING_WM_CHECK)
  if [ "$manager_name" = mutter ]; then
    stop "$manager"
    old=ended
  fi
  (cd / && start_manager) >"$work/manager2.log" 2>&1 &
  pids+=("$!")
  eventually eval '[ "$(xprop -root _NET_SUPPORTING_WM_CHECK)" != "$old" ] && manager_ready &&
    xwininfo -id "$(xprop -root _NET_SUPPORTING_WM_CHECK | sed -n "s/.*# //p")" >/dev/null'
}

# The frame a manager tells, as one that reparents nothing but tells it
# late, once the window is shown and active: left, right, top, bottom.
tell_frame() {
  xprop -id "$1" -f _NET_FRAME_EXTENTS 32c -set _NET_FRAME_EXTENTS 6,6,40,6
}

# Where the bare manager maps every window, before the program moves it.
at_screen_origin() {
  read_geometry "$1"
  [ "$cx" -eq 0 ] && [ "$cy" -eq 0 ]
}

# The colour of the form's own background, where no control stands: left
# of the board, below the top bar.
form_colour() {
  client_shot 20 100 1 1 "$work/form.png"
  convert "$work/form.png" -format '%[pixel:p{0,0}]' info:
}
# Every pixel of a w x h area at client position (x, y) is the form's
# background colour.
painted_as_form() {
  local colour
  colour=$(form_colour)
  [ "$(count_colour "$1" "$2" "$3" "$4" "$colour" 0%)" -eq $(($3 * $4)) ] || {
    echo "the ${3}x$4 area at $1,$2 is not all $colour"
    return 1
  }
}

# The desktop's work area, as the manager tells it: x, y, width, height.
work_area_is() { grep -q "= $1, $2, $3, $4\b" <<<"$(xprop -root _NET_WORKAREA)"; }

# Between the ellipsed title a narrow box showed ("d…n", 27 pixels) and the
# whole word (37 and more) in the managers' default themes and fonts.
min_title_width=32
entry=$(dirname "$0")/../../data/org.example.divlan.desktop

case $case_name in
  main_window)
    start_desktop
    start_game
    check "the title is Дивлан" title_is "$main" Дивлан
    check "a close box is offered" offers "$main" CLOSE
    check "no maximise or resize is offered" \
      offers_none_of "$main" MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE
    check "the window is framed by the manager" framed "$main"
    check "the frame is centred on the screen" frame_centred "$main"
    check "the window shows the program's icon" icon_is_ours
    check "the window is listed by task bars and pagers" lacks_states "$main" SKIP_TASKBAR SKIP_PAGER
    check "the window's class is the desktop entry's" class_matches_entry
    start_other_window
    check "Alt+Tab from another window comes back to the game" alt_tab_returns
    check "a minimised window comes back when activated" minimise_comes_back "$main"
    check "fullscreen leaves the client at 791 x 675" state_request_keeps_size fullscreen
    check "maximise leaves the client at 791 x 675" \
      state_request_keeps_size maximized_vert,maximized_horz
    xdotool windowsize "$main" 500 400
    wmctrl -i -r "$main" -e 0,-1,-1,1000,800
    manager_handled "$main"
    check "a resize request leaves the client at 791 x 675" stays_at_own_size
    check "the frame is still centred on the screen" frame_centred "$main"
    wmctrl -i -c "$main"
    check "the close request ends the program with status 0" ends_with_status_zero "$game"
    ;;
  loss_box)
    start_desktop
    start_game
    lose_game
    box_checks
    check "closing the box acts as its OK: the lost cell turns red" eventually lost_cell_red
    wmctrl -i -c "$main"
    check "the close request then ends the program with status 0" ends_with_status_zero "$game"
    ;;
  error_box)
    start_desktop
    start_game
    refuse_mine_count
    box_checks
    wmctrl -i -c "$main"
    check "the close request then ends the program with status 0" ends_with_status_zero "$game"
    ;;
  c_locale)
    program_env=(LANG=C LC_ALL=C)
    start_desktop
    start_game
    check "WM_NAME holds the title for tools that read it" \
      eval '[ "$(LC_ALL=C.UTF-8 xprop -id "$main" WM_NAME)" = "WM_NAME(UTF8_STRING) = \"Дивлан\"" ]'
    check "the window is found by its name in WM_NAME" \
      eval 'LC_ALL=C.UTF-8 xdotool search --name "^Дивлан\$" | grep -qx "$main"'
    ;;
  screen_shrinks)
    start_desktop
    start_game
    xrandr --output screen --off --fb 800x600
    check "on a screen too low for it the window's top and sides are on it" eventually top_on_screen
    wmctrl -i -c "$main"
    check "the close request ends the program with status 0" ends_with_status_zero "$game"
    ;;
  manager_restarted)
    start_desktop
    start_game
    lose_game
    wait_for_box
    restart_manager
    check "after the manager's restart the box has the keyboard" eventually active_is "$box"
    client_origin
    xdotool mousemove "$((origin_x + 100))" "$((origin_y + 100))" key Return
    check "Return closes the box" \
      eventually eval '! xdotool search --onlyvisible --name "^divlan$" >/dev/null'
    check "the lost cell turns red" eventually lost_cell_red
    ;;
  close_mid_game)
    start_desktop
    start_game
    press_start 0 0
    click_client "$(cell_x 0)" "$(cell_y 0)"
    eventually eval '! cell_covered 0 0'
    wmctrl -i -a "$main"
    press_alt_f4
    check "Alt+F4 while a game runs ends the program with status 0" ends_with_status_zero "$game"
    ;;
  late_frame)
    start_desktop
    launch_game
    check "the window stands where the manager put it" at_screen_origin "$main"
    tell_frame "$main"
    check "a frame told once the window is active centres the window in it" \
      eventually frame_centred "$main"
    lose_game
    find_box
    check "on its activation the box is centred with no frame yet" eventually frame_centred "$box"
    tell_frame "$box"
    check "a frame told once the box is active centres the box in it" \
      eventually frame_centred "$box"
    xdotool key Return
    check "Return closes the box" \
      eventually eval '! xdotool search --onlyvisible --name "^divlan$" >/dev/null'
    check "the lost cell turns red" eventually lost_cell_red
    wmctrl -i -c "$main"
    check "the close request ends the program with status 0" ends_with_status_zero "$game"
    ;;
  forced_size)
    start_desktop
    launch_game
    wmctrl -i -r "$main" -e 0,-1,-1,1000,800
    check "the manager holds the window at 1000 x 800" eventually holds size_is "$main" 1000 800
    check "the strip right of the form is painted in the form's colour" \
      eventually painted_as_form 791 0 209 800
    check "the strip below the form is painted in the form's colour" \
      eventually painted_as_form 0 675 791 125
    wmctrl -i -c "$main"
    check "the close request ends the program with status 0" ends_with_status_zero "$game"
    ;;
  panel)
    start_desktop
    /usr/bin/python3 -B "$here/dock.py" left 160 top 80 &
    pids+=("$!")
    check "the manager keeps the panels out of the work area" \
      eventually work_area_is 160 80 1120 944
    start_game
    check "beside the panels the frame is centred on the whole screen" frame_centred "$main"
    lose_game
    wait_for_box
    check "and so is the box's frame" frame_centred "$box"
    wmctrl -i -c "$box"
    check "closing the box closes it" \
      eventually eval '! xdotool search --onlyvisible --name "^divlan$" >/dev/null'
    wmctrl -i -c "$main"
    check "the close request ends the program with status 0" ends_with_status_zero "$game"
    ;;
  *)
    echo "unknown case $case_name"
    exit 2
    ;;
esac

echo "e2e $manager_name $case_name at scale $scale: $failures failed"
[ "$failures" -eq 0 ]

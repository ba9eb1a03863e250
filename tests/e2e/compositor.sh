#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under the Wayland compositors of the common desktops:
# GNOME's mutter, KDE's kwin_wayland and sway, each nested in an X server of
# its own (whose pointer and keyboard are its seat, and whose screen shows
# its output), with a home, a runtime directory and a D-Bus session of its
# own; the program runs natively or through the compositor's XWayland.
# Where windows stand and which has the keyboard is read from the
# compositor (sway's IPC, a KWin script), from XWayland's X server, or, on
# mutter natively, from where the program's surfaces tell the pointer
# entered them; what the compositor configured, from the program's
# protocol log.
set -euo pipefail

#   window: the window's size and frame; fullscreen and maximise asked for
#           twice, withdrawn, and asked for again; the compositor's close.
#   box:    a game to a loss; the box over the window, a click on the
#           window while it is up, Enter closes it; the compositor's close.
#   minimised_box: the loss box minimised alone, then the main window
#           activated as a task bar does: the box is back over it with the
#           keyboard.
exe=$1
compositor=$2
mode=$3
case_name=$4

here=$(dirname "$0")
. "$here/../support/display_session.sh"
. "$here/game_window.sh"
. "$here/wayland_pointer.sh"
# E2E_KEEP_DIR, when set, keeps the screenshots and logs there for a person
# to see.
cleanup() {
  stop_all
  [ -z "${E2E_KEEP_DIR:-}" ] || for log in "$work"/*.log; do
    cp "$log" "$E2E_KEEP_DIR/$compositor-$mode-$(basename "$log")"
  done
  rm -rf "$work"
}
trap cleanup EXIT

start_mutter() {
  # Keys for the states a person asks for; GNOME binds fullscreen to none.
  gsettings set org.gnome.desktop.wm.keybindings toggle-fullscreen "['<Super>f']"
  gsettings set org.gnome.desktop.wm.keybindings toggle-maximized "['<Super>Up']"
  MUTTER_DEBUG_DUMMY_MODE_SPECS=1280x1024 exec mutter --wayland --nested --wayland-display=divlan
}

start_kwin() {
  # A copy without the binary's file capability, which it refuses to run
  # with as root.
  cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
  QT_LOGGING_RULES=kwin_scripting.debug=true exec "$work/kwin_wayland" --x11-display "$DISPLAY" \
    --socket divlan --width 1280 --height 1024 --xwayland
}

start_sway() {
  local xwayland=disable
  [ "$mode" = native ] || xwayland=force
  mkdir -p "$work/sway"
  printf 'output * mode 1280x1024 position 0 0\nxwayland %s\n' "$xwayland" >"$work/sway/config"
  # Sway refuses to run as root: there it runs as nobody, in a runtime
  # directory of its own.
  local user=()
  if [ "$(id -u)" -eq 0 ]; then
    user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    chmod a+rx "$work"
    chown -R nobody:nogroup "$XDG_RUNTIME_DIR" "$work/sway"
  fi
  HOME=$work/sway WLR_BACKENDS=x11 WLR_RENDERER=pixman WLR_X11_OUTPUTS=1 \
    exec "${user[@]}" sway -c "$work/sway/config"
}

# The compositor's Wayland socket, and its XWayland server once started.
socket_ready() {
  case $compositor in
    sway) wayland_socket=$(cd "$XDG_RUNTIME_DIR" && ls wayland-? 2>/dev/null | head -n 1) ;;
    *) wayland_socket=divlan ;;
  esac
  [ -n "$wayland_socket" ] && [ -S "$XDG_RUNTIME_DIR/$wayland_socket" ]
}
# Mutter and kwin start XWayland as their child; sway tells its display to
# the programs it starts.
xwayland_ready() {
  if [ "$compositor" = sway ]; then
    xwayland_display=$(cat "$work/sway/display" 2>/dev/null || true)
    if [ -z "$xwayland_display" ]; then
      # Its XWayland lets in only its own user: root, running the tests, too.
      sway_command exec "xhost +si:localuser:$(id -un) && echo \$DISPLAY >$work/sway/display"
      return 1
    fi
  else
    local args
    args=$(ps -o args= --ppid "$compositor_pid" | grep '^/usr/bin/Xwayland' | head -n 1)
    xwayland_display=$(sed -n 's/^[^ ]* \(:[0-9]*\).*/\1/p' <<<"$args")
    xwayland_auth=$(sed -n 's/.* -auth \([^ ]*\).*/\1/p' <<<"$args")
  fi
  [ -n "$xwayland_display" ] && on_xwayland xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 &&
    grep -q 'window id' <<<"$(on_xwayland xprop -root _NET_SUPPORTING_WM_CHECK)"
}
on_xwayland() { DISPLAY=$xwayland_display XAUTHORITY=${xwayland_auth:-} "$@"; }

start_compositor() {
  start_xvfb
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  private_home
  start_session_bus
  "start_$compositor" >"$work/compositor.log" 2>&1 &
  compositor_pid=$!
  pids+=("$compositor_pid")
  if ! eventually socket_ready || { [ "$mode" = xwayland ] && ! eventually xwayland_ready; }; then
    echo "$compositor did not start"
    cat "$work/compositor.log"
    exit 1
  fi
  # The compositor hears the server's pointer once it has entered its
  # output afresh.
  xdotool mousemove 1 1
}

start_game() {
  if [ "$mode" = native ]; then
    # Under the sanitizers a leak's whole stack is walked: Mesa's lie under
    # its driver's code, unloaded by then, which the quick walk stops at.
    ASAN_OPTIONS=fast_unwind_on_malloc=0 WAYLAND_DISPLAY=$wayland_socket QT_QPA_PLATFORM=wayland \
      WAYLAND_DEBUG=client "$exe" 2>"$work/protocol.log" &
  else
    on_xwayland env QT_QPA_PLATFORM=xcb "$exe" 2>"$work/program.log" &
  fi
  game=$!
  pids+=("$game")
  # The compositor hands the window input once it has given it the
  # keyboard.
  eventually window_shown Дивлан && eventually eval '[ "$(keyboard_window)" = Дивлан ]' &&
    eventually stands_still Дивлан || {
    echo "no window on the screen with the keyboard"
    exit 1
  }
}

program_running() { kill -0 "$game" 2>/dev/null; }

# --- Where a window stands: into px, py, pw, ph (its client area on the
# screen), framed (a title bar around it) and full (fullscreen). ---

place_of() {
  case $compositor-$mode in
    sway-*) sway_place "$1" ;;
    kwin-native) kwin_place "$1" ;;
    mutter-native) pointer_place "$1" ;;
    *) x11_place "$1" ;;
  esac
}
window_shown() { place_of "$1" && [ "$pw" -gt 0 ]; }
# Framed, and where it was a moment ago: placed by the compositor.
# Each place is read afresh: a window that moves under a pointer standing
# still is told nothing.
stands_still() {
  pointer_surfaces=
  place_of "$1" && [ "$framed" = 1 ] || return 1
  local before="$px $py $pw $ph"
  sleep 0.2
  pointer_surfaces=
  place_of "$1" && [ "$px $py $pw $ph" = "$before" ]
}

sway_place() {
  local place
  place=$(SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*) swaymsg -t get_tree |
    python3 -c '
import json, sys
def walk(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from walk(child)
for node in walk(json.load(sys.stdin)):
    if node.get("name") == sys.argv[1] and node.get("type") in ("con", "floating_con"):
        r, w = node["rect"], node["window_rect"]
        print(r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"],
              int(node["border"] != "none" and node["deco_rect"]["height"] > 0),
              int(node["fullscreen_mode"] != 0), int(node["type"] == "floating_con"))
' "$1")
  [ -n "$place" ] && read -r px py pw ph framed full floating <<<"$place"
}

# A KWin script run once, its output read from the compositor's log.
kwin_scripts=0
kwin_script() {
  kwin_scripts=$((kwin_scripts + 1))
  local name=divlan$kwin_scripts file=$work/script$kwin_scripts.js id
  printf '%s\n' "$1" >"$file"
  id=$(dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
    org.kde.kwin.Scripting.loadScript "string:$file" "string:$name" | awk '/int32/ {print $2}')
  dbus-send --session --print-reply --dest=org.kde.KWin "/$id" org.kde.kwin.Script.run >/dev/null
  dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
    org.kde.kwin.Scripting.unloadScript "string:$name" >/dev/null
}
# Runs `what` (JavaScript) on the window captioned $1, as `w`.
kwin_on() {
  kwin_script "workspace.clientList().forEach(function (w) {
    if (w.caption === '$1') { $2 }
  });"
}
kwin_place() {
  local mark="place$kwin_scripts"
  kwin_on "$1" "var b = w.bufferGeometry, f = w.frameGeometry;
    print('$mark', b.x, b.y, b.width, b.height, f.height > b.height ? 1 : 0, w.fullScreen ? 1 : 0);"
  local place
  place=$(eventually_line "js: $mark ")
  [ -n "$place" ] && read -r _ _ px py pw ph framed full <<<"$place"
}
eventually_line() {
  for _ in $(seq 50); do
    grep -a "^$1" "$work/compositor.log" | tail -n 1 | grep . && return 0
    sleep 0.1
  done
  return 1
}

x11_place() {
  local window
  window=$(on_xwayland xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
  [ -n "$window" ] || return 1
  local info extents fl fr ft fb
  info=$(on_xwayland xwininfo -id "$window")
  px=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  py=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  pw=$(awk '/^ *Width:/ {print $2}' <<<"$info")
  ph=$(awk '/^ *Height:/ {print $2}' <<<"$info")
  extents=$(on_xwayland xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ' ')
  IFS=, read -r fl fr ft fb <<<"${extents:-0,0,0,0}"
  framed=$((ft > 0 ? 1 : 0))
  full=0
  grep -q _NET_WM_STATE_FULLSCREEN <<<"$(on_xwayland xprop -id "$window" _NET_WM_STATE)" && full=1
  x11_window=$window
}

# --- On mutter natively, from the protocol log. ---

# The program's xdg_toplevel object with this title, its xdg_surface and
# its wl_surface.
toplevel_titled() {
  sed -n "s/.*-> xdg_toplevel@\([0-9]*\)\.set_title(\"$1\").*/\1/p" "$work/protocol.log" | tail -n 1
}
xdg_surface_of() {
  sed -n "s/.*-> xdg_surface@\([0-9]*\)\.get_toplevel(new id xdg_toplevel@$1).*/\1/p" \
    "$work/protocol.log" | tail -n 1
}
surface_of() {
  sed -n "s/.*get_xdg_surface(new id xdg_surface@$(xdg_surface_of "$1"), wl_surface@\([0-9]*\)).*/\1/p" \
    "$work/protocol.log" | tail -n 1
}
# The size the program last gave its window, decoration included.
window_geometry_of() {
  sed -n "s/.*-> xdg_surface@$(xdg_surface_of "$1")\.set_window_geometry(\(.*\))$/\1/p" \
    "$work/protocol.log" | tail -n 1 | tr -d ,
}
# The surface that has the keyboard.
keyboard_surface() {
  sed -n 's/.*wl_keyboard@[0-9]*\.enter([0-9]*, wl_surface@\([0-9]*\),.*/\1/p' "$work/protocol.log" |
    tail -n 1
}

# Qt's own decoration: a 30-pixel bar over a 3-pixel border, its buttons 18
# pixels wide, 5 apart and 8 from the right edge: close, maximise, minimise.
decoration_top=30
decoration_side=3

# The pointer put at a point of the screen: the program's surface under
# it, and where on it, from the last enter or motion it was told; false
# when it left the program's surfaces.
surface_count() { grep -c 'get_xdg_surface' "$work/protocol.log" || true; }
pointer_at() {
  local before last
  # Where the pointer stands already, the surface under it has been told,
  # unless another surface has come over it since; from outside the
  # program's windows, the surface is told anew.
  if [ "$(xdotool getmouselocation --shell | head -n 2 | tr '\n' ' ')" != "X=$1 Y=$2 " ] ||
    [ "${pointer_surfaces:-}" != "$(surface_count)" ]; then
    pointer_surfaces=$(surface_count)
    before=$(pointer_events)
    xdotool mousemove 0 0 mousemove "$1" "$2"
    eventually eval '[ "$(pointer_events)" -gt "$before" ] && last_pointer_event_is_on' >/dev/null ||
      return 1
  fi
  last=$(grep -E 'wl_pointer@[0-9]+\.(enter|motion|leave)\(' "$work/protocol.log" | tail -n 1)
  ! grep -q '\.leave(' <<<"$last" || return 1
  pointer_surface=$(grep -E 'wl_pointer@[0-9]+\.enter\(' "$work/protocol.log" | tail -n 1 |
    sed 's/.*wl_surface@\([0-9]*\),.*/\1/')
  read -r local_x local_y <<<"$(sed 's/.*, \([0-9.]*\), \([0-9.]*\))$/\1 \2/' <<<"$last")"
  local_x=${local_x%.*} local_y=${local_y%.*}
}
# Mutter puts a new window at the middle of its output: the main window is
# sought there, a box over the main window's middle. Qt decorates a window
# that is not fullscreen.
pointer_place() {
  local toplevel probe_x=640 probe_y=512 gx gy gw gh
  toplevel=$(toplevel_titled "$1")
  [ -n "$toplevel" ] || return 1
  if [ "$1" != Дивлан ]; then
    pointer_place Дивлан || return 1
    probe_x=$((px + pw / 2)) probe_y=$((py + ph / 2))
  fi
  pointer_at "$probe_x" "$probe_y" && [ "$pointer_surface" = "$(surface_of "$toplevel")" ] || return 1
  read -r gx gy gw gh <<<"$(window_geometry_of "$toplevel")"
  framed=0 full=1 top=0 side=0
  if [ "$gw" -gt 791 ] || [ "$1" != Дивлан ]; then
    framed=1 full=0 top=$decoration_top side=$decoration_side
  fi
  px=$((probe_x - local_x + gx + side))
  py=$((probe_y - local_y + gy + top))
  pw=$((gw - 2 * side))
  ph=$((gh - top - side))
}

# --- Requests, as a person makes them: the compositor's IPC or keys, or
# its X11 window manager's requests under XWayland. ---

sway_command() {
  SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*) swaymsg "$@" >/dev/null
}

# Qt's decoration on mutter, natively: a button given by its distance from
# the right edge to its middle.
press_decoration_button() {
  # Where the compositor has put the window, which it may still be moving
  # after a state it left.
  eventually stands_still "$1"
  local from_right
  case $2 in
    close) from_right=$((8 + 9)) ;;
    maximise) from_right=$((8 + 18 + 5 + 9)) ;;
  esac
  xdotool mousemove $((px + pw + decoration_side - from_right)) $((py - decoration_top / 2)) click 1
}

# Asks for fullscreen or maximise ($1) to be entered (on) or left (off).
# What a compositor offers only as a toggle is toggled; sway has no
# maximised state.
request() {
  local state=$1 turn=$2
  case $compositor-$mode-$state in
    sway-*-fullscreen) sway_command "[title=\"^Дивлан\$\"] fullscreen $([ "$turn" = on ] && echo enable || echo disable)" ;;
    sway-*-maximise) return 1 ;;
    kwin-*-fullscreen) kwin_on Дивлан "w.fullScreen = $([ "$turn" = on ] && echo true || echo false);" ;;
    kwin-*-maximise) kwin_on Дивлан "w.setMaximize($([ "$turn" = on ] && echo true, true || echo false, false));" ;;
    mutter-native-fullscreen) xdotool key super+f ;;
    mutter-native-maximise) press_decoration_button Дивлан maximise ;;
    mutter-xwayland-*)
      local states=fullscreen
      [ "$state" = fullscreen ] || states=maximized_vert,maximized_horz
      on_xwayland wmctrl -i -r "$(x11_id Дивлан)" -b "$([ "$turn" = on ] && echo add || echo remove),$states"
      manager_handled
      ;;
  esac
}
x11_id() { on_xwayland xdotool search --onlyvisible --name "^$1\$" | head -n 1; }

# Mutter handles the requests it is sent in turn: once it has handled one
# sent after them, it has handled them all.
manager_handled() {
  local main_id
  main_id=$(x11_id Дивлан)
  on_xwayland wmctrl -i -r "$main_id" -b add,above
  eventually eval 'grep -q _NET_WM_STATE_ABOVE <<<"$(on_xwayland xprop -id "$main_id" _NET_WM_STATE)"'
  on_xwayland wmctrl -i -r "$main_id" -b remove,above
}

close_main() {
  case $compositor-$mode in
    sway-*) sway_command "[title=\"^Дивлан\$\"] kill" ;;
    kwin-*) kwin_on Дивлан "w.closeWindow();" ;;
    mutter-native) press_decoration_button Дивлан close ;;
    mutter-xwayland) on_xwayland wmctrl -i -c "$(x11_id Дивлан)" ;;
  esac
}

# --- What the checks read. ---

client_origin() {
  place_of Дивлан
  origin_x=$px origin_y=$py
}

# At 791 x 675 in its frame or decoration, not fullscreen, and so a while
# longer: a state's request or configure is undone.
normal_at_own_size() { place_of Дивлан && [ "$pw $ph $framed $full" = "791 675 1 0" ]; }
stays_normal() {
  eventually normal_at_own_size && holds normal_at_own_size || {
    echo "the window is ${pw:-?}x${ph:-?}, framed $framed, fullscreen $full"
    return 1
  }
}

# A state asked for twice, withdrawn, and asked for again: the window is
# back at its size and frame each time.
state_never_sticks() {
  local turn
  for turn in on on off on; do
    request "$1" "$turn" || return 0
    stays_normal || {
      echo "after $1 $turn"
      return 1
    }
  done
}

no_protocol_error() {
  [ "$mode" != native ] || ! grep -q 'wl_display@1\.error' "$work/protocol.log"
}

# The box stands over the main window, its middle within a few pixels of
# the window's (a frame's or decoration's rounding).
box_over_window() {
  place_of Дивлан || return 1
  main_x=$px main_y=$py main_w=$pw main_h=$ph
  place_of divlan || {
    echo "no box over the window's middle"
    return 1
  }
  local dx=$((px + pw / 2 - main_x - main_w / 2)) dy=$((py + ph / 2 - main_y - main_h / 2))
  [ "${dx#-}" -le 4 ] && [ "${dy#-}" -le 4 ] || {
    echo "the box's middle stands $dx, $dy from the window's"
    return 1
  }
}

# Which of the program's windows has the keyboard: its caption.
keyboard_window() {
  if [ "$mode" = native ]; then
    local surface
    surface=$(keyboard_surface)
    [ "$surface" = "$(surface_of "$(toplevel_titled divlan)")" ] && echo divlan
    [ "$surface" = "$(surface_of "$(toplevel_titled Дивлан)")" ] && echo Дивлан
  else
    on_xwayland xdotool getwindowfocus getwindowname
  fi
  return 0
}
box_has_keyboard() {
  local has
  has=$(keyboard_window)
  [ "$has" = divlan ] || echo "the keyboard is with ${has:-neither window}"
  [ "$has" = divlan ]
}

# What the screen shows where the box stands, into the file: the box, where
# no window covers it.
box_shot() {
  place_of divlan && import -window root -crop "${pw}x$ph+$px+$py" +repage "$work/$1.ppm"
}
box_still_shown() { box_shot after && cmp -s "$work/before.ppm" "$work/after.ppm"; }

# A click on the main window beside the box, while the box is up.
click_beside_box() {
  place_of Дивлан
  xdotool mousemove $((px + 20)) $((py + 100)) click 1
}

# --- A window minimised alone and one activated, as a task bar asks, by a
# KWin script or as an X11 window manager's requests. ---

minimise() {
  case $compositor in
    kwin) kwin_on "$1" "w.minimized = true;" ;;
    *) on_xwayland xdotool windowminimize "$2" ;;
  esac
}
activate() {
  case $compositor in
    kwin) kwin_on "$1" "workspace.activeClient = w;" ;;
    *) on_xwayland wmctrl -i -a "$2" ;;
  esac
}
minimised() {
  case $compositor in
    kwin)
      local mark="minimised$kwin_scripts"
      kwin_on "$1" "print('$mark', w.minimized ? 1 : 0);"
      [ "$(eventually_line "js: $mark " | awk '{print $3}')" = 1 ]
      ;;
    *) grep -q 'window state: Iconic' <<<"$(on_xwayland xprop -id "$2" WM_STATE)" ;;
  esac
}

keep_screenshot() {
  [ -z "${E2E_KEEP_DIR:-}" ] || import -window root "$E2E_KEEP_DIR/$compositor-$mode-$1.png"
}

start_compositor
start_game
case $case_name in
  window)
    check "the window is 791 x 675 in its frame or decoration" stays_normal
    keep_screenshot window
    check "fullscreen asked twice, withdrawn and asked again never sticks" \
      state_never_sticks fullscreen
    check "maximise asked twice, withdrawn and asked again never sticks" state_never_sticks maximise
    ;;
  box)
    check "a game is lost" lose_game
    check "the loss box is shown" eventually window_shown divlan
    check "the box stands over the window's middle" eventually box_over_window
    keep_screenshot box
    check "the box has the keyboard" eventually box_has_keyboard
    box_shot before
    click_beside_box
    check "after a click on the window the box keeps the keyboard" holds box_has_keyboard
    check "and stays shown over the window" box_still_shown
    keep_screenshot click
    xdotool key Return
    check "Enter closes the box" eventually eval '! window_shown divlan'
    check "the lost cell turns red" eventually lost_cell_red
    ;;
  minimised_box)
    check "a game is lost" lose_game
    check "the loss box is shown" eventually window_shown divlan
    check "the box has the keyboard" eventually box_has_keyboard
    box_id= main_id=
    [ "$mode" = native ] || box_id=$(x11_id divlan) main_id=$(x11_id Дивлан)
    # A compositor may refuse to minimise a modal box alone (mutter offers
    # no minimise for it); what it does, it has done before the activation.
    minimise divlan "$box_id"
    [ "$compositor" != mutter ] || manager_handled
    activate Дивлан "$main_id"
    check "the main window activated, the box is back" \
      eventually eval '! minimised divlan "$box_id" && window_shown divlan'
    check "over the window's middle" eventually box_over_window
    check "with the keyboard" eventually box_has_keyboard
    keep_screenshot minimised
    xdotool key Return
    check "Enter closes the box" eventually eval '! window_shown divlan'
    check "the lost cell turns red" eventually lost_cell_red
    ;;
  *)
    echo "unknown case $case_name"
    exit 2
    ;;
esac
check "no protocol error" no_protocol_error
close_main
check "the compositor's close ends the program with status 0" ends_with_status_zero "$game" \
  "$work/protocol.log"

echo "e2e $compositor $mode $case_name: $failures failed"
[ "$failures" -eq 0 ]

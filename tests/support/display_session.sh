# SPDX-License-Identifier: GPL-3.0-or-later
# What the tests that run the program on a display server of their own
# share. Sourcing it makes the test's temporary folder, `work`, and `pids`,
# the processes to end when it is done; unless the test sets a trap of its
# own, they are ended and the folder goes when it exits.
work=$(mktemp -d)
pids=()
trap 'stop_all; rm -rf "$work"' EXIT

# A step that fails outside a check ends the test: it says which, so that a
# wait that ran out on a busy machine is named in the test's output.
set -o errtrace
trap 'echo "FAILED: ${BASH_SOURCE[0]##*/} line $LINENO: $BASH_COMMAND" >&2' ERR

failures=0
# The X displays' lock files this test made, removed by stop_all.
display_locks=()
# Runs a check; a failure is counted and named, and the test goes on.
check() {
  local what=$1
  shift
  if ! "$@"; then
    failures=$((failures + 1))
    echo "FAILED: $what"
  fi
}

# How long a step's effect may take to show: on a machine whose every core
# is busy, a program started, a window framed or a box closed take seconds.
deadline_seconds=${DISPLAY_TEST_DEADLINE:-30}

# Runs a check until it holds, up to the deadline; the last try's output is
# shown.
eventually() {
  local until=$((SECONDS + deadline_seconds))
  while [ "$SECONDS" -lt "$until" ]; do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  "$@"
}

# A check holds throughout a while (a second unless told), tried every
# tenth of one: what must not happen after a step, which may come late.
holds() {
  "$@" || return 1
  for _ in $(seq $((${hold_seconds:-1} * 10))); do
    sleep 0.1
    "$@" || return 1
  done
}

# Waits for a process to end, up to the deadline; true once it has.
ended() {
  local until=$((SECONDS + deadline_seconds))
  while [ "$SECONDS" -lt "$until" ]; do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  ! kill -0 "$1" 2>/dev/null
}

# The process ends by itself, with status 0, before the deadline; where it
# doesn't, the end of the log given, if any, says why.
ends_with_status_zero() {
  local pid=$1 log=${2:-} status=0
  if ! ended "$pid"; then
    echo "still running"
    return 1
  fi
  wait "$pid" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "ended with status $status"
    [ -z "$log" ] || tail -n 3 "$log"
  fi
  [ "$status" -eq 0 ]
}

# Ends one of the processes started here; one that doesn't heed the request
# within two seconds (xfwm4, at times) is killed.
stop() {
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 20); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# Ends every process in `pids`, the last started first.
stop_all() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    stop "${pids[i]}"
  done
  rm -f "${display_locks[@]}"
}

# Starts an X server on a free display, of the size given (1280x1024 unless
# told), its process in `xvfb` and in `pids`, and exports its DISPLAY. The
# display is one from 100 on: the XWayland servers that compositors start
# take the lowest free ones, sway's among the first 33 alone, which a crowd
# of tests' servers would fill. Where another server has the display, the
# next one is tried.
start_xvfb() {
  local display=$((100 + RANDOM % 800))
  for _ in $(seq 20); do
    rm -f "$work/display"
    Xvfb ":$display" -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp 3>"$work/display" \
      2>"$work/xvfb.log" &
    xvfb=$!
    eventually eval '[ -s "$work/display" ] || ! kill -0 "$xvfb" 2>/dev/null' || break
    [ ! -s "$work/display" ] || break
    # It ended: another server has the display.
    wait "$xvfb" || true
    display=$((display + 1))
  done
  pids+=("$xvfb")
  if [ ! -s "$work/display" ]; then
    echo "Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 1
  fi
  export DISPLAY=:$(cat "$work/display")
  # Xvfb takes no lock file for a display it picks itself, and KWin picks
  # its XWayland's display by lock files alone: this one says the display
  # is taken, until the test ends.
  local lock
  lock=/tmp/.X$(cat "$work/display")-lock
  if (set -o noclobber && printf '%10d\n' "$xvfb" >"$lock") 2>/dev/null; then
    display_locks+=("$lock")
  fi
}

# An X server, with a runtime directory of the test's own, for a Qt program
# that tells the accessibility bus of its D-Bus session all along, as it
# does while a screen reader runs.
start_accessible_display() {
  start_xvfb "$@"
  mkdir -m 700 "$work/runtime"
  export XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# A home, a runtime directory and settings of the test's own, so that
# nothing the desktop's programs keep or find is another test's.
private_home() {
  export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache
  export XDG_DATA_HOME=$work/home/.local/share XDG_RUNTIME_DIR=$work/runtime
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# A D-Bus session of the test's own, over which the desktops' programs talk
# and whose services it starts on the display, exported.
start_session_bus() {
  local address
  address=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=3 \
    3>"$work/bus.pid")
  pids+=("$(cat "$work/bus.pid")")
  export DBUS_SESSION_BUS_ADDRESS=$address
}

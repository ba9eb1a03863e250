# SPDX-License-Identifier: GPL-3.0-or-later
# What the tests that run the program on a display server of their own
# share. Sourced after the caller has set `work`, its temporary folder, and
# `pids`, the processes to end when it is done.

failures=0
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
}

# Starts an X server on a free display, of the size given (1280x1024 unless
# told), its process in `xvfb` and in `pids`, and exports its DISPLAY.
start_xvfb() {
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp 3>"$work/display" \
    2>"$work/xvfb.log" &
  xvfb=$!
  pids+=("$xvfb")
  if ! eventually test -s "$work/display"; then
    echo "Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 1
  fi
  export DISPLAY=:$(cat "$work/display")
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

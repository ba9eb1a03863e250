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

# Runs a check until it holds, for up to ten seconds: what a step changes on
# a loaded machine may take a while to show.
eventually() {
  for _ in $(seq 100); do
    "$@" 2>/dev/null && return 0
    sleep 0.1
  done
  "$@"
}

# The process ends by itself, with status 0, within ten seconds; where it
# doesn't, the end of the log given, if any, says why.
ends_with_status_zero() {
  local pid=$1 log=${2:-} status=0
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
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
  for _ in $(seq 300); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  if [ ! -s "$work/display" ]; then
    echo "Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 1
  fi
  export DISPLAY=:$(cat "$work/display")
}

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The X server goes away under the running program, once during a game and
# once while the loss message is open: the program must end within a second,
# with a failure status of its own (not a signal, so no core), and say so in
# one line on stderr.
set -euo pipefail

exe=$1
work=$(mktemp -d)
xvfb=
program=
cleanup() {
  for pid in $program $xvfb; do kill -KILL "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Qt warns on stderr about a missing runtime directory; give it one, so that
# stderr holds only what the program says about the display.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

failures=0
fail() {
  failures=$((failures + 1))
  echo "FAILED: $1"
}

start_server() {
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  # Killed on purpose: no job report from the shell.
  disown "$xvfb"
  for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  export DISPLAY=:$(cat "$work/display")
}

# md5 of a w x h area at client position (x, y).
area() {
  import -window root -crop "${3}x${4}+$((origin_x + $1))+$((origin_y + $2))" +repage png:- |
    md5sum
}
# Waits until the area changes from what it was before the last action.
await_change() {
  for _ in $(seq 100); do
    [ "$(area "$@")" != "$before" ] && return 0
    sleep 0.05
  done
  return 1
}

start_program() {
  "$exe" 2>"$work/stderr" &
  program=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name 'Дивлан' | head -n 1)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  origin_x=$X
  origin_y=$Y
}

click_client() {
  xdotool mousemove "$((origin_x + $1))" "$((origin_y + $2))" click 1
}

# The first board of a run with the stored fields: the cell (1, 9) is a mine.
start_game() {
  local cell_x=$((290 + 9 * 21)) cell_y=$((53 + 206 + 9 * 21))
  before=$(area "$cell_x" "$cell_y" 20 20)
  click_client $((2 + 189 + 332 + 37)) $((2 + 4 + 8 + 12))
  await_change "$cell_x" "$cell_y" 20 20 || fail "$1: the game did not start"
}

lose_game() {
  click_client $((290 + 21 + 10)) $((53 + 206 + 9 * 21 + 10))
  timeout 10 xdotool search --sync --onlyvisible --name '^divlan$' >/dev/null ||
    fail "$1: no loss message"
}

# Kills the server with the signal and checks how the program ended.
lose_display() {
  local what=$1 signal=$2 status=0
  local killed_at
  killed_at=$(date +%s%N)
  kill "-$signal" "$xvfb"
  for _ in $(seq 100); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.01
  done
  local elapsed_ms=$((($(date +%s%N) - killed_at) / 1000000))
  if kill -0 "$program" 2>/dev/null; then
    fail "$what: still running ${elapsed_ms} ms after the display went"
    return
  fi
  wait "$program" || status=$?
  program=
  xvfb=
  echo "$what: ended after ${elapsed_ms} ms with status $status"
  [ "$elapsed_ms" -le 1000 ] || fail "$what: took ${elapsed_ms} ms to end"
  [ "$status" -ne 0 ] || fail "$what: ended with status 0"
  [ "$status" -lt 128 ] || fail "$what: died of signal $((status - 128))"
  local lines
  lines=$(wc -l <"$work/stderr")
  [ "$lines" -eq 1 ] || fail "$what: $lines lines on stderr"
  sed 's/^/  stderr: /' "$work/stderr"
}

start_server
start_program
start_game "during a game"
lose_display "during a game" TERM

start_server
start_program
start_game "with the message open"
lose_game "with the message open"
lose_display "with the message open" KILL

echo "lost display: $failures failed"
[ "$failures" -eq 0 ]

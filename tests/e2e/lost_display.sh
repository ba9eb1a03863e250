#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The X server goes away under the running program, once during a game and
# once while the loss message is open: the program must end within a second,
# with a failure status of its own (not a signal, so no core), and say so in
# one line on stderr.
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

# Qt warns on stderr about a missing runtime directory; give it one, so that
# stderr holds only what the program says about the display.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

fail() {
  failures=$((failures + 1))
  echo "FAILED: $1"
}

start_server() {
  start_xvfb
  # Killed on purpose: no job report from the shell.
  disown "$xvfb"
}

start_program() {
  "$exe" 2>"$work/stderr" &
  program=$!
  pids+=("$program")
  window=$(timeout "$deadline_seconds" xdotool search --sync --onlyvisible --name 'Дивлан' |
    head -n 1)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  origin_x=$X
  origin_y=$Y
}
client_origin() { :; }

# The first board of a run with the stored fields: the cell (1, 9) is a mine.
start_game() {
  press_start "$mine_col" "$mine_row" || fail "$1: the game did not start"
}

lose_game() {
  click_client "$(cell_x "$mine_col")" "$(cell_y "$mine_row")"
  timeout "$deadline_seconds" xdotool search --sync --onlyvisible --name '^divlan$' >/dev/null ||
    fail "$1: no loss message"
}

# Kills the server with the signal and checks how the program ended.
lose_display() {
  local what=$1 signal=$2 status=0
  local killed_at
  killed_at=$(date +%s%N)
  kill "-$signal" "$xvfb"
  local until=$((SECONDS + deadline_seconds))
  while kill -0 "$program" 2>/dev/null && [ "$SECONDS" -lt "$until" ]; do
    sleep 0.01
  done
  local elapsed_ms=$((($(date +%s%N) - killed_at) / 1000000))
  if kill -0 "$program" 2>/dev/null; then
    fail "$what: still running ${elapsed_ms} ms after the display went"
    return
  fi
  wait "$program" || status=$?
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

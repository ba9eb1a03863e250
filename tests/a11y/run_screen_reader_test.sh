#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the screen-reader test in a private X server and a private D-Bus
# session, whose accessibility bus at-spi2-core starts on demand.
set -euo pipefail

exe=$1
first_board=$2
script=$3
work=$(mktemp -d)
pids=()
. "$(dirname "$0")/../support/display_session.sh"
cleanup() {
  stop_all
  rm -rf "$work"
}
trap cleanup EXIT

start_xvfb
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Debian's own Python serves pyatspi; another one may come first on the PATH.
dbus-run-session -- /usr/bin/python3 -B "$script" "$exe" "$first_board"

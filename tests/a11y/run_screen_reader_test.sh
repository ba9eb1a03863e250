#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the screen-reader test in a private X server and a private D-Bus
# session, whose accessibility bus at-spi2-core starts on demand.
set -euo pipefail

exe=$1
first_board=$2
script=$3
. "$(dirname "$0")/../support/display_session.sh"

start_accessible_display
# Debian's own Python serves pyatspi; another one may come first on the PATH.
dbus-run-session -- /usr/bin/python3 -B "$script" "$exe" "$first_board"

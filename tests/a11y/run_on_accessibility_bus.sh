#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a GUI test program on a private X server, in a private D-Bus session
# whose accessibility bus is on: Qt then tells the program's accessibility
# events, which the test reads in-process before the bus has them.
set -euo pipefail

exe=$1
shift
. "$(dirname "$0")/../support/display_session.sh"

start_accessible_display
# Asking for the accessibility bus's address starts it; Qt looks for it
# only once, as the program starts.
dbus-run-session -- bash -c 'dbus-send --session --print-reply --dest=org.a11y.Bus \
  /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null && exec "$@"' run "$exe" "$@"

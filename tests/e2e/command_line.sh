#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's command line, with no display unless a case says so: what
# each invocation prints first, where, and the status it ends with; and a
# Qt option that still reaches Qt.
set -euo pipefail

exe=$1
work=$(mktemp -d)
pids=()
trap 'stop_all; rm -rf "$work"' EXIT
source "$(dirname "$0")/../support/display_session.sh"

# Qt warns on stderr about a missing runtime directory; give it one.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

usage="Usage: divlan [option]"
version_line="divlan $(sed -n '1s/^divlan (\([^)]*\)).*/\1/p' "$(dirname "$0")/../../debian/changelog")"
# arguments | status | the stream it prints on (the other stays empty) |
# its first line | what it holds: the help, or that one line alone
cases="--help|0|stdout|$usage|help
-h|0|stdout|$usage|help
--version|0|stdout|$version_line|one
-v|0|stdout|$version_line|one
--bogus|1|stderr|divlan: Unknown option 'bogus'.|help
-x|1|stderr|divlan: Unknown option 'x'.|help
extra|1|stderr|divlan: Unexpected argument 'extra'.|help
-platform offscreen --bogus|1|stderr|divlan: Unknown option 'bogus'.|help
-display :1 -v|0|stdout|$version_line|one
|1|stderr|divlan: cannot open a window: could not connect to display|one"

run_case() {
  local arguments=$1 status=$2 stream=$3 first=$4 holds=$5 got=0
  local other=stdout what="divlan $arguments"
  [ "$stream" = stdout ] && other=stderr
  # shellcheck disable=SC2086 # the arguments are split as a shell would
  timeout 20 "$exe" $arguments >"$work/stdout" 2>"$work/stderr" || got=$?
  check "$what: status $got, not $status" test "$got" = "$status"
  check "$what: first line on $stream is '$(head -n 1 "$work/$stream")', not '$first'" \
    test "$(head -n 1 "$work/$stream")" = "$first"
  check "$what: prints on $other too: $(cat "$work/$other")" test ! -s "$work/$other"
  case $holds in
    help)
      check "$what: no usage" grep -qxF "$usage" "$work/$stream"
      check "$what: no --help in the help" grep -qE '^ +-h, --help ' "$work/$stream"
      ;;
    one) check "$what: more than one line" test "$(wc -l <"$work/$stream")" = 1 ;;
  esac
}

while IFS='|' read -r arguments status stream first holds; do
  run_case "$arguments" "$status" "$stream" "$first" "$holds"
done <<<"$cases"

# -display names the X server when DISPLAY doesn't: the window shows there.
start_xvfb
display=$DISPLAY
unset DISPLAY
"$exe" -display "$display" 2>"$work/shown.log" &
pids+=($!)
window_shown() {
  env DISPLAY="$1" timeout 20 xdotool search --sync --onlyvisible --name 'Дивлан' >/dev/null
}
check "-display: no window on $display" window_shown "$display"

echo "command line: $failures failed"
[ "$failures" -eq 0 ]

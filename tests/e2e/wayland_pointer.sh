# SPDX-License-Identifier: GPL-3.0-or-later
# What the program's Wayland protocol log, $work/protocol.log, tells of the
# pointer, for the e2e scripts that read where its surfaces stand from
# where the pointer entered and moved on them. Sourced after
# display_session.sh.

pointer_log() { grep -E 'wl_pointer@[0-9]+\.(enter|motion|leave)\(' "$work/protocol.log" || true; }
pointer_events() { pointer_log | wc -l; }
last_pointer_event_is_on() { ! pointer_log | tail -n 1 | grep -q '\.leave('; }

# The program's answer to a move of the pointer by (dx, dy) over one of its
# surfaces: the two newest pointer events, both told after the first
# `before`, stand that far apart on it. Where the second one stands goes
# into lx, ly. An enter or a leave told late, of a window that came, went
# or moved under the pointer before the move, can't pass for it.
moved_by() {
  local before=$1 dx=$2 dy=$3 pair
  mapfile -t pair < <(pointer_log | tail -n +"$((before + 1))" | tail -n 2 |
    sed -n 's/.*\.\(enter\|motion\)(.*, \([0-9]*\)\.[0-9]*, \([0-9]*\)\.[0-9]*)$/\1 \2 \3/p')
  [ "${#pair[@]}" -eq 2 ] || return 1
  local x1 y1 kind2 x2 y2
  read -r _ x1 y1 <<<"${pair[0]}"
  read -r kind2 x2 y2 <<<"${pair[1]}"
  [ "$kind2" = motion ] && [ $((x2 - x1)) -eq "$dx" ] && [ $((y2 - y1)) -eq "$dy" ] || return 1
  lx=$x2 ly=$y2
}

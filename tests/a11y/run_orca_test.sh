#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the Orca test in a process namespace of its own, where Orca finds no
# other Orca and everything started goes when the test ends: a private X
# server with openbox, a private home and D-Bus session, whose accessibility
# bus at-spi2-core starts on demand, and speech-dispatcher speaking through
# ALSA into a file (its default, PulseAudio, fails without a sound server
# and blocks Orca).
set -euo pipefail

if [ -z "${DIVLAN_ORCA_NAMESPACE:-}" ]; then
  map=()
  if [ "$(id -u)" -ne 0 ]; then map=(--map-root-user); fi
  exec unshare "${map[@]}" --pid --fork --mount-proc \
    env DIVLAN_ORCA_NAMESPACE=1 bash "$0" "$@"
fi

exe=$1
first_board=$2
script=$3
# The language Orca speaks in, C.UTF-8 unless told.
lang=${4:-C.UTF-8}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pids=()
. "$here/../support/display_session.sh"
trap 'rm -rf "$work"' EXIT

start_xvfb

export HOME=$work/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cat >"$HOME/.asoundrc" <<ALSA
pcm.!default {
  type file
  slave.pcm "null"
  file "$work/speech.raw"
  format "raw"
}
ALSA
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<SPEECHD
AudioOutputMethod "alsa"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
SPEECHD
mkdir "$work/orca"
cp "$here/orca-customizations.py" "$work/orca/"
export DIVLAN_SPEECH_LOG=$work/speech.log

# Another locale is made here, in a directory of the test's own, so that
# the machine's stays as it is.
if [ "$lang" != C.UTF-8 ]; then
  mkdir "$work/locale"
  localedef -i "${lang%%.*}" -f UTF-8 "$work/locale/$lang"
  export LOCPATH=$work/locale
fi

openbox >"$work/openbox.log" 2>&1 &
# Debian's own Python serves pyatspi and Orca; another one may come first on
# the PATH.
dbus-run-session -- /usr/bin/python3 -B "$script" "$exe" "$first_board" "$work/orca" "$lang"

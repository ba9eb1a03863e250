#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `make install` into a staging directory: the installed files as the
# desktop wants them; then `make uninstall`, which leaves what was there
# before and nothing else.
set -euo pipefail

src=$1
build=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage=$work/stage

failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}
source "$(dirname "$0")/installed_tree.sh"

# What was there before: a directory the install puts a file into, and a
# parent of one it makes.
mkdir -p "$stage/opt/divlan-test/share/applications" "$stage/opt/divlan-test/share/man"
before=$(cd "$stage" && find . | sort)

# -o build: the tree is built already; only the install step runs.
make --no-print-directory -s -C "$src" -o build install BUILD="$build" DESTDIR="$stage" \
  PREFIX=/opt/divlan-test >/dev/null
check_installed_tree "$stage/opt/divlan-test" "$version"

make --no-print-directory -s -C "$src" uninstall BUILD="$build" >/dev/null
after=$(cd "$stage" && find . | sort)
[ "$after" = "$before" ] || fail "after uninstall: $(diff <(echo "$before") <(echo "$after"))"

# Without PREFIX the program goes under /usr/local.
env -u PREFIX make --no-print-directory -s -C "$src" -o build install BUILD="$build" \
  DESTDIR="$stage/default" >/dev/null
[ -x "$stage/default/usr/local/games/divlan" ] || fail "PREFIX does not default to /usr/local"
make --no-print-directory -s -C "$src" uninstall BUILD="$build" >/dev/null
left=$(cd "$stage/default" && find . -mindepth 1)
[ -z "$left" ] || fail "uninstall left $left"

[ "$failures" -eq 0 ]

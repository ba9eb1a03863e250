#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages built twice, from copies of the tree in two
# directories of different names and depths, one after the other, the
# second copy's files dated years earlier and built in another time zone
# and umask: the .debs are the same byte for byte.
set -euo pipefail

src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

copy_tree() {
  mkdir -p "$1"
  tar -C "$src" --exclude-vcs --exclude=./build --exclude='./build-*' -cf - . | tar -C "$1" -xf -
}

first=$work/a/divlan
second=$work/another/place/further/down/divlan-copy
copy_tree "$first"
copy_tree "$second"
find "$second" -exec touch -h -d '2001-02-03 04:05:06' {} +

DEB_BUILD_OPTIONS=nocheck "$first/scripts/build-package" "$work/first" >/dev/null
(
  umask 0002
  TZ=Asia/Kamchatka DEB_BUILD_OPTIONS=nocheck "$second/scripts/build-package" "$work/second" \
    >/dev/null
)

failures=0
debs=0
for deb in "$work"/first/*.deb; do
  name=$(basename "$deb")
  debs=$((debs + 1))
  (cd "$work" && sha256sum "first/$name" "second/$name")
  if ! cmp "$deb" "$work/second/$name"; then
    failures=$((failures + 1))
    echo "FAILED: $name differs"
  fi
done
[ "$debs" -ge 1 ] || { echo "FAILED: no package was built"; exit 1; }
[ "$(ls "$work"/second/*.deb | wc -l)" -eq "$debs" ] || { echo "FAILED: not the same packages"; exit 1; }
[ "$failures" -eq 0 ]

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `make package`: a .deb with the program under /usr, the libraries it links
# and Qt's window-system plugins as dependencies, the project's version,
# and nothing lintian warns of.
set -euo pipefail

build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Built apart from the build tree's own package, so that a `make package`
# running beside the tests is not disturbed.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" ||
  { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/divlan_*.deb)

failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

id=org.example.divlan
expected="./usr/games/divlan
./usr/share/applications/$id.desktop
./usr/share/doc/divlan/changelog.gz
./usr/share/doc/divlan/copyright
./usr/share/icons/hicolor/scalable/apps/$id.svg
./usr/share/man/man6/divlan.6.gz
./usr/share/metainfo/$id.metainfo.xml"
actual=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort)
[ "$actual" = "$expected" ] || fail "file list: $actual"

[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version"
[ "$(basename "$deb")" = "divlan_${version}_$(dpkg --print-architecture).deb" ] || fail "file name $(basename "$deb")"
depends=$(dpkg-deb -f "$deb" Depends)
# The package names alone, one a line.
names=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
# What dpkg-shlibdeps found for the linked libraries, and the plugin package
# no library names.
for package in qt6-qpa-plugins libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 \
  libxcb1; do
  grep -Fqx "$package" <<<"$names" || fail "Depends lacks $package: $depends"
done

# Notes (info and below) are lintian's advice; a warning is a fault.
lintian --fail-on error,warning "$deb" 2>&1 ||
  fail "lintian reports errors or warnings"

[ "$failures" -eq 0 ]

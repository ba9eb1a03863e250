#!/usr/bin/env bash
# `make install` into a staging directory: every file where the desktop
# looks for it, and the desktop entry and metainfo accepted by the
# validators.
set -euo pipefail

src=$1
build=$2
id=org.example.divlan
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

# -o build: the tree is built already; only the install step runs.
make --no-print-directory -s -C "$src" -o build install BUILD="$build" DESTDIR="$stage" \
  PREFIX=/opt/divlan-test >/dev/null
root=$stage/opt/divlan-test

failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

expected="games/divlan
share/applications/$id.desktop
share/doc/divlan/changelog.gz
share/doc/divlan/copyright
share/icons/hicolor/scalable/apps/$id.svg
share/man/man6/divlan.6.gz
share/metainfo/$id.metainfo.xml"
actual=$(cd "$root" && find . -type f | sed 's|^\./||' | sort)
[ "$actual" = "$expected" ] || fail "installed files under PREFIX: $actual"
[ -x "$root/games/divlan" ] || fail "the program is not executable"

entry=$root/share/applications/$id.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate"
appstreamcli validate --no-net --strict "$root/share/metainfo/$id.metainfo.xml" ||
  fail "appstreamcli validate"
# The tree as a whole: the metainfo's launchable names the installed entry.
appstreamcli validate-tree --no-net --strict "$root" || fail "appstreamcli validate-tree"

# The entry starts the installed program by name and shows the installed icon.
grep -qx 'Exec=divlan' "$entry" || fail "Exec is not the program's name"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$root/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "Icon=$icon is not installed"
grep -qx 'Name=Дивлан' "$entry" || fail "the entry's name"
grep -qx 'Categories=Game;LogicGame;' "$entry" || fail "the entry's categories"

# Without PREFIX the program goes under /usr/local.
env -u PREFIX make --no-print-directory -s -C "$src" -o build install BUILD="$build" \
  DESTDIR="$stage/default" >/dev/null
[ -x "$stage/default/usr/local/games/divlan" ] || fail "PREFIX does not default to /usr/local"

[ "$failures" -eq 0 ]

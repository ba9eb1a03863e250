#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `make install` into a staging directory: every file where the desktop
# looks for it, and the desktop entry and metainfo accepted by the
# validators and holding what the install and the project's version say.
set -euo pipefail

src=$1
build=$2
version=$3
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

# Every key of the entry, in any order: the validators accept wrong values.
expected_entry="[Desktop Entry]
Type=Application
Name=Дивлан
GenericName=Minefield Puzzle
GenericName[ru]=Головоломка с минами
Comment=Uncover the cells of a board without hitting a mine
Comment[ru]=Открывайте клетки поля, не задевая мин
Exec=divlan
Icon=$id
Terminal=false
StartupWMClass=divlan
Categories=Game;LogicGame;
Keywords=mines;minefield;puzzle;board;
Keywords[ru]=мины;сапёр;головоломка;поле;"
[ "$(head -n 1 "$entry")" = "[Desktop Entry]" ] || fail "the entry does not start with its group"
actual_entry=$(grep -v -e '^$' -e '^#' "$entry" | sort)
[ "$actual_entry" = "$(sort <<<"$expected_entry")" ] ||
  fail "the entry's keys: $(diff <(sort <<<"$expected_entry") <(echo "$actual_entry"))"
key() { sed -n "s/^$1=//p" "$entry"; }

# The entry starts the installed program by name and shows the installed icon.
[ -x "$root/games/$(key Exec)" ] || fail "Exec=$(key Exec) is not the installed program"
[ -f "$root/share/icons/hicolor/scalable/apps/$(key Icon).svg" ] ||
  fail "Icon=$(key Icon) is not installed"

# The metainfo names what is installed and what the entry says, and its
# newest release is the project's version.
metainfo=$root/share/metainfo/$id.metainfo.xml
xpath() { xmllint --xpath "$1" "$metainfo"; }
expect_xpath() {
  local got
  got=$(xpath "$1")
  [ "$got" = "$2" ] || fail "metainfo $1 is '$got', not '$2'"
}
expect_xpath 'string(/component/@type)' desktop-application
expect_xpath 'string(/component/id)' "$id"
expect_xpath 'string(/component/metadata_license)' CC0-1.0
expect_xpath 'string(/component/name)' "$(key Name)"
expect_xpath 'string(/component/summary[not(@xml:lang)])' "$(key Comment)"
expect_xpath 'string(/component/summary[@xml:lang="ru"])' "$(key 'Comment\[ru\]')"
expect_xpath 'string(/component/launchable[@type="desktop-id"])' "$(basename "$entry")"
expect_xpath 'string(/component/provides/binary)' "$(key Exec)"
expect_xpath 'string(/component/content_rating/@type)' oars-1.1
expect_xpath 'string(/component/releases/release[1]/@version)' "$version"
categories=$(xpath '/component/categories/category/text()' | tr '\n' ';')
[ "$categories" = "$(key Categories)" ] || fail "metainfo categories $categories"
# The changelog's newest entry is that release, on the same day.
changelog=$(zcat "$root/share/doc/divlan/changelog.gz")
head -n 1 <<<"$changelog" | grep -q "^divlan ($version) " || fail "the changelog's version"
released=$(xpath 'string(/component/releases/release[1]/@date)')
changed=$(sed -n 's/^ -- .*>  //p' <<<"$changelog" | head -n 1)
[ "$(date -u -d "$changed" +%F)" = "$released" ] || fail "released $released, changelog $changed"
# The manual page's header names the version too.
zcat "$root/share/man/man6/divlan.6.gz" | grep -q "^\.TH DIVLAN 6 $released \"divlan $version\"" ||
  fail "the manual page's header"

# Without PREFIX the program goes under /usr/local.
env -u PREFIX make --no-print-directory -s -C "$src" -o build install BUILD="$build" \
  DESTDIR="$stage/default" >/dev/null
[ -x "$stage/default/usr/local/games/divlan" ] || fail "PREFIX does not default to /usr/local"

[ "$failures" -eq 0 ]

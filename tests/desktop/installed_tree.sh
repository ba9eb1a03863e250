# SPDX-License-Identifier: GPL-3.0-or-later
# What the install and the package tests check of the files installed under
# a prefix: every file where the desktop looks for it, the icons at their
# sizes, and the desktop entry and metainfo accepted by the validators and
# holding what the install and the project's version say. Sourced; the
# caller counts failures through `fail`.

id=org.example.divlan
icon_sizes="16 24 32 48 64 128 256"

# check_installed_tree ROOT VERSION: ROOT is the prefix (usr/ of a package).
check_installed_tree() {
  local root=$1 version=$2
  local expected size
  expected=$(
    echo games/divlan
    echo "share/applications/$id.desktop"
    echo share/doc/divlan/changelog.gz
    echo share/doc/divlan/copyright
    for size in $icon_sizes; do echo "share/icons/hicolor/${size}x$size/apps/$id.png"; done
    echo "share/icons/hicolor/scalable/apps/$id.svg"
    echo share/man/man6/divlan.6.gz
    echo "share/metainfo/$id.metainfo.xml"
  )
  local actual
  actual=$(cd "$root" && find . -type f | sed 's|^\./||' | sort)
  [ "$actual" = "$(sort <<<"$expected")" ] ||
    fail "installed files: $(diff <(sort <<<"$expected") <(echo "$actual"))"
  [ -x "$root/games/divlan" ] || fail "the program is not executable"

  for size in $icon_sizes; do
    file -b "$root/share/icons/hicolor/${size}x$size/apps/$id.png" |
      grep -q "^PNG image data, $size x $size," || fail "the $size px icon is not $size x $size"
  done

  local entry=$root/share/applications/$id.desktop
  check_desktop_entry "$entry"
  check_metainfo "$root" "$entry" "$version"

  # The changelog's newest entry is the metainfo's newest release, on the
  # same day, and the manual page's header names it too.
  local changelog released changed
  changelog=$(zcat "$root/share/doc/divlan/changelog.gz")
  head -n 1 <<<"$changelog" | grep -q "^divlan ($version) " || fail "the changelog's version"
  released=$(xmllint --xpath 'string(/component/releases/release[1]/@date)' \
    "$root/share/metainfo/$id.metainfo.xml")
  changed=$(sed -n 's/^ -- .*>  //p' <<<"$changelog" | head -n 1)
  [ "$(date -u -d "$changed" +%F)" = "$released" ] || fail "released $released, changelog $changed"
  zcat "$root/share/man/man6/divlan.6.gz" | grep -q "^\.TH DIVLAN 6 $released \"divlan $version\"" ||
    fail "the manual page's header"
  check_manual_page "$root/share/man/man6/divlan.6.gz"
  grep -q "GNU General Public License" "$root/share/doc/divlan/copyright" ||
    fail "the copyright names no licence"
}

check_desktop_entry() {
  local entry=$1
  desktop-file-validate "$entry" || fail "desktop-file-validate"
  # Every key of the entry, in any order: the validators accept wrong values.
  local expected_entry="[Desktop Entry]
Type=Application
Name=Divlan
Name[ru]=Дивлан
GenericName=Minefield Puzzle
GenericName[ru]=Головоломка с минами
Comment=Uncover the cells of a board without hitting a mine
Comment[ru]=Открывайте клетки поля, не задевая мин
TryExec=divlan
Exec=divlan
Icon=$id
Terminal=false
X-GNOME-SingleWindow=true
StartupWMClass=divlan
Categories=Game;LogicGame;
Keywords=mines;minefield;puzzle;board;
Keywords[ru]=мины;сапёр;головоломка;поле;"
  [ "$(head -n 1 "$entry")" = "[Desktop Entry]" ] || fail "the entry does not start with its group"
  local actual_entry
  actual_entry=$(grep -v -e '^$' -e '^#' "$entry" | sort)
  [ "$actual_entry" = "$(sort <<<"$expected_entry")" ] ||
    fail "the entry's keys: $(diff <(sort <<<"$expected_entry") <(echo "$actual_entry"))"
  # The entry starts the installed program by name and shows the installed icon.
  local root
  root=$(dirname "$(dirname "$(dirname "$entry")")")
  [ -x "$root/games/$(entry_key "$entry" Exec)" ] || fail "Exec is not the installed program"
  [ "$(entry_key "$entry" TryExec)" = "$(entry_key "$entry" Exec)" ] || fail "TryExec is not Exec"
  [ -f "$root/share/icons/hicolor/scalable/apps/$(entry_key "$entry" Icon).svg" ] ||
    fail "Icon is not installed"
}

entry_key() { sed -n "s/^$2=//p" "$1"; }

# The metainfo names what is installed and what the entry says, under the
# project's licence, and its newest release is the project's version.
check_metainfo() {
  local root=$1 entry=$2 version=$3
  local metainfo=$root/share/metainfo/$id.metainfo.xml
  appstreamcli validate --no-net --pedantic "$metainfo" >"$work/appstream.log" 2>&1 ||
    fail "appstreamcli validate: $(cat "$work/appstream.log")"
  grep -q '^✔ Validation was successful\.$' "$work/appstream.log" ||
    fail "appstreamcli validate is not silent: $(cat "$work/appstream.log")"
  # The tree as a whole: the metainfo's launchable names the installed entry.
  appstreamcli validate-tree --no-net --strict "$root" >/dev/null || fail "appstreamcli validate-tree"
  local query expected got
  while IFS='|' read -r query expected; do
    got=$(xmllint --xpath "$query" "$metainfo")
    [ "$got" = "$expected" ] || fail "metainfo $query is '$got', not '$expected'"
  done <<EOF_TABLE
string(/component/@type)|desktop-application
string(/component/id)|$id
string(/component/metadata_license)|CC0-1.0
string(/component/project_license)|GPL-3.0-or-later
string(/component/name[not(@xml:lang)])|$(entry_key "$entry" Name)
string(/component/name[@xml:lang="ru"])|$(entry_key "$entry" 'Name\[ru\]')
string(/component/summary[not(@xml:lang)])|$(entry_key "$entry" Comment)
string(/component/summary[@xml:lang="ru"])|$(entry_key "$entry" 'Comment\[ru\]')
string(/component/developer_name)|the divlan developers
string(/component/languages/lang)|ru
string(/component/launchable[@type="desktop-id"])|$(basename "$entry")
string(/component/provides/binary)|$(entry_key "$entry" Exec)
string(/component/content_rating/@type)|oars-1.1
string(/component/releases/release[1]/@version)|$version
EOF_TABLE
  xmllint --xpath 'string(/component/description)' "$metainfo" | grep -q '“Старт!”' ||
    fail "the description does not name the Start button as it reads"
  xmllint --xpath 'string(/component/releases/release[1]/description)' "$metainfo" | grep -q . ||
    fail "the release has no notes"
  local categories
  categories=$(xmllint --xpath '/component/categories/category/text()' "$metainfo" | tr '\n' ';')
  [ "$categories" = "$(entry_key "$entry" Categories)" ] || fail "metainfo categories $categories"
}

# The manual page as man renders it: on a UTF-8 terminal, and for ASCII as
# under LANG=C, where the Start button's name is transliterated; with its
# sections, and nothing groff warns of.
check_manual_page() {
  local page=$1 device button rendered section
  while read -r device button; do
    rendered=$(zcat "$page" | preconv | groff -man -T"$device" -ww -P-cbou 2>"$work/groff.log")
    [ ! -s "$work/groff.log" ] || fail "groff -T$device: $(cat "$work/groff.log")"
    grep -qE "press +$button\." <<<"$rendered" || fail "the manual page for $device lacks $button"
    for section in OPTIONS "EXIT STATUS" "SEE ALSO"; do
      grep -qx "$section" <<<"$rendered" || fail "the manual page has no $section"
    done
  done <<<"utf8 Старт!
ascii Start!"
}

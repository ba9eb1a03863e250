#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built by dpkg-buildpackage in a copy of the tree:
# hardened as the distribution's flags ask, with nothing blhc or lintian
# finds, the libraries it links and Qt's window-system plugins as
# dependencies, and the installed files as the desktop wants them.
set -euo pipefail

src=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}
source "$(dirname "$0")/installed_tree.sh"

# nocheck: the package's own tests are this suite's.
DEB_BUILD_OPTIONS=nocheck "$src/scripts/build-package" "$work" >/dev/null
arch=$(dpkg --print-architecture)
deb=$work/divlan_${version}_$arch.deb
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work")"
for product in "divlan_${version}_$arch.changes" "divlan_${version}_$arch.buildinfo"; do
  [ -f "$work/$product" ] || fail "no $product"
done

[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version"
depends=$(dpkg-deb -f "$deb" Depends)
# The package names alone, one a line.
names=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
# What dpkg-shlibdeps found for the linked libraries, and the plugin package
# no library names.
for package in qt6-qpa-plugins libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 \
  libxcb1; do
  grep -Fqx "$package" <<<"$names" || fail "Depends lacks $package: $depends"
done

dpkg-deb -x "$deb" "$work/root"
check_installed_tree "$work/root/usr" "$version"
# The packaged program, built with the distribution's flags, starts: its
# command line, and its window on an X server.
bash "$src/tests/e2e/command_line.sh" "$work/root/usr/games/divlan" >"$work/command_line.log" ||
  fail "the packaged program: $(cat "$work/command_line.log")"

# The five protections the distribution's flags give: PIE, the stack
# protector, fortified functions, read-only relocations and immediate
# binding.
# It fails on the checks Debian 12's flags have no means for (stack clash,
# control-flow integrity); the five are read from its report.
hardening=$(hardening-check "$work/root/usr/games/divlan" || true)
echo "$hardening"
for protection in "Position Independent Executable" "Stack protected" \
  "Fortify Source functions" "Read-only relocations" "Immediate binding"; do
  grep -q "^ $protection: yes" <<<"$hardening" || fail "hardening-check: $protection"
done

# Every compiler and linker command of the build took the flags.
blhc --all "$work/divlan_${version}_$arch.build" || fail "blhc"

# Notes are lintian's advice; an error, a warning or a hardening tag is a fault.
lintian -I -E --pedantic "$work/divlan_${version}_$arch.changes" >"$work/lintian.log" 2>&1 ||
  fail "lintian ended with a failure"
grep -v '^running with root privileges' "$work/lintian.log" || true
grep -E '^(E|W): |hardening' "$work/lintian.log" && fail "lintian reports errors, warnings or hardening"

[ "$failures" -eq 0 ]

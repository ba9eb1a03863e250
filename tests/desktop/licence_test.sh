#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the tree names the project's licence in an SPDX line
# at its top (after a script's #! line).
set -euo pipefail

src=$1
tag='SPDX-License-Identifier: GPL-3.0-or-later'
missing=0
while IFS= read -r -d '' file; do
  if ! head -n 2 "$file" | grep -qF "$tag"; then
    echo "FAILED: ${file#"$src"/} has no licence line"
    missing=$((missing + 1))
  fi
done < <(find "$src" \( -path "$src/build*" -o -path "$src/.git" -o -path "$src/tests/fuzz/corpus" \) \
  -prune -o -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.py' -o -name '*.sh' \
  -o -name '*.cmake' -o -name CMakeLists.txt -o -name Makefile -o -name '*.svg' -o -name '*.6' \
  -o -path "$src/scripts/*" -o -path "$src/debian/rules" -o -path "$src/debian/tests/*" \
  -o -path "$src/.ci/*" \) ! -name control -print0)
echo "licence lines: $missing missing"
[ "$missing" -eq 0 ]

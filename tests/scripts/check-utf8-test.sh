#!/usr/bin/env bash
# Runs scripts/check-utf8 over small made-up source trees: one line per case, in UTF-8 or in code page 932
# (bytes written out by hand), and whether the check lets it pass. A failing case must be named in the
# check's output by its file and line.
set -uo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-utf8"
source "$(dirname "$0")/made-up-trees.sh"

# 軸 (U+8EF8) in UTF-8 and in code page 932, ｸﾞﾗﾌ (half-width) in both, and broken UTF-8: a surrogate,
# an overlong "/", a lead byte cut short at the end of the line.
axis_utf8=$'\xe8\xbb\xb8' axis_cp932=$'\x8e\xb2'
graph_utf8=$'\xef\xbd\xb8\xef\xbe\x9e\xef\xbe\x97\xef\xbe\x8c' graph_cp932=$'\xb8\xde\xd7\xcc'

# file in the tree | its line | pass or fail
cases=(
  "src/shell/A.h|// plain ASCII|pass"
  "src/shell/A.h|/// The axis command ${axis_utf8}の初期化|pass"
  "resources/a.xrc|<label>${graph_utf8}</label>|pass"
  "src/shell/A.h|/// The axis command ${axis_cp932}|fail"
  "src/graph/gui/A.cpp|// ${graph_cp932}|fail"
  "tests/ui/A.cpp|// ${axis_cp932}|fail"
  "CMakeLists.txt|# ${axis_cp932}|fail"
  "cmake/A.cmake|# ${axis_cp932}|fail"
  "docs/a.md|${graph_cp932}|fail"
  "resources/a.xrc|<label>${graph_cp932}</label>|fail"
  "resources/a.desktop.in|Name=${axis_cp932}|fail"
  "scripts/check-a|# ${axis_cp932}|fail"
  "tests/scripts/a.sh|# ${axis_cp932}|fail"
  "src/a.h|// "$'\xed\xa0\x80'"|fail"
  "src/a.h|// "$'\xc0\xaf'"|fail"
  "src/a.h|// "$'\xe8\xbb'"|fail"
  # What the program reads and writes is in code page 932 and no source.
  "examples/a.car|${axis_cp932}|pass"
  "tests/export/golden/a.html|${graph_cp932}|pass"
  "fuzz/corpus/a/AlarmData.dat|${axis_cp932}|pass"
  # The build's own files are no sources either.
  "build/default/generated/a.cpp|// ${axis_cp932}|pass"
)

for entry in "${cases[@]}"; do
  IFS='|' read -r file line expected <<<"$entry"
  expect_check "$check" "$file" "$line" "$expected" "$file:2 is not UTF-8" src
done

# A tree without src/ is a wrong root, not a clean one.
mkdir -p "$work/empty/docs"
"$check" "$work/empty" >/dev/null 2>&1
if [[ $? -ne 2 ]]; then
  echo "a tree without src/ passed"
  failures=$((failures + 1))
fi

echo "$n cases, $failures failure(s)"
[[ $failures -eq 0 ]]

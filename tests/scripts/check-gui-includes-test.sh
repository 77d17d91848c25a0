#!/usr/bin/env bash
# Runs scripts/check-gui-includes over small made-up source trees: one include per case, and whether the
# check lets it pass. A failing case must be named in the check's output by its file, line and header.
set -uo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-gui-includes"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# file in src/ | its include line | pass or fail
cases=(
  'document/gui/A.cpp|#include "document/gui/B.h"|pass'
  'document/gui/A.cpp|#include "dialogs/gui/ToolWindowParts.h"|pass'
  'shell/gui/A.cpp|#include "myweb/gui/B.h"|pass'
  'myweb/gui/A.h|#include "document/CTavimorDoc.h"|pass'
  'myweb/gui/A.h|#include <wx/dialog.h>|pass'
  'dialogs/gui/A.cpp|#include "dialogs/gui/B.h"|pass'
  'dialogs/gui/A.cpp|#include "widgets/gui/VirtualListCtrl.h"|pass'
  'graph/gui/A.cpp|#include "widgets/gui/gtk/KeptTextLayouts.h"|pass'
  'shell/gui/A.cpp|#include "widgets/gui/gtk/GtkWindowParts.h"|pass'
  'widgets/gui/A.cpp|#include "widgets/gui/gtk/B.h"|pass'
  'widgets/gui/A.cpp|#include "platform/ListHeaderColumn.h"|pass'
  'widgets/gui/A.cpp|#include "dialogs/gui/ToolWindowParts.h"|fail'
  'widgets/gui/gtk/A.cpp|#include "shell/gui/CMainFrame.h"|fail'
  'widgets/gui/A.h|#include "shell/LogListModel.h"|fail'
  'dialogs/gui/A.h|#include "shell/WindowPlacement.h"|fail'
  'myweb/gui/A.cpp|#include "shell/ListColumns.h"|pass'
  'shell/gui/A.cpp|#include "shell/LogListModel.h"|pass'
  'document/gui/A.cpp|#include "shell/gui/ToolWindowParts.h"|fail'
  'myweb/gui/A.h|#include "shell/gui/EntryToolWindow.h"|fail'
  'dialogs/gui/A.cpp|#include "settings/gui/B.h"|fail'
  'dialogs/gui/A.cpp|#include "shell/gui/B.h"|fail'
  'settings/gui/A.cpp|#  include <export/gui/B.h>|fail'
  'export/gui/sub/A.cpp|#include "myweb/gui/B.h"|fail'
)

failures=0
n=0
for entry in "${cases[@]}"; do
  IFS='|' read -r file include expected <<<"$entry"
  n=$((n + 1))
  tree="$work/$n"
  mkdir -p "$tree/src/$(dirname "$file")" "$tree/src/shell/gui"
  printf '#pragma once\n%s\n' "$include" >"$tree/src/$file"
  output="$("$check" "$tree" 2>&1)"
  status=$?
  header="$(sed -E 's/^[^"<]*["<]([^">]*)[">].*/\1/' <<<"$include")"
  if [[ $expected == pass && $status -ne 0 ]]; then
    echo "case $n ($file: $include): refused, should pass:"$'\n'"$output"
    failures=$((failures + 1))
  elif [[ $expected == fail && $status -ne 1 ]]; then
    echo "case $n ($file: $include): status $status, should be refused"
    failures=$((failures + 1))
  elif [[ $expected == fail && $output != *"src/$file:2 includes $header"* ]]; then
    echo "case $n ($file: $include): the report does not name the include:"$'\n'"$output"
    failures=$((failures + 1))
  fi
done

# A tree without any gui/ folder is a wrong root, not a clean one.
mkdir -p "$work/empty/src/records"
"$check" "$work/empty" >/dev/null 2>&1
if [[ $? -ne 2 ]]; then
  echo "a tree without gui/ folders passed"
  failures=$((failures + 1))
fi

echo "$n cases, $failures failure(s)"
[[ $failures -eq 0 ]]

#!/usr/bin/env bash
# Runs scripts/check-gui-includes over small made-up source trees: one include per case, and whether the
# check lets it pass. A failing case must be named in the check's output by its file, line and header.
set -uo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-gui-includes"
source "$(dirname "$0")/made-up-trees.sh"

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
  'widgets/gui/A.cpp|#include "widgets/ListHeaderColumn.h"|pass'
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

for entry in "${cases[@]}"; do
  IFS='|' read -r file include expected <<<"$entry"
  header="$(sed -E 's/^[^"<]*["<]([^">]*)[">].*/\1/' <<<"$include")"
  expect_check "$check" "src/$file" "$include" "$expected" "src/$file:2 includes $header" src/shell/gui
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

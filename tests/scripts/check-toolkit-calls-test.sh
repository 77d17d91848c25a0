#!/usr/bin/env bash
# Runs scripts/check-toolkit-calls over small made-up source trees: one line per case, and whether the
# check lets it pass. A refused line must be named in the check's output by its file and line.
set -uo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-toolkit-calls"
source "$(dirname "$0")/made-up-trees.sh"

# file | its second line (or lines) | pass or fail. The toolkit's headers are the compiler's to refuse
# (tests/scripts/toolkit-door-test.sh): an include passes this check.
cases=(
  'src/widgets/gui/gtk/A.cpp|void gtk_window_move(void* window, int x, int y);|pass'
  $'src/widgets/gui/gtk/A.cpp|unsigned long\ng_signal_connect_data(void* instance);|pass'
  'tests/gtk/A.cpp|void* gdk_display_get_default();|pass'
  'src/shell/gui/A.cpp|#include <gtk/gtk.h>|pass'
  'src/shell/gui/A.cpp|#include "widgets/gui/gtk/A.h"|pass'
  'src/shell/gui/A.cpp|  return g_strdup_and_more(x);|pass'
  $'src/shell/gui/A.cpp|  return\n      g_strdup_and_more(x);|pass'
  $'src/shell/gui/A.cpp|  else\n    gtk_widget_show(w);|pass'
  'src/shell/gui/A.cpp|  gtk_parts::UsePlainScrollBars(*this);|pass'
  'src/shell/gui/A.cpp|  void* topWindow = gtk_widget_get_window(w);|pass'
  $'src/shell/gui/A.cpp|  void* topWindow =\n      gtk_widget_get_window(w);|pass'
  'src/shell/gui/A.cpp|  default: gtk_widget_show(w);|pass'
  'src/shell/gui/A.cpp|extern "C" int gtk_widget_get_realized(void* widget);|fail'
  'src/shell/gui/A.cpp|extern "C" { void gdk_flush(); }|fail'
  'src/shell/gui/A.cpp|extern "C" std::uint32_t gtk_get_major_version();|fail'
  'src/shell/gui/A.cpp|void* gdk_display_get_default();|fail'
  'tests/gui/A.cpp|unsigned long g_signal_connect_data(void* instance, const char* signal,|fail'
  $'tests/gui/A.cpp|unsigned long\ng_signal_connect_data(void* instance, const char* signal,|fail'
  $'src/shell/gui/A.cpp|extern "C" void*\n    gdk_display_get_default();|fail'
  $'src/dialogs/gui/A.h|const char*\npango_layout_get_text\n    (void* layout);|fail'
  'bench/gui/A.cpp|  void cairo_clip(void* cr);|fail'
  'src/dialogs/gui/A.cpp|const char* pango_layout_get_text(void* layout);|fail'
  'src/widgets/gui/A.cpp|void gdk_flush();|fail'
  'src/dialogs/gui/gtk/A.cpp|void gtk_main();|fail'
  'tests/gtkish/A.cpp|void gtk_main();|fail'
  'tests/ui/A.cpp|void g_log_set_writer_func(void* func, void* data, void (*destroy)(void*));|fail'
)

for entry in "${cases[@]}"; do
  IFS='|' read -r -d '' file line expected <<<"$entry"
  expected="${expected%$'\n'}"
  expect_check "$check" "$file" "$line" "$expected" "$file:2:"
done

if [[ $failures -gt 0 ]]; then
  echo "$failures case(s) wrong" >&2
  exit 1
fi

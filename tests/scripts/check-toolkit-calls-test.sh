#!/usr/bin/env bash
# Runs scripts/check-toolkit-calls over small made-up source trees: one line per case, and whether the
# check lets it pass. A refused line must be named in the check's output by its file and line.
set -uo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-toolkit-calls"
source "$(dirname "$0")/made-up-trees.sh"

# file | its second line | pass or fail
cases=(
  'src/widgets/gui/gtk/A.cpp|#include <gtk/gtk.h>|pass'
  'src/widgets/gui/gtk/A.cpp|void gtk_window_move(void* window, int x, int y);|pass'
  'src/shell/gui/A.cpp|#include "widgets/gui/gtk/A.h"|pass'
  'tests/gtk/A.cpp|#include <glib.h>|pass'
  'tests/gtk/A.h|#include <gtk/gtk.h>|pass'
  'tests/gui/A.cpp|#include "gtk/WidgetProbes.h"|pass'
  'src/shell/gui/A.cpp|  return g_strdup_and_more(x);|pass'
  'src/shell/gui/A.cpp|  gtk_parts::UsePlainScrollBars(*this);|pass'
  'src/shell/gui/A.cpp|  void* topWindow = gtk_widget_get_window(w);|pass'
  'src/shell/gui/A.cpp|#include <gtk/gtk.h>|fail'
  'src/dialogs/gui/A.cpp|#  include <pango/pangocairo.h>|fail'
  'src/dialogs/gui/A.h|#include <cairo.h>|fail'
  'tests/gui/A.cpp|#include <glib-object.h>|fail'
  'src/shell/gui/A.cpp|extern "C" int gtk_widget_get_realized(void* widget);|fail'
  'src/shell/gui/A.cpp|void* gdk_display_get_default();|fail'
  'tests/gui/A.cpp|unsigned long g_signal_connect_data(void* instance, const char* signal,|fail'
  'bench/gui/A.cpp|  void cairo_clip(void* cr);|fail'
  'src/dialogs/gui/A.cpp|const char* pango_layout_get_text(void* layout);|fail'
  'src/widgets/gui/A.cpp|#include <gdk/gdk.h>|fail'
  'src/dialogs/gui/gtk/A.cpp|#include <gtk/gtk.h>|fail'
  'tests/gtkish/A.cpp|#include <gtk/gtk.h>|fail'
  'tests/ui/A.cpp|void g_log_set_writer_func(void* func, void* data, void (*destroy)(void*));|fail'
)

for entry in "${cases[@]}"; do
  IFS='|' read -r file line expected <<<"$entry"
  expect_check "$check" "$file" "$line" "$expected" "$file:2:"
done

# A file on the allow-list passes; an entry that declares nothing is refused, so the list only shrinks.
tree="$work/allowed"
mkdir -p "$tree/src/shell/gui" "$tree/scripts"
printf 'void gtk_window_move(void* window, int x, int y);\n' >"$tree/src/shell/gui/Old.cpp"
printf '# not yet moved\nsrc/shell/gui/Old.cpp\n' >"$tree/scripts/toolkit-calls-allowed"
if ! output="$("$check" "$tree" 2>&1)"; then
  echo "an allowed file was refused:"$'\n'"$output"
  failures=$((failures + 1))
fi
printf 'int main();\n' >"$tree/src/shell/gui/Old.cpp"
output="$("$check" "$tree" 2>&1)"
if [[ $? -ne 1 || $output != *"src/shell/gui/Old.cpp is allowed"* ]]; then
  echo "a stale allow-list entry passed:"$'\n'"$output"
  failures=$((failures + 1))
fi

if [[ $failures -gt 0 ]]; then
  echo "$failures case(s) wrong" >&2
  exit 1
fi

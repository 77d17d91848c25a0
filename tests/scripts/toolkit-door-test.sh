#!/usr/bin/env bash
# Shows that the compiler keeps the toolkit's headers to the two toolkit folders: a made-up file that
# includes one is compiled with the flags the build gives a real file of each target (from the build's
# compile_commands.json). With the flags of src/widgets/gui/gtk/ and tests/gtk/ it builds; with those of
# the windows, the program, the core, the tests and the benchmarks it must not.
# Usage: tests/scripts/toolkit-door-test.sh <build folder>
set -uo pipefail
build="${1:?the build folder}"
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
commands="$build/compile_commands.json"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
n=0

# A real file whose flags the made-up file is compiled with | the made-up file's include | pass or fail.
# A file of the benchmarks is left out where the build has none.
cases=(
  'src/widgets/gui/gtk/GtkVersion.cpp|gtk/gtk.h|pass'
  'src/widgets/gui/gtk/GtkVersion.cpp|pango/pangocairo.h|pass'
  'src/widgets/gui/gtk/GtkVersion.cpp|cairo.h|pass'
  'tests/gtk/GLibMessages.cpp|glib.h|pass'
  'tests/gtk/KeptTextLayoutsTest.cpp|gdk/gdk.h|pass'
  'src/widgets/gui/VirtualListCtrl.cpp|gtk/gtk.h|fail'
  'src/widgets/gui/VirtualListCtrl.cpp|gdk/gdk.h|fail'
  'src/widgets/gui/VirtualListCtrl.cpp|pango/pangocairo.h|fail'
  'src/widgets/gui/VirtualListCtrl.cpp|cairo.h|fail'
  'src/widgets/gui/VirtualListCtrl.cpp|cairo/cairo.h|fail'
  'src/widgets/gui/VirtualListCtrl.cpp|glib-object.h|fail'
  'src/shell/gui/main.cpp|gtk/gtk.h|fail'
  'src/platform/FileSaves.cpp|cairo/cairo.h|fail'
  'tests/gui/DialogDriving.cpp|gtk/gtk.h|fail'
  'tests/gui/DialogDriving.cpp|cairo/cairo.h|fail'
  'tests/ui/DateFieldsScenarioTest.cpp|glib.h|fail'
  'bench/gui/ListWindowBench.cpp|gtk/gtk.h|fail'
)

for entry in "${cases[@]}"; do
  IFS='|' read -r real header expected <<<"$entry"
  n=$((n + 1))
  command="$(jq -r --arg f "$source_dir/$real" 'first(.[] | select(.file == $f) | .command) // empty' "$commands")"
  directory="$(jq -r --arg f "$source_dir/$real" 'first(.[] | select(.file == $f) | .directory) // empty' "$commands")"
  if [[ -z $command ]]; then
    [[ $real == bench/* ]] && continue
    echo "case $n: $real is not in $commands"
    failures=$((failures + 1))
    continue
  fi
  made_up="$work/$n/$(basename "$real")"
  mkdir -p "$(dirname "$made_up")"
  printf '#include <%s>\nint MadeUp();\n' "$header" >"$made_up"
  # The real file's command, on the made-up file, checked and not written anywhere.
  command="$(sed -E "s# -o [^ ]+ # #; s# -c [^ ]+\$# -fsyntax-only -c $made_up#" <<<"$command")"
  output="$(cd "$directory" && eval "$command" 2>&1)"
  status=$?
  if [[ $expected == pass && $status -ne 0 ]]; then
    echo "case $n (<$header> with the flags of $real): does not build, should:"$'\n'"$output"
    failures=$((failures + 1))
  elif [[ $expected == fail && $status -eq 0 ]]; then
    echo "case $n (<$header> with the flags of $real): builds, should not"
    failures=$((failures + 1))
  elif [[ $expected == fail && $output != *"$header: No such file"* &&
    $output != *"<$header> is for src/widgets/gui/gtk/"* ]]; then
    echo "case $n (<$header> with the flags of $real): fails for another reason:"$'\n'"$output"
    failures=$((failures + 1))
  fi
done

if [[ $failures -gt 0 ]]; then
  echo "$failures case(s) wrong" >&2
  exit 1
fi
echo "$n cases"

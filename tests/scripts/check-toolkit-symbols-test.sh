#!/usr/bin/env bash
# Runs scripts/check-toolkit-symbols over made-up builds: each case's object is compiled from a few lines
# of source and listed in a compile_commands.json as an object of a target, and the check must pass it or
# refuse it naming the object and the symbol. The two refused forms below pass the text check
# (scripts/check-toolkit-calls), compile and link.
# Usage: tests/scripts/check-toolkit-symbols-test.sh <toolkit library>...
set -uo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-toolkit-symbols"
compiler="${CXX:-c++}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
n=0

# The target's folder of the object | its source | pass, or the symbol the check must name.
cases=(
  'tavimor_gui|extern "C" { void gdk_flush(); } void Flush() { gdk_flush(); }|gdk_flush'
  $'tavimor_gui|#include <cstdint>\nextern "C" std::uint32_t gtk_get_major_version();\nstd::uint32_t Major() { return gtk_get_major_version(); }|gtk_get_major_version'
  $'tavimor_gui_tests|using Flush = void();\nextern "C" Flush pango_cairo_font_map_get_default;\nvoid Use() { pango_cairo_font_map_get_default(); }|pango_cairo_font_map_get_default'
  $'tavimor_shell|#include <cstring>\nstd::size_t Length(const char* text) { return std::strlen(text); }|pass'
  $'tavimor_gui|extern "C" void gdk_flush();\nvoid Flush() {}|pass'
  'tavimor_gtk|extern "C" { void gdk_flush(); } void Flush() { gdk_flush(); }|pass'
  'tavimor_gtk_probes|extern "C" { void gdk_flush(); } void Flush() { gdk_flush(); }|pass'
  'tavimor_gtk_tests|extern "C" { void gdk_flush(); } void Flush() { gdk_flush(); }|pass'
)

# Two made-up builds: one of every case, whose refusals must be exactly the expected ones, and one of the
# cases that pass, which the check must pass.
mkdir -p "$work/all" "$work/clean"
echo '[]' >"$work/all/compile_commands.json"
echo '[]' >"$work/clean/compile_commands.json"
expected_hits=""
for entry in "${cases[@]}"; do
  IFS='|' read -r -d '' target source expected <<<"$entry"
  expected="${expected%$'\n'}"
  n=$((n + 1))
  object="CMakeFiles/$target.dir/case$n.cpp.o"
  printf '%s\n' "$source" >"$work/case$n.cpp"
  builds=(all)
  if [[ $expected == pass ]]; then
    builds+=(clean)
  else
    expected_hits+="$object: $expected"$'\n'
  fi
  for b in "${builds[@]}"; do
    mkdir -p "$work/$b/CMakeFiles/$target.dir"
    if ! "$compiler" -std=c++20 -c "$work/case$n.cpp" -o "$work/$b/$object" 2>"$work/compile.txt"; then
      echo "case $n: the made-up source does not compile:"$'\n'"$(cat "$work/compile.txt")"
      failures=$((failures + 1))
    fi
    jq --arg d "$work/$b" --arg c "$compiler -o $object -c $work/case$n.cpp" --arg f "$work/case$n.cpp" \
      '. + [{directory: $d, command: $c, file: $f}]' "$work/$b/compile_commands.json" >"$work/commands.json"
    mv "$work/commands.json" "$work/$b/compile_commands.json"
  done
done

output="$(bash "$check" "$work/all" "$@" 2>/dev/null)"
if [[ $? -eq 0 ]]; then
  echo "the build of every case passes, should be refused"
  failures=$((failures + 1))
fi
if [[ "$output"$'\n' != "$(sort <<<"${expected_hits%$'\n'}")"$'\n' ]]; then
  echo "the build of every case: refused"$'\n'"$output"$'\n'"should be"$'\n'"$expected_hits"
  failures=$((failures + 1))
fi
if ! output="$(bash "$check" "$work/clean" "$@" 2>&1)"; then
  echo "the build of the cases that pass is refused:"$'\n'"$output"
  failures=$((failures + 1))
fi

# An object the build has not made yet is not taken for a clean one.
mkdir -p "$work/unbuilt"
jq -n --arg d "$work/unbuilt" '[{directory: $d, command: "c++ -o CMakeFiles/tavimor_gui.dir/A.cpp.o -c A.cpp", file: "A.cpp"}]' \
  >"$work/unbuilt/compile_commands.json"
n=$((n + 1))
if output="$(bash "$check" "$work/unbuilt" "$@" 2>&1)" || [[ $output != *"not built"* ]]; then
  echo "case $n (an object not built): should be refused as not built:"$'\n'"$output"
  failures=$((failures + 1))
fi

if [[ $failures -gt 0 ]]; then
  echo "$failures case(s) wrong" >&2
  exit 1
fi
echo "$n cases"

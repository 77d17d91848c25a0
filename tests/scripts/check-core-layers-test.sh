#!/usr/bin/env bash
# Runs scripts/check-core-layers over small made-up source trees, their folders in the order
# "tables platform widgets graph shell": one include a case, and whether the check lets it pass. A refused
# include must be named in the check's output.
set -uo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-core-layers"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
n=0

# file | its include | pass or fail | what the output names
cases=(
  'widgets/A.h|platform/B.h|pass|'
  'graph/A.cpp|widgets/B.h|pass|'
  'shell/A.cpp|graph/B.h|pass|'
  'widgets/gui/A.cpp|shell/B.h|pass|'
  'platform/A.h|widgets/B.h|fail|platform includes widgets'
  'tables/A.cpp|platform/B.h|fail|tables includes platform'
  'widgets/A.cpp|graph/B.h|fail|widgets includes graph'
)

for entry in "${cases[@]}"; do
  IFS='|' read -r file included expected named <<<"$entry"
  n=$((n + 1))
  tree="$work/$n"
  mkdir -p "$tree/src/$(dirname "$file")"
  printf 'set(TAVIMOR_CORE_DIRS tables platform widgets graph shell)\n' >"$tree/CMakeLists.txt"
  printf '#pragma once\n#include "%s"\n' "$included" >"$tree/src/$file"
  output="$("$check" "$tree/src" 2>&1)"
  status=$?
  if [[ $expected == pass && $status -ne 0 ]]; then
    echo "case $n ($file includes $included): refused, should pass:"$'\n'"$output"
    failures=$((failures + 1))
  elif [[ $expected == fail && ($status -eq 0 || $output != *"$named"*) ]]; then
    echo "case $n ($file includes $included): status $status, should be refused naming \"$named\":"$'\n'"$output"
    failures=$((failures + 1))
  fi
done

if [[ $failures -gt 0 ]]; then
  echo "$failures case(s) wrong" >&2
  exit 1
fi

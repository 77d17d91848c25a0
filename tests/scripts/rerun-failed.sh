#!/usr/bin/env bash
# Runs a window-test binary (with xvfb-run before it), then the tests that failed once more on their own,
# on a fresh X server: only a test that fails twice fails the run. The window tests wait for what the X
# server, the window manager and GTK do, which a machine running every test at once now and then delays
# past a test's patience; a fault fails both runs. A run that ends without naming a failed test (a crash)
# is not run again; one that ran to its end without naming one failed outside every test (the desktop the
# tests share did not come up) and runs once more whole.
# Usage: rerun-failed.sh <command> [arguments, a --gtest_filter=... among them or not]
set -uo pipefail
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
[[ $status -eq 0 ]] && exit 0
failed=$(sed -n 's/^\[  FAILED  \] \([^ ,]*\).* ([0-9]* ms)$/\1/p' "$log" | sort -u | paste -sd: -)
if [[ -z $failed ]]; then
  grep -q '^\[==========\] .* ran\.' "$log" || exit "$status"
  echo "== the whole run once more: it failed outside every test"
  "$@"
  exit
fi
echo "== the failed tests once more, alone: $failed"
args=()
for arg in "$@"; do [[ $arg == --gtest_filter=* ]] || args+=("$arg"); done
"${args[@]}" --gtest_filter="$failed"

#!/usr/bin/env bash
# tests/scripts/rerun-failed.sh: which runs pass, which fail, and what runs the second time. A made-up test
# binary prints gtest's lines as told by its environment.
set -u
script="$(dirname "$0")/rerun-failed.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cat >"$work/binary" <<'BIN'
#!/usr/bin/env bash
earlier=$(wc -l <"$RUNS")
echo "args: $*" >>"$RUNS"
if [[ $earlier -gt 0 ]]; then
  [[ " $* " == *" --gtest_filter=$AGAIN "* ]] || exit 99
  exit "$SECOND"
fi
[[ -n $FIRST_OUT ]] && printf '%b\n' "$FIRST_OUT"
exit "$FIRST"
BIN
chmod +x "$work/binary"
failures=0
n=0
# case <first status> <first run's lines> <second status> <expected status> <expected runs> [second's filter]
case_of() {
  n=$((n + 1))
  export RUNS="$work/runs-$n" FIRST=$1 FIRST_OUT=$2 SECOND=$3 AGAIN=${6:-A.B:P/Q.R/0}
  : >"$RUNS"
  bash "$script" "$work/binary" --gtest_filter='A.*' >/dev/null 2>&1
  local status=$? runs
  runs=$(wc -l <"$RUNS")
  if [[ $status -ne $4 || $runs -ne $5 ]]; then
    echo "case $n: status $status after $runs run(s), should be $4 after $5"
    failures=$((failures + 1))
  fi
}
failed='[  FAILED  ] A.B (3 ms)\n[  FAILED  ] P/Q.R/0, where GetParam() = 1 (5 ms)\n[  FAILED  ] A.B'
case_of 0 "" 0 0 1          # passes: one run
case_of 1 "$failed" 0 0 2   # both failed tests pass alone: the run passes
case_of 1 "$failed" 1 1 2   # they fail again: the run fails
case_of 134 "" 0 134 1      # a crash names no test: no second run, its status stands
ended='[==========] 2 tests from 1 test suite ran. (10425 ms total)\n[  FAILED  ] 0 tests, listed below:'
case_of 1 "$ended" 0 0 2 'A.*'  # ended without a failed test (the shared desktop failed): all once more
case_of 1 "$ended" 1 1 2 'A.*'  # ... and that fails too
if [[ $failures -gt 0 ]]; then
  echo "$failures case(s) wrong" >&2
  exit 1
fi
echo "$n cases"

# Sourced by the tests of the scripts/check-* scripts. Each case writes one line, after "#pragma once",
# into one file of a small made-up tree of its own, runs the check over the tree, and says whether the
# check lets it pass; a refused line must be named in the check's report.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
n=0

# expect_check <check> <file, from the tree's root> <line> <pass|fail> <what the report names> [folder...]
# The folders are made in the tree too.
expect_check() {
  local check=$1 file=$2 line=$3 expected=$4 named=$5
  shift 5
  n=$((n + 1))
  local tree="$work/$n" folder output status
  mkdir -p "$tree/$(dirname "$file")"
  for folder in "$@"; do mkdir -p "$tree/$folder"; done
  printf '#pragma once\n%s\n' "$line" >"$tree/$file"
  output="$("$check" "$tree" 2>&1)"
  status=$?
  if [[ $expected == pass && $status -ne 0 ]]; then
    echo "case $n ($file: $line): refused, should pass:"$'\n'"$output"
    failures=$((failures + 1))
  elif [[ $expected == fail && $status -ne 1 ]]; then
    echo "case $n ($file: $line): status $status, should be refused"
    failures=$((failures + 1))
  elif [[ $expected == fail && $output != *"$named"* ]]; then
    echo "case $n ($file: $line): the report does not name \"$named\":"$'\n'"$output"
    failures=$((failures + 1))
  fi
}

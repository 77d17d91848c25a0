#!/bin/sh
# The first open in a fresh process: each run starts the program anew, opens a generated book once, then
# edits, saves and closes it; prints each run and the best and median of each figure. The runs share one
# data folder, as a user's stays between starts; a first run that is not counted fills it.
# Usage: bench/first_open.sh [build/default/tavimor_bench] [runs, default 7] [entries..., default 10000 20000]
# With TAVIMOR_BENCH_NO_LARGE_PAGES=1 in the environment the runs get no large pages from the kernel.
set -eu
BENCH=${1:-build/default/tavimor_bench}
RUNS=${2:-7}
shift 2 2>/dev/null || shift $#
SIZES=${*:-10000 20000}
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT
for n in $SIZES; do
  mkdir -p "$DIR/home-$n"
  export TAVIMOR_BENCH_HOME="$DIR/home-$n"
  "$BENCH" --make-book "$n" "$DIR/book-$n.car"
  "$BENCH" --open-once "$DIR/book-$n.car" > /dev/null  # also brings the book into the page cache
  i=0
  : > "$DIR/runs-$n"
  while [ "$i" -lt "$RUNS" ]; do
    "$BENCH" --open-once "$DIR/book-$n.car" >> "$DIR/runs-$n"
    i=$((i + 1))
  done
  echo "== $n entries, $RUNS runs"
  cat "$DIR/runs-$n"
  awk '{ for (f = 1; f < NF; f += 2) { v[$f, NR] = $(f + 1); name[f] = $f } }
       END {
         for (f = 1; f in name; f += 2) {
           n = 0; for (r = 1; r <= NR; r++) a[++n] = v[name[f], r] + 0
           for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
           printf "%-15s best %10.2f  median %10.2f\n", name[f], a[1], (n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2)
         }
       }' "$DIR/runs-$n"
done

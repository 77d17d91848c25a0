#!/bin/sh
# The start as a user waits for it: from starting the program with a generated book until its list window
# has drawn the rows, on a private X server with a window manager (and, for comparison, without one). The
# runs of a series share their settings and data folders, as a user's stay between starts; a first run
# that is not counted fills them (and stores the window's place). Prints the best and median per series.
# Usage: bench/first_rows.sh [build/default] [runs, default 7] [entries..., default 10000 20000]
set -eu
BUILD=${1:-build/default}
RUNS=${2:-7}
shift 2 2>/dev/null || shift $#
SIZES=${*:-10000 20000}
PROBE="$BUILD/src/shell/tavimor_ui_tests"
DIR=$(mktemp -d)
DISPLAY_NUMBER=${TAVIMOR_BENCH_DISPLAY:-77}
Xvfb ":$DISPLAY_NUMBER" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
XVFB=$!
trap 'kill $XVFB 2>/dev/null; rm -rf "$DIR"' EXIT
export DISPLAY=":$DISPLAY_NUMBER" NO_AT_BRIDGE=1 GTK_A11Y=none GSETTINGS_BACKEND=memory LC_ALL=C.UTF-8
sleep 1

median() {
  sort -n | awk '{ a[NR] = $1 } END { printf "best %8.1f  median %8.1f", a[1], (NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2) }'
}

run_series() {  # $1 book, $2 label
  home="$DIR/home-$(date +%s%N)"
  mkdir -p "$home/run"
  chmod 700 "$home/run"
  : > "$DIR/runs"
  i=0
  while [ "$i" -le "$RUNS" ]; do
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run" \
      "$PROBE" --first-rows "$(date +%s%N)" "$1" 2> /dev/null > "$DIR/run"
    [ "$i" -eq 0 ] || cat "$DIR/run" >> "$DIR/runs"
    i=$((i + 1))
  done
  printf '%-24s first rows %s ms | opened %s ms | cpu %s ms\n' "$2" \
    "$(awk '{ print $2 }' "$DIR/runs" | median)" "$(awk '{ print $4 }' "$DIR/runs" | median)" \
    "$(awk '{ print $6 }' "$DIR/runs" | median)"
}

for n in $SIZES; do
  "$BUILD/tavimor_bench" --make-book "$n" "$DIR/book-$n.car" > /dev/null
  cat "$DIR/book-$n.car" > /dev/null
  run_series "$DIR/book-$n.car" "$n entries, no WM"
  XDG_CONFIG_HOME="$DIR/wm" openbox --sm-disable > /dev/null 2>&1 &
  WM=$!
  sleep 1
  run_series "$DIR/book-$n.car" "$n entries, openbox"
  kill $WM
  wait $WM 2> /dev/null || true
done

#!/bin/sh
# The window steps of bench/gui/MainLoopStepsBench.cpp as a user meets them: the window benchmarks on a
# private X server of 1280 x 1024 with a window manager, in a Japanese locale; the memory benchmarks (a
# book's open and close, a walk through its graph pages) once per book size in a process of their own.
# Prints Google Benchmark's table (min and median per step).
# Usage: bench/window_steps.sh [build/default] [filter of the steps, default every step but the memory's]
# (TAVIMOR_GUI_BENCH names another build of the benchmark program, one kept from before a change.)
# TAVIMOR_BENCH_SCALE=2 runs them at a desktop scale of 2, on a screen as much bigger: the same 1280 x 1024
# window pixels, drawn with four device pixels each.
set -eu
BUILD=${1:-build/default}
FILTER=${2:-'BM_Loop(List|Graph(FirstPage|PageTurn|TabBack|HoverRows))'}
BENCH=${TAVIMOR_GUI_BENCH:-"$BUILD/src/shell/tavimor_gui_bench"}
DISPLAY_NUMBER=${TAVIMOR_BENCH_DISPLAY:-78}
SCALE=${TAVIMOR_BENCH_SCALE:-1}
. "$(dirname "$0")/private-desktop.sh"
"$BENCH" --benchmark_filter="$FILTER" || echo "the steps' run ended with $?"
for n in 10000 20000 50000; do
  "$BUILD/tavimor_bench" --make-book "$n" "$DIR/book-$n.car" > /dev/null
  TAVIMOR_MEMORY_BOOK="$DIR/book-$n.car" "$BENCH" --benchmark_filter="BM_LoopBookMemory/$n/"
  TAVIMOR_MEMORY_BOOK="$DIR/book-$n.car" "$BENCH" --benchmark_filter="BM_LoopGraphPagesMemory/$n/"
done

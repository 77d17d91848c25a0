#!/bin/sh
# The frame benchmark from outside (bench/outside/): the real program, started as its own process on a
# private X server with a window manager, in a Japanese locale, with fresh settings folders, driven
# through XTEST and timed to the last pixel it changed (the parts the X server reports drawn, read back
# through MIT-SHM). Per book size (generated books of 10,000, 20,000 and 50,000 entries) and per build
# named, the builds taking turns launch by launch (the machine is shared; each table gives the load
# average): min, median and worst per step, CPU of the program's threads, how many reads showed a large
# pure-black area (such a step fails: a FAILED line, and the run's exit status is 3), and on the
# 50,000-entry book the resident memory after 1,000 pages and back (rss_growth_MiB, split into
# rss_growth_own_MiB, the program's anonymous and file pages, and rss_growth_shared_MiB, the shared memory
# the X library sends images to the X server through).
# Usage: bench/outside_steps.sh [build/default] [NAME=other-program-binary ...]
# (each NAME=binary is another build of the program, measured beside this one, e.g.
# before=../old/build/default/tavimor)
# Environment: TAVIMOR_BENCH_SCALE=2 runs at a desktop scale of 2 (2560 x 2048 screen, GDK_SCALE=2);
# TAVIMOR_BENCH_SIZES (default "10000 20000 50000"), TAVIMOR_BENCH_LAUNCHES (program starts per build,
# default 9), TAVIMOR_BENCH_REPEAT (reads of each repeated step, spread over the launches; default 9),
# TAVIMOR_BENCH_WALK (pages walked on the largest book, default 1000, 0 for none), TAVIMOR_BENCH_DISPLAY
# (default 79).
# Steps, every one in every launch: first_page (the toolbar's graph button in the list window of a book
# just opened, to the graph's last pixel), first_turn (次頁 after a second's look at the first page, the
# first turn the window takes), turn_after_rest (次頁 after a second's look), turn_after_turn
# (次頁 as soon as the previous turn's page is still for 20 ms), graph_to_list_tab (the list window's tab
# while the graph window is shown), tab_back (the graph window's tab after the list window's),
# pagedown_<tab> (PageDown in each list tab), hover_cpu_per_row (the program's CPU ms per date label
# crossed by a pointer gliding down them, 11 moves a row; three glides a launch).
set -eu
BUILD=${1:-build/default}
[ $# -gt 0 ] && shift
SCALE=${TAVIMOR_BENCH_SCALE:-1}
SIZES=${TAVIMOR_BENCH_SIZES:-10000 20000 50000}
WALK=${TAVIMOR_BENCH_WALK:-1000}
DISPLAY_NUMBER=${TAVIMOR_BENCH_DISPLAY:-79}
. "$(dirname "$0")/private-desktop.sh"
LARGEST=$(echo $SIZES | tr ' ' '\n' | sort -n | tail -1)
status=0
for n in $SIZES; do
  "$BUILD/tavimor_bench" --make-book "$n" "$DIR/book-$n.car" > /dev/null
  walk=0
  [ "$n" = "$LARGEST" ] && walk=$WALK
  programs="--program this=$BUILD/tavimor"
  for named in "$@"; do programs="$programs --program $named"; done
  # shellcheck disable=SC2086 # one word per option
  "$BUILD/tavimor_outside_bench" $programs --book "$DIR/book-$n.car" --folder "$DIR" --entries "$n" \
    --scale "$SCALE" --launches "${TAVIMOR_BENCH_LAUNCHES:-9}" --repetitions "${TAVIMOR_BENCH_REPEAT:-9}" \
    --walk "$walk" || { rc=$?; echo "the run on $n entries ended with $rc"; status=$rc; }
done
exit $status

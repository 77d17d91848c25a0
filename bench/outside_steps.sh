#!/bin/sh
# The frame benchmark from outside (bench/outside/): the real program, started as its own process on a
# private X server with a window manager, in a Japanese locale, with fresh settings folders, driven
# through XTEST and timed to the last pixel it changed (the parts the X server reports drawn, read back
# through MIT-SHM). Per book size (generated books of 10,000, 20,000 and 50,000 entries) and per build
# named, the builds taking turns launch by launch with the floor (bench/floor/, tavimor_floor: a plain wx
# window doing the least for each step) after them (the machine is shared; each table gives the load
# average): min, median and worst per step, CPU of the program's threads until the screen was still
# (cpu_ms) and to the last changed pixel (cpu_last), the X server's to that pixel (x_cpu_last), the time
# to it that neither spent on a CPU (idle_ms), how many reads showed a large pure-black area (such a step
# fails: a FAILED line, and the run's exit status is 3), the floor's median of the step (floor_ms) and the
# step's median over it (ratio); then the floor's own lines. On the largest book (run first, so that its
# walk meets an X server nothing was drawn on yet) the memory of the program (rss_, split into rss_own_,
# its anonymous and file pages, and rss_shared_, the shared memory the X library sends images to the X
# server through) and of the X server (x_rss_), and the pixmaps the program keeps on the server
# (x_pixmaps_, with libXRes): their growth over the first page (*_growth_first_page_MiB) and over 1,000
# pages and back (*_growth_MiB; sum_growth_MiB is the program's and the server's together).
# Usage: bench/outside_steps.sh [build/default] [NAME=other-program-binary ...]
# (each NAME=binary is another build of the program, measured beside this one, e.g.
# before=../old/build/default/tavimor)
# Environment: TAVIMOR_BENCH_SCALE=2 runs at a desktop scale of 2 (2560 x 2048 screen, GDK_SCALE=2);
# TAVIMOR_BENCH_SIZES (default "10000 20000 50000"), TAVIMOR_BENCH_LAUNCHES (program starts per build,
# default 9), TAVIMOR_BENCH_REPEAT (reads of each repeated step, spread over the launches; default 9),
# TAVIMOR_BENCH_WALK (pages walked on the largest book, default 1000, 0 for none), TAVIMOR_BENCH_DISPLAY
# (default 79), TAVIMOR_BENCH_FLOOR_PAGE (the floor's bitmap in window pixels, WxH; by default the graph
# page's size at the scale).
# Steps, every one in every launch: first_page (the toolbar's graph button in the list window of a book
# just opened, to the graph's last pixel), first_turn (次頁 after a second's look at the first page, the
# first turn the window takes), turn_after_rest (次頁 after a second's look), turn_after_turn
# (次頁 as soon as the previous turn's page is still for 20 ms), graph_to_list_tab (the list window's tab
# while the graph window is shown), tab_back (the graph window's tab after the list window's),
# pagedown_<tab> (PageDown in each list tab), hover_cpu_per_row (the program's CPU ms per date label
# crossed by a pointer gliding down them, 11 moves a row; three glides a launch, and the X server's beside
# it). The floor's: Space on its picture for the turns, its tabs, PageDown in its list (beside
# pagedown_ichiran, the list of the same columns), a glide of 11 moves a row over its picture.
set -eu
BUILD=${1:-build/default}
[ $# -gt 0 ] && shift
SCALE=${TAVIMOR_BENCH_SCALE:-1}
SIZES=${TAVIMOR_BENCH_SIZES:-10000 20000 50000}
WALK=${TAVIMOR_BENCH_WALK:-1000}
DISPLAY_NUMBER=${TAVIMOR_BENCH_DISPLAY:-79}
. "$(dirname "$0")/private-desktop.sh"
LARGEST=$(echo $SIZES | tr ' ' '\n' | sort -n | tail -1)
floor=
[ -x "$BUILD/tavimor_floor" ] && floor="--floor $BUILD/tavimor_floor"
[ -n "$floor" ] && [ -n "${TAVIMOR_BENCH_FLOOR_PAGE:-}" ] && floor="$floor --floor-page $TAVIMOR_BENCH_FLOOR_PAGE"
status=0
for n in $(echo $SIZES | tr ' ' '\n' | sort -rn); do
  "$BUILD/tavimor_bench" --make-book "$n" "$DIR/book-$n.car" > /dev/null
  walk=0
  [ "$n" = "$LARGEST" ] && walk=$WALK
  programs="--program this=$BUILD/tavimor"
  for named in "$@"; do programs="$programs --program $named"; done
  # shellcheck disable=SC2086 # one word per option
  "$BUILD/tavimor_outside_bench" $programs --book "$DIR/book-$n.car" --folder "$DIR" --entries "$n" \
    --scale "$SCALE" --launches "${TAVIMOR_BENCH_LAUNCHES:-9}" --repetitions "${TAVIMOR_BENCH_REPEAT:-9}" \
    --walk "$walk" $floor || { rc=$?; echo "the run on $n entries ended with $rc"; status=$rc; }
done
exit $status

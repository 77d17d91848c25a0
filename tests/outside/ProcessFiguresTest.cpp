// The kernel's lines about the program's threads, written by hand after proc(5).
#include "ProcessFigures.h"

#include <gtest/gtest.h>

namespace {

TEST(ProcessFigures, UserAndSystemTicksOfAThreadStatLine) {
  // Fields 14 and 15 (utime, stime) are 1234 and 56.
  EXPECT_EQ(StatCpuTicks("4242 (tavimor) S 1 4242 4242 0 -1 4194560 9000 0 12 0 1234 56 0 0 20 0 5 0 100"),
            1290);
  // A thread's name may hold spaces and parentheses: only the last ")" ends it.
  EXPECT_EQ(StatCpuTicks("77 (gdbus (x) y) R 1 4242 4242 0 -1 0 0 0 0 0 3 4 0 0 20 0 5 0 100"), 7);
}

TEST(ProcessFigures, LinesThatAreNotStatLinesGiveNoFigure) {
  EXPECT_EQ(StatCpuTicks(""), -1);
  EXPECT_EQ(StatCpuTicks("4242 tavimor S 1 2 3"), -1);
  EXPECT_EQ(StatCpuTicks("4242 (tavimor) S 1 4242"), -1);
}

TEST(ProcessFigures, RunTimeOfASchedstatLine) {
  EXPECT_EQ(SchedstatRunNs("15945831 5141794 4\n"), 15945831);
  EXPECT_EQ(SchedstatRunNs(""), -1);
}

TEST(ProcessFigures, ResidentMemoryOfAStatusText) {
  const char* status = "Name:\ttavimor\nVmPeak:\t  912345 kB\nVmRSS:\t  123456 kB\nRssAnon:\t   80000 kB\n";
  EXPECT_EQ(ResidentKiB(status), 123456);
  EXPECT_EQ(ResidentKiB("Name:\tkworker\nThreads:\t1\n"), -1);  // a kernel thread has no VmRSS
}

TEST(ProcessFigures, ResidentPartsOfAStatusText) {
  const char* status =
      "Name:\ttavimor\nVmRSS:\t  148000 kB\nRssAnon:\t  101200 kB\nRssFile:\t   34788 kB\n"
      "RssShmem:\t   12012 kB\nVmSwap:\t       0 kB\n";
  const struct {
    const char* field;
    long long kib;
  } cases[] = {{"VmRSS", 148000},   {"RssAnon", 101200}, {"RssFile", 34788},
               {"RssShmem", 12012}, {"Rss", -1},  // a field's name is whole, not the start of another's
               {"Shmem", -1},       {"VmPeak", -1}};
  for (const auto& c : cases) EXPECT_EQ(StatusKiB(status, c.field), c.kib) << c.field;
}

}  // namespace

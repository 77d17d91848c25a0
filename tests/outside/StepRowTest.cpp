// A step's report line from hand-made runs: the medians, the idle time beside the two processes' CPU, and
// the ratio to the floor's runs of the same step.
#include "StepRow.h"

#include <gtest/gtest.h>

namespace {

StepSample Sample(double frame, double cpuLast, double serverLast, bool ok = true) {
  StepSample s;
  s.ok = ok;
  s.frameMs = frame;
  s.cpuMs = cpuLast + 1.0;
  s.cpuLastMs = cpuLast;
  s.serverCpuLastMs = serverLast;
  return s;
}

TEST(StepRow, MediansIdleAndRatioToTheFloor) {
  const std::vector<StepSample> runs = {
      Sample(10.0, 4.0, 3.0),          // idle 3
      Sample(30.0, 6.0, 30.0),         // the server ran beside the program: idle 0, never less
      Sample(20.0, 5.0, 17.0),         // idle 0 too
      Sample(500.0, 1.0, 1.0, false),  // nothing changed: left out
  };
  const std::vector<StepSample> floor = {Sample(10.0, 1.0, 1.0), Sample(5.0, 1.0, 1.0),
                                         Sample(900.0, 1.0, 1.0, false)};
  const StepRow row = RowOf(runs, &floor);
  EXPECT_EQ(row.frame.n, 3);
  EXPECT_DOUBLE_EQ(row.frame.median, 20.0);
  EXPECT_DOUBLE_EQ(row.frame.max, 30.0);
  EXPECT_DOUBLE_EQ(row.cpuMedianMs, 6.0);
  EXPECT_DOUBLE_EQ(row.cpuLastMedianMs, 5.0);
  ASSERT_TRUE(row.serverCpuLastMedianMs && row.idleMedianMs);
  EXPECT_DOUBLE_EQ(*row.serverCpuLastMedianMs, 17.0);
  EXPECT_DOUBLE_EQ(*row.idleMedianMs, 0.0);
  ASSERT_TRUE(row.floorMedianMs && row.floorRatio);
  EXPECT_DOUBLE_EQ(*row.floorMedianMs, 7.5);
  EXPECT_DOUBLE_EQ(*row.floorRatio, 20.0 / 7.5);
}

TEST(StepRow, NoServerFiguresWithoutTheServerAndNoRatioWithoutAFloor) {
  const std::vector<StepSample> runs = {Sample(10.0, 4.0, -1.0), Sample(12.0, 4.0, -1.0)};
  const std::vector<StepSample> floorNeverChanged = {Sample(5.0, 1.0, 1.0, false)};
  for (const std::vector<StepSample>* floor :
       {static_cast<const std::vector<StepSample>*>(nullptr), &floorNeverChanged}) {
    const StepRow row = RowOf(runs, floor);
    EXPECT_DOUBLE_EQ(row.frame.median, 11.0);
    EXPECT_FALSE(row.serverCpuLastMedianMs);
    EXPECT_FALSE(row.idleMedianMs);
    EXPECT_FALSE(row.floorMedianMs);
    EXPECT_FALSE(row.floorRatio);
  }
}

TEST(StepRow, FloorStepsOfTheProgramsSteps) {
  const struct {
    const char* step;
    const char* floor;
  } cases[] = {
      {"first_turn", "first_turn"},
      {"turn_after_rest", "turn_after_rest"},
      {"turn_after_turn", "turn_after_turn"},
      {"graph_to_list_tab", "graph_to_list_tab"},
      {"tab_back", "tab_back"},
      {"hover_cpu_per_row", "hover_cpu_per_row"},
      {"pagedown_ichiran", "pagedown_ichiran"},  // the floor's list has this tab's columns
      {"pagedown_kyuuyu", ""},                   // a tab of other columns
      {"first_page", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FloorStepOf(c.step), c.floor) << c.step;
}

}  // namespace

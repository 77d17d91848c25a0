/*
 * Checks that FiguresOf gives the count, minimum, median and maximum of a list of values whatever
 * order they come in, and that an empty list gives a count of 0 and zeros throughout.
 */
#include "StepFigures.h"

#include <gtest/gtest.h>

namespace {

TEST(StepFigures, MinMedianAndWorstOfUnorderedRuns) {
  struct Case {
    std::vector<double> values;
    int n;
    double min;
    double median;
    double max;
  };
  const Case cases[] = {
      {{30.0, 10.0, 20.0}, 3, 10.0, 20.0, 30.0},
      {{40.0, 10.0, 30.0, 20.0}, 4, 10.0, 25.0, 40.0},  // even count: the mean of the middle two
      {{7.5}, 1, 7.5, 7.5, 7.5},
      {{}, 0, 0.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    const StepFigures f = FiguresOf(c.values);
    EXPECT_EQ(f.n, c.n);
    EXPECT_DOUBLE_EQ(f.min, c.min);
    EXPECT_DOUBLE_EQ(f.median, c.median);
    EXPECT_DOUBLE_EQ(f.max, c.max);
  }
}

}  // namespace

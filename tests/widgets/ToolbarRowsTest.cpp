// Where the docked toolbars of one side go so that every button is on screen.
#include "widgets/ToolbarRows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A place is row, position and width. Results are compared index by index, so a bar keeps its
// index in the list even when it is given out of order or changes row.
TEST(ToolbarRows, ABarPastTheEdgeWrapsBelowItsRowAndNothingThatFitsMoves) {
  using Bars = std::vector<ToolbarPlace>;
  struct Case {
    const char* what;
    int nAvailable;
    Bars given;
    Bars expected;
  };
  // In the second case 500 + 450 = 950 fits in 1280, but 700 more makes 1650, so the third bar
  // opens row 1 at 0. Gaps count as well: a bar at 700 that is 600 wide ends at 1300 and wraps,
  // though both widths sum to 1200. A bar alone in its row slides back instead, to 1280 - 400 =
  // 880.
  const Case cases[] = {
      {"all fit", 1280, {{0, 0, 400}, {0, 1, 300}, {0, 2, 500}}, {{0, 0, 400}, {0, 1, 300}, {0, 2, 500}}},
      {"the third passes the edge",
       1280,
       {{0, 0, 500}, {0, 1, 450}, {0, 2, 700}},
       {{0, 0, 500}, {0, 1, 450}, {1, 0, 700}}},
      {"the rows below move down",
       1280,
       {{0, 0, 700}, {0, 1, 700}, {1, 0, 300}},
       {{0, 0, 700}, {1, 0, 700}, {2, 0, 300}}},
      {"two wraps in one row",
       800,
       {{0, 0, 500}, {0, 1, 450}, {0, 2, 700}},
       {{0, 0, 500}, {1, 0, 450}, {2, 0, 700}}},
      {"given out of order",
       1280,
       {{0, 2, 700}, {0, 0, 500}, {0, 1, 450}},
       {{1, 0, 700}, {0, 0, 500}, {0, 1, 450}}},
      {"after a wrap the bars pack from the left",
       1280,
       {{0, 0, 600}, {0, 700, 600}, {0, 1300, 300}},
       {{0, 0, 600}, {1, 0, 600}, {1, 0, 300}}},
      {"alone but dragged too far right", 1280, {{0, 1100, 400}}, {{0, 880, 400}}},
      {"wider than the window", 1280, {{0, 0, 600}, {0, 1, 1500}}, {{0, 0, 600}, {1, 0, 1500}}},
      {"a user's gap is kept", 1280, {{0, 0, 300}, {0, 500, 300}}, {{0, 0, 300}, {0, 500, 300}}},
  };
  for (const Case& c : cases) EXPECT_EQ(FitToolbarRows(c.given, c.nAvailable), c.expected) << c.what;
}

}  // namespace

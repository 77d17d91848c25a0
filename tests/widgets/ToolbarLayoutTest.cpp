// The toolbars' wanted layout apart from its fit to the window: a fit for a narrow window never becomes
// the user's layout, a move by the user does, and the layout saved at a narrow width comes back in one
// row at a wide one.
#include "widgets/ToolbarLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Places = std::vector<ToolbarPlace>;

// Three bars of 300 pixels side by side in the first row.
const Places kOneRow = {{0, 0, 300}, {0, 300, 300}, {0, 600, 300}};

// What the window does: the bars as they are, fitted again when the layout says so.
Places Show(ToolbarLayout& layout, const Places& now, int nAvailable) {
  if (!layout.Take(now, nAvailable)) return now;
  const Places placed = FitToolbarRows(layout.Wanted(), nAvailable);
  layout.Fitted(placed, nAvailable);
  return placed;
}

int Rows(const Places& places) {
  int nLast = 0;
  for (const ToolbarPlace& p : places) nLast = std::max(nLast, p.nRow);
  return nLast + 1;
}

TEST(ToolbarLayoutTest, AFitForANarrowWindowIsNotTheUsersLayout) {
  ToolbarLayout layout;
  const Places narrow = Show(layout, kOneRow, 700);
  EXPECT_EQ(Rows(narrow), 2);
  EXPECT_EQ(layout.Wanted(), kOneRow);
  EXPECT_FALSE(layout.Take(narrow, 700)) << "nothing moved, same width: no fit";
  EXPECT_EQ(layout.Wanted(), kOneRow) << "the fitted rows are not taken as a move";

  const Places narrower = Show(layout, narrow, 400);
  EXPECT_EQ(Rows(narrower), 3);
  EXPECT_EQ(layout.Wanted(), kOneRow);
  EXPECT_EQ(Show(layout, narrower, 1500), kOneRow) << "the window grew: back in the user's row";
}

TEST(ToolbarLayoutTest, TheLayoutSavedAtANarrowWidthComesBackInOneRowAtAWideOne) {
  Places saved;
  {
    ToolbarLayout layout;
    const Places shown = Show(layout, kOneRow, 700);
    ASSERT_EQ(Rows(Show(layout, shown, 400)), 3);
    saved = layout.Wanted();  // what is written at close
  }
  ToolbarLayout next;
  EXPECT_EQ(Rows(Show(next, saved, 1500)), 1);
}

TEST(ToolbarLayoutTest, ABarTheUserMovesMakesTheWantedLayout) {
  ToolbarLayout layout;
  Show(layout, kOneRow, 1500);
  // The third bar dragged to a row of its own, at 100 pixels.
  const Places moved = {{0, 0, 300}, {0, 300, 300}, {1, 100, 300}};
  EXPECT_TRUE(layout.Take(moved, 1500));
  EXPECT_EQ(layout.Wanted(), moved);
  layout.Fitted(moved, 1500);
  // Narrowed and widened again, the bar comes back to where the user put it.
  const Places narrow = Show(layout, moved, 500);
  EXPECT_EQ(Show(layout, narrow, 1500), moved);
}

}  // namespace

// The kept pages of every graph window within one budget: a window hidden behind another keeps its pages
// drawn ahead only while the window read leaves room for them, and never more than the budget in all.
#include "shell/GraphPageBudget.h"

#include <gtest/gtest.h>

#include "shell/GraphPageCache.h"

namespace {

struct HeldPage {
  CSize size;
  double scale = 1.0;

  static HeldPage Made(CSize size, double scale) { return HeldPage{size, scale}; }
  CSize Size() const { return size; }
  double Scale() const { return scale; }
  void MarkAllStale() {}
};

using Cache = GraphPageCache<HeldPage>;

constexpr CSize kPage{1000, 800};

// The page shown and the pages next to it drawn ahead, as the window does while idle.
void ShowAndDrawAhead(Cache& cache, int nShown, const GraphPageKey& key) {
  cache.Show(key, kPage, 1.0);
  while (const int n = cache.Wanted(nShown, 9, key, kPage, 1.0)) cache.Keep(n, key, cache.Take(kPage, 1.0));
}

TEST(GraphPageBudgetTest, AHiddenWindowsPagesAheadGiveWayToTheWindowReadWithinOneBudget) {
  const long long page = Cache::Bytes(kPage, 1.0);
  // Room for five pages: each window wants three (the page shown and one on either side).
  GraphPageBudget budget(5 * page);
  const GraphPageKey key;
  Cache hidden(budget);
  ShowAndDrawAhead(hidden, 5, key);
  ASSERT_TRUE(hidden.Holds(4, key) && hidden.Holds(6, key));

  {
    Cache read(budget);
    ShowAndDrawAhead(read, 5, key);
    EXPECT_TRUE(read.Holds(4, key) && read.Holds(6, key));
    EXPECT_LE(budget.Held(), 5 * page);
    EXPECT_EQ(hidden.BytesHeld(), 2 * page) << "the hidden window's page shown and one page ahead";
    EXPECT_NE(hidden.ShownPage(), nullptr);
  }
  // The window read closed, the hidden one, read again, draws its pages ahead again.
  ShowAndDrawAhead(hidden, 5, key);
  EXPECT_TRUE(hidden.Holds(4, key) && hidden.Holds(6, key));
  EXPECT_EQ(budget.Held(), hidden.BytesHeld());
}

// A window's page shown is held while the window is on the screen, even past the budget; one hidden
// (another tab, minimised) gives it up to the window read once that needs the room, and draws it anew
// when shown again.
TEST(GraphPageBudgetTest, AHiddenWindowsPageShownGivesWayToTheWindowRead) {
  const long long page = Cache::Bytes(kPage, 1.0);
  for (const bool bOnScreen : {true, false}) {
    SCOPED_TRACE(bOnScreen ? "on the screen" : "hidden");
    GraphPageBudget budget(4 * page);
    const GraphPageKey key;
    Cache first(budget), second(budget);
    for (Cache* other : {&first, &second}) {
      other->ShownOnScreenBy([bOnScreen] { return bOnScreen; });
      other->Show(key, kPage, 1.0);
    }
    Cache read(budget);
    ShowAndDrawAhead(read, 5, key);
    EXPECT_TRUE(read.Holds(4, key) && read.Holds(6, key));
    EXPECT_EQ(first.ShownPage() != nullptr && second.ShownPage() != nullptr, bOnScreen);
    EXPECT_EQ(budget.Held() <= 4 * page, !bOnScreen);
  }
}

}  // namespace

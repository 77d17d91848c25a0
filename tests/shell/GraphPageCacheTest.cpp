// The graph window's page cache without a window: which pages it keeps for which key, whose pixels a page
// gets (those of a page gone before, of the same size and scale, or new ones), and the one budget of
// bytes that holds at every desktop scale. The pages are plain records that name their pixels.
#include "shell/GraphPageCache.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct FakePage {
  CSize size;
  double scale = 1.0;
  int nPixels = 0;  ///< which pixels: a number each new page gets
  bool bAllStale = true;

  static inline int s_nMade = 0;
  static FakePage Made(CSize size, double scale) { return FakePage{size, scale, ++s_nMade, true}; }
  CSize Size() const { return size; }
  double Scale() const { return scale; }
  void MarkAllStale() { bAllStale = true; }
};

using Cache = GraphPageCache<FakePage>;

// A maximised graph window's page on a screen of 1280 x 1024 window pixels.
constexpr CSize kMaximised{1263, 1123};

GraphPageKey Key() {
  GraphPageKey key;
  key.nRevision = 7;
  key.nDay = 20270601;
  key.dScale = 1.0;
  key.dResolution = 96.0;
  key.strFont = "Sans 10";
  return key;
}

// The page shown drawn (nothing of it stale) and the pages next to it drawn ahead, as the window does.
FakePage* ShowAndDrawAhead(Cache& cache, int nShown, int nPages, const GraphPageKey& key, CSize size,
                           double scale) {
  FakePage* shown = cache.Show(key, size, scale);
  if (shown) shown->bAllStale = false;
  while (const int n = cache.Wanted(nShown, nPages, key, size, scale)) {
    FakePage page = cache.Take(size, scale);
    page.bAllStale = false;
    cache.Keep(n, key, page);
  }
  return shown;
}

TEST(GraphPageCacheTest, TheBudgetCountsBytesTheSameAtEveryScale) {
  EXPECT_EQ(Cache::Bytes({100, 50}, 1.0), 100 * 50 * 4);
  EXPECT_EQ(Cache::Bytes({100, 50}, 2.0), 200 * 100 * 4);
  EXPECT_EQ(Cache::Bytes({101, 51}, 1.5), 152 * 77 * 4) << "part of a device pixel is a whole one";
  const struct {
    CSize size;
    double scale;
    bool bKept;
  } cases[] = {
      {kMaximised, 1.0, true},
      {kMaximised, 2.0, true},  // 5.7 million device pixels: drawn ahead as at scale 1
      {{4096, 2048}, 1.0, true},
      {{2048, 1024}, 2.0, true},  // the same bytes
      {{4096, 2049}, 1.0, false},
      {{2048, 1025}, 2.0, false},  // a quarter of the budget, and a row more
      {{0, 1123}, 1.0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size.cx << " x " << c.size.cy << " at " << c.scale);
    Cache cache;
    GraphPageKey key = Key();
    key.dScale = c.scale;
    EXPECT_EQ(cache.Keeps(c.size, c.scale), c.bKept);
    EXPECT_EQ(cache.Show(key, c.size, c.scale) != nullptr, c.bKept);
    EXPECT_EQ(cache.Wanted(3, 5, key, c.size, c.scale), c.bKept ? 4 : 0);
  }
  // A page too big to keep lets go of the page shown before.
  Cache cache;
  ASSERT_NE(cache.Show(Key(), kMaximised, 1.0), nullptr);
  EXPECT_EQ(cache.Show(Key(), {4096, 2049}, 1.0), nullptr);
  EXPECT_EQ(cache.ShownPage(), nullptr);
  EXPECT_EQ(cache.StockCount(), 1u);
}

TEST(GraphPageCacheTest, APageIsKeptForWhatItWasDrawnFrom) {
  const struct {
    const char* what;
    void (*change)(GraphPageKey&);
    bool bSame;
  } changes[] = {
      {"nothing", [](GraphPageKey&) {}, true},
      {"the axis highlight", [](GraphPageKey& k) { k.pAxis = reinterpret_cast<const CMesureLine*>(&k); },
       true},
      {"the book's revision", [](GraphPageKey& k) { ++k.nRevision; }, false},
      {"the day", [](GraphPageKey& k) { ++k.nDay; }, false},
      {"the resolution", [](GraphPageKey& k) { k.dResolution = 120.0; }, false},
      {"the font", [](GraphPageKey& k) { k.strFont = "Sans 12"; }, false},
      {"the font options", [](GraphPageKey& k) { k.strTextScreen = "96.000000/123"; }, false},
      {"the scale", [](GraphPageKey& k) { k.dScale = 2.0; }, false},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.what);
    Cache cache;
    const GraphPageKey before = Key();
    GraphPageKey after = before;
    c.change(after);
    ShowAndDrawAhead(cache, 3, 5, before, kMaximised, 1.0);
    const int nShownPixels = cache.ShownPage()->nPixels;
    // The page shown keeps its pixels and is drawn again as a whole for another drawing, and where it
    // shows the axis highlight for another axis.
    bool bAxisPartsStale = false;
    FakePage* shown = cache.Show(after, kMaximised, 1.0, [&](FakePage&) { bAxisPartsStale = true; });
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->nPixels, nShownPixels);
    EXPECT_EQ(shown->bAllStale, !c.bSame);
    EXPECT_EQ(bAxisPartsStale, c.bSame && after.pAxis != before.pAxis);
    // A page drawn ahead is shown only for the very key it was drawn for, the axis highlight with it.
    const bool bEqual = after == before;
    EXPECT_EQ(cache.Holds(4, after), bEqual);
    EXPECT_EQ(cache.Wanted(3, 5, after, kMaximised, 1.0), bEqual ? 0 : 4);
    // Left alone by a rest unless drawn from another book, day, screen or font.
    cache.ForgetStale(after);
    EXPECT_EQ(cache.Holds(4), c.bSame);
    EXPECT_EQ(cache.Holds(2), c.bSame);
    // A turn shows it only for that key, and forgets it otherwise.
    EXPECT_EQ(cache.Turn(3, true, 4, after, kMaximised, 1.0) != nullptr, bEqual);
    EXPECT_FALSE(cache.Holds(4));
  }
}

TEST(GraphPageCacheTest, ATurnShowsThePageDrawnAheadAndThePixelsOfPagesGoneAreTakenAgain) {
  Cache cache;
  const GraphPageKey key = Key();
  const int made = FakePage::s_nMade;
  ShowAndDrawAhead(cache, 3, 9, key, kMaximised, 1.0);
  EXPECT_EQ(FakePage::s_nMade - made, 3) << "the page shown and two drawn ahead";
  const int nShown3 = cache.ShownPage()->nPixels;
  EXPECT_TRUE(cache.Holds(2) && cache.Holds(4));

  // To page 4: shown as drawn ahead; page 3 kept for a turn back; page 2 gone into the stock.
  FakePage* shown = cache.Turn(3, true, 4, key, kMaximised, 1.0);
  ASSERT_NE(shown, nullptr);
  EXPECT_FALSE(shown->bAllStale);
  EXPECT_TRUE(cache.Holds(3, key));
  EXPECT_FALSE(cache.Holds(2));
  EXPECT_EQ(cache.StockCount(), 1u);
  // Page 5 is drawn into page 2's pixels, all of them stale.
  EXPECT_EQ(cache.Wanted(4, 9, key, kMaximised, 1.0), 5);
  const FakePage taken = cache.Take(kMaximised, 1.0);
  EXPECT_TRUE(taken.bAllStale);
  EXPECT_EQ(cache.StockCount(), 0u);
  // A page drawn again takes the place of the one kept, whose pixels go into the stock.
  cache.Keep(5, key, FakePage::Made(kMaximised, 1.0));
  cache.Keep(5, key, taken);
  EXPECT_EQ(cache.StockCount(), 1u);
  // Back to page 3: the page left first.
  shown = cache.Turn(4, true, 3, key, kMaximised, 1.0);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->nPixels, nShown3);
  EXPECT_FALSE(cache.Holds(5));

  // The page left with an entry under the pointer is not kept; a turn to a page not drawn ahead, or
  // drawn at another size (a window resized since), shows nothing kept.
  EXPECT_EQ(cache.Turn(3, false, 2, key, kMaximised, 1.0), nullptr);
  EXPECT_FALSE(cache.Holds(3));
  ShowAndDrawAhead(cache, 2, 9, key, kMaximised, 1.0);
  EXPECT_EQ(cache.Turn(2, true, 3, key, {1000, 800}, 1.0), nullptr);
  EXPECT_FALSE(cache.Holds(2)) << "a page of the old size was kept for a turn back";
  EXPECT_EQ(FakePage::s_nMade - made, 5) << "new pixels where pixels of that size were in the stock";

  // Pixels come out again only for their size and scale; the stock keeps the newest few.
  Cache stock;
  for (int width : {100, 101, 102}) stock.Give(FakePage::Made({width, 50}, 1.0));
  EXPECT_EQ(stock.StockCount(), Cache::kMaxStock);
  const int newest = FakePage::s_nMade;
  EXPECT_NE(stock.Take({102, 50}, 2.0).nPixels, newest);
  EXPECT_NE(stock.Take({100, 50}, 1.0).nPixels, newest - 2) << "the oldest was kept";
  EXPECT_EQ(stock.Take({102, 50}, 1.0).nPixels, newest);
}

TEST(GraphPageCacheTest, PagedThroughAtScale2ItStaysWithinTheBudgetAndReusesItsPixels) {
  for (const double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    Cache cache;
    GraphPageKey key = Key();
    key.dScale = scale;
    const int made = FakePage::s_nMade;
    long long most = 0;
    int nShown = 1;
    for (int turn = 0; turn < 60; ++turn) {
      ShowAndDrawAhead(cache, nShown, 40, key, kMaximised, scale);
      most = std::max(most, cache.BytesHeld());
      // Forwards to the last page, then back; now and then a change of the book repaints the window.
      const int to = turn < 39 ? nShown + 1 : nShown - 1;
      if (turn % 13 == 12) cache.ForgetAll();
      FakePage* shown = cache.Turn(nShown, true, to, key, kMaximised, scale);
      EXPECT_EQ(shown != nullptr, turn % 13 != 12) << turn;
      nShown = to;
      most = std::max(most, cache.BytesHeld());
    }
    EXPECT_LE(most, Cache::kBudgetBytes);
    EXPECT_GE(most, 3 * Cache::Bytes(kMaximised, scale)) << "the page shown and two drawn ahead";
    EXPECT_LE(FakePage::s_nMade - made, 5) << "pages drawn into new pixels instead of those of pages gone";
  }
}

TEST(GraphPageCacheTest, AtRestAfterPagingThroughAndBackItHoldsWhatItHeldAtTheFirstPage) {
  Cache cache;
  const GraphPageKey key = Key();
  ShowAndDrawAhead(cache, 1, 40, key, kMaximised, 1.0);
  cache.Rested();
  const long long first = cache.BytesHeld();
  EXPECT_EQ(first, 2 * Cache::Bytes(kMaximised, 1.0)) << "the first page and the second drawn ahead";
  // Paging to page 12 and back, the next page the way of paging drawn ahead after each turn, then a rest.
  int nShown = 1;
  const auto turnTo = [&](int to) {
    if (!cache.Turn(nShown, true, to, key, kMaximised, 1.0))
      cache.Show(key, kMaximised, 1.0)->bAllStale = false;
    const int next = to + (to - nShown);
    if (cache.Wants(next, 40, key, kMaximised, 1.0)) cache.Keep(next, key, cache.Take(kMaximised, 1.0));
    nShown = to;
  };
  for (int to : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}) turnTo(to);
  ShowAndDrawAhead(cache, 1, 40, key, kMaximised, 1.0);
  EXPECT_GT(cache.StockCount(), 0u) << "paging left pixels in the stock";
  cache.Rested();
  EXPECT_EQ(cache.StockCount(), 0u);
  EXPECT_EQ(cache.BytesHeld(), first);
  // Paging on after the rest: the pages left behind give their pixels to the pages drawn ahead; new ones
  // only for the first page drawn ahead at the book's start.
  const int made = FakePage::s_nMade;
  for (int to : {2, 3, 4, 5, 6}) turnTo(to);
  EXPECT_TRUE(cache.Holds(7, key));
  EXPECT_EQ(FakePage::s_nMade - made, 1);
}

}  // namespace

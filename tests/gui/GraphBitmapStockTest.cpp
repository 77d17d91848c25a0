// The graph window's stock of page bitmaps: a bitmap goes back only when no page holds its pixels any
// more, comes out again only for a page of its size and scale, and the stock stays small.
#include "shell/gui/GraphBitmapStock.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>

namespace {

wxBitmap Made(const wxSize& size, double scale = 1.0) {
  wxBitmap bitmap;
  bitmap.CreateWithDIPSize(size, scale, 24);
  return bitmap;
}

TEST(GraphBitmapStockTest, GivesBackOnlyPixelsNoPageHolds) {
  GraphBitmapStock stock;
  wxBitmap alone = Made({300, 200});
  const wxObjectRefData* pixels = alone.GetRefData();
  stock.Give(alone);
  EXPECT_FALSE(alone.IsOk());
  ASSERT_EQ(stock.Count(), 1u);

  // Another size, or the same size at another scale: a new bitmap, the kept one stays.
  const wxBitmap wider = stock.Take({301, 200}, 1.0);
  EXPECT_EQ(wider.GetLogicalSize(), wxSize(301, 200));
  const wxBitmap sharper = stock.Take({300, 200}, 2.0);
  EXPECT_EQ(sharper.GetLogicalSize(), wxSize(300, 200));
  EXPECT_EQ(sharper.GetScaleFactor(), 2.0);
  EXPECT_EQ(stock.Count(), 1u);

  const wxBitmap again = stock.Take({300, 200}, 1.0);
  EXPECT_EQ(again.GetRefData(), pixels) << "the pixels given back were not handed out again";
  EXPECT_EQ(stock.Count(), 0u);

  // Pixels a kept page still shows are not handed to another page.
  wxBitmap shared = Made({300, 200});
  const wxBitmap keptPage = shared;
  stock.Give(shared);
  EXPECT_FALSE(shared.IsOk());
  EXPECT_EQ(stock.Count(), 0u);
  EXPECT_TRUE(keptPage.IsOk());
}

TEST(GraphBitmapStockTest, KeepsTheNewestFew) {
  GraphBitmapStock stock;
  std::vector<const wxObjectRefData*> given;
  for (int i = 0; i < static_cast<int>(GraphBitmapStock::kMaxKept) + 2; ++i) {
    wxBitmap bitmap = Made({100 + i, 50});
    given.push_back(bitmap.GetRefData());
    stock.Give(bitmap);
  }
  EXPECT_EQ(stock.Count(), GraphBitmapStock::kMaxKept);
  // The oldest is gone: taking its size makes a new bitmap and leaves the stock as it was.
  EXPECT_TRUE(stock.Take({100, 50}, 1.0).IsOk());
  EXPECT_EQ(stock.Count(), GraphBitmapStock::kMaxKept) << "the oldest was kept";
  const int newest = static_cast<int>(given.size()) - 1;
  EXPECT_EQ(stock.Take({100 + newest, 50}, 1.0).GetRefData(), given.back()) << "the newest was dropped";
}

}  // namespace

// The graph page's text and font stores answer for one screen: a change of the desktop's scale, the
// screen's resolution or the desktop's font empties every one of them, so that a font measured or a text
// laid out for the old screen is never handed out for the new one.
#include "shell/gui/GraphTextStores.h"

#include <gtest/gtest.h>

#include <functional>

#include "shell/gui/PixelSizedFonts.h"
#include "shell/gui/WxPainter.h"
#include "support/FrameTrickSkip.h"

namespace {

const ScreenTextKey kScreen{1.0, 96.0, "Sans 10"};

// Fills every store as a page's paint does.
void Fill(GraphTextStores& stores) {
  PixelSizedFont(wxString(), wxFONTWEIGHT_NORMAL, 13);
  WxPainter::InstalledFace("MS Gothic");
  stores.ExtentsOf("screen").Get("2026/01/01", [] { return wxSize(60, 13); });
  stores.lineFittedFonts.emplace("line", wxFont(wxFontInfo(9)));
}

std::size_t Held(GraphTextStores& stores) {
  return stores.pixelSizedFonts.size() + stores.faceHeights.size() + stores.installedFaces.size() +
         stores.ExtentsOf("screen").Size() + stores.lineFittedFonts.size();
}

TEST(GraphTextStoresTest, AChangeOfTheScreenEmptiesEveryStoreAndTheSameScreenKeepsThem) {
  SKIP_WITHOUT(FrameTrick::TextStores);
  struct Row {
    const char* what;
    ScreenTextKey key;
  };
  const Row rows[] = {
      {"desktop scale", {2.0, 96.0, "Sans 10"}},
      {"resolution", {1.0, 144.0, "Sans 10"}},
      {"desktop font", {1.0, 96.0, "Sans 12"}},
      {"font options", {1.0, 96.0, "Sans 10", "96.000000/123"}},
  };
  GraphTextStores& stores = GraphTextStores::Get();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    stores.Follow(kScreen);
    Fill(stores);
    const std::size_t held = Held(stores);
    ASSERT_GE(held, 5u);
    stores.Follow(kScreen);
    EXPECT_EQ(Held(stores), held) << "the same screen emptied the stores";
    stores.Follow(row.key);
    EXPECT_EQ(stores.pixelSizedFonts.size(), 0u);
    EXPECT_EQ(stores.faceHeights.size(), 0u);
    EXPECT_EQ(stores.installedFaces.size(), 0u);
    EXPECT_EQ(stores.lineFittedFonts.size(), 0u);
    EXPECT_EQ(stores.ExtentsOf("screen").Size(), 0u);
  }
}

}  // namespace

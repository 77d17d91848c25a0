// The graph page's fonts are made while the user reads a book, so that the first graph window's first
// page finds every font it draws with: finding one measures a face at size after size on the screen.
#include <gtest/gtest.h>

#include "GraphWindowFixture.h"
#include "shell/gui/CMainFrame.h"
#include "shell/gui/GraphTextStores.h"
#include "support/FrameTrickSkip.h"

namespace guitest {
namespace {

std::size_t Fonts(const GraphTextStores& stores) {
  return stores.pixelSizedFonts.size() + stores.lineFittedFonts.size();
}

std::size_t FaceSizesMeasured(const GraphTextStores& stores) {
  std::size_t sizes = 0;
  for (const auto& [face, heights] : stores.faceHeights) sizes += heights.size();
  return sizes;
}

TEST_F(ShellTest, TheFirstGraphPageFindsEveryFontMadeWhileTheBookWasRead) {
  SKIP_WITHOUT(FrameTrick::FontsAhead);
  SKIP_WITHOUT(FrameTrick::TextStores);  // what is made ahead is kept in them
  ASSERT_TRUE(Start({CopySample(*home, "sample.car")}));
  GraphTextStores& stores = GraphTextStores::Get();
  // Another screen's stores: whatever an earlier test left is not taken for fonts made ahead.
  stores.Follow({0.5, 1.0, "none", "none"});
  ASSERT_EQ(Fonts(stores), 0u);
  // The book read for a while, as a user does before reaching for the graph.
  ASSERT_TRUE(FlushUntil([&] { return Fonts(stores) > 0; }, 5)) << "no font was made ahead";
  EXPECT_EQ(stores.Key(), GraphTextStores::ScreenOf(*Frame()));
  const std::size_t fonts = Fonts(stores), measured = FaceSizesMeasured(stores);
  Command(ID_VIEW_GRAPHWINDOW);
  TavimorDocument* document = dynamic_cast<TavimorDocument*>(Docs()->GetDocumentsVector()[0]);
  CTavimorScrollView* view = document->GraphView();
  ASSERT_NE(view, nullptr);
  int nPaints = 0;
  view->Canvas()->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
    ++nPaints;
    event.Skip();
  });
  view->Canvas()->Refresh();
  view->Canvas()->Update();
  ASSERT_TRUE(FlushUntil([&] { return nPaints > 0; })) << "the page was not painted";
  EXPECT_EQ(Fonts(stores), fonts) << "the page made fonts of its own";
  EXPECT_EQ(FaceSizesMeasured(stores), measured) << "the page measured faces again";
}

}  // namespace
}  // namespace guitest

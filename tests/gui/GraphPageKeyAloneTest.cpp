// The graph window's kept page is right by its key alone: after a change of what the page is drawn from
// that no one tells the window of (no Refresh, no command), the window shows what a paint from nothing
// kept shows, and a whole window's Refresh forgets no kept page.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "GraphWindowFixture.h"
#include "graph/CGraph.h"
#include "graph/CMesureLine.h"
#include "gtk/WindowPixels.h"
#include "platform/Seams.h"
#include "shell/GraphOptions.h"
#include "support/FrameTrickSkip.h"

namespace guitest {
namespace {

TEST_F(GraphWindowTest, EachChangeOfWhatThePageIsDrawnFromShowsWithoutAWordToTheWindow) {
  Command(ID_GRAPH_TYPE_ICHIRAN);
  Command(ID_GRAPH_PAGE_FIRST);
  view->GetFrame()->Raise();
  RunMainLoop(500);
  using Pixels = std::vector<unsigned char>;
  const Pixels kNone;
  const struct {
    const char* what;
    /// Makes the change; returns the pixels to compare with where it first brings the changed part into
    /// view, else none.
    std::function<Pixels()> change;
    std::function<void()> undo;
  } changes[] = {
      {"a graph option",
       [&] {
         GraphOptionValues values = GraphOptionsOf(Doc());
         values.m_bHyoujiPageNo = !values.m_bHyoujiPageNo;
         ApplyGraphOptions(Doc(), values);
         return kNone;
       },
       [&] {
         GraphOptionValues values = GraphOptionsOf(Doc());
         values.m_bHyoujiPageNo = !values.m_bHyoujiPageNo;
         ApplyGraphOptions(Doc(), values);
       }},
      {"an edit of the book",
       [&] {
         EntryOnPage()->m_dtEventDate = COleDateTime(2001, 2, 3, 0, 0, 0);
         Doc().SetModifiedFlag();
         return kNone;
       },
       [] {}},
      {"today's date (in the page's foot)",
       [&] {
         view->Canvas()->Scroll(0, view->Canvas()->GetVirtualSize().y);
         RunMainLoop(100);
         Pixels foot = DrawnPixels(view->Canvas());
         platform::SetClockForTest([] { return COleDateTime(2031, 7, 9, 12, 0, 0); });
         return foot;
       },
       [&] {
         platform::SetClockForTest(nullptr);
         view->Canvas()->Scroll(0, 0);
       }},
      {"the axis under the pointer",
       [&] {
         const CMesureLine* axis = Doc().m_pGraph->GetMesureLine(1);
         view->MouseMove(At(Centre(axis->GetSelectRect())));
         EXPECT_EQ(view->Hover().m_pMesureLineSelect, axis);
         return kNone;
       },
       [&] { view->MouseMove(wxPoint(view->Canvas()->GetClientSize().x - 5, 5)); }},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.what);
    Pixels before = DrawnPixels(view->Canvas());
    if (Pixels inView = c.change(); !inView.empty()) before = std::move(inView);
    const Pixels shown = DrawnPixels(view->Canvas());
    EXPECT_NE(shown, before) << "the window showed the page kept from before the change";
    PaintAfresh();
    EXPECT_TRUE(DrawnPixels(view->Canvas()) == shown) << "not what a paint from nothing kept shows";
    c.undo();
    RunMainLoop(100);
  }
}

// The desktop's font options (antialiasing, hinting) are in the page's key and the text stores' screen:
// the fonts found for the page's heights are measured on the screen, whose text layout takes them. A
// change of them draws the page anew with fonts found anew, with no word to the window.
TEST_F(GraphWindowTest, AChangeOfTheDesktopsFontOptionsChangesThePagesKey) {
  const GraphPageKey before = view->PageKey();
  const ScreenTextKey screen = GraphTextStores::ScreenOf(*view->Canvas());
  ASSERT_TRUE(gtktest::SetDesktopFontOptions(0, "hintfull")) << "the screen's font options did not change";
  Flush();
  EXPECT_FALSE(view->PageKey().SameDrawing(before));
  EXPECT_FALSE(GraphTextStores::ScreenOf(*view->Canvas()) == screen);
  Paint();
  EXPECT_EQ(GraphTextStores::Get().Key(), GraphTextStores::ScreenOf(*view->Canvas()));
  gtktest::SetDesktopFontOptions(-1, "");
}

// A whole window's Refresh (every command and dialog asks one) is a paint, not a reset: the pages drawn
// ahead stay kept for a turn to them.
TEST_F(GraphWindowTest, ARefreshOfTheWholeWindowForgetsNoKeptPage) {
  SKIP_WITHOUT(FrameTrick::PagesAhead);
  Command(ID_GRAPH_TYPE_ICHIRAN);
  Command(ID_GRAPH_PAGE_FIRST);
  view->GetFrame()->Raise();
  RunMainLoop(600);
  auto* canvas = dynamic_cast<GraphCanvas*>(view->Canvas());
  ASSERT_NE(canvas, nullptr);
  ASSERT_TRUE(canvas->KeepsPage(2)) << "the next page was not drawn ahead";
  const std::vector<unsigned char> shown = DrawnPixels(canvas);
  canvas->Refresh();
  canvas->Update();
  EXPECT_TRUE(canvas->KeepsPage(2));
  EXPECT_TRUE(DrawnPixels(canvas) == shown);
}

}  // namespace
}  // namespace guitest

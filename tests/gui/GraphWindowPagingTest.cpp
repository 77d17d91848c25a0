// Turning the graph window's pages: what a turn lays out, the page buttons, the pages drawn ahead and when,
// and a kept page drawn again once the book has changed.
#include <gtest/gtest.h>
#include <wx/aui/auibar.h>
#include <wx/scrolwin.h>

#include <vector>

#include "GraphWindowFixture.h"
#include "shell/gui/GraphCanvas.h"
#include "support/FrameTrickSkip.h"

namespace guitest {
namespace {

// A page turn lays out the page left and the page shown, not the whole book: an entry on neither page
// keeps what the last whole layout gave it (here a mark), and the next page is the one shown. (The pages
// next to the one shown are laid out too once drawn ahead in idle time: the turn and its paint run
// without it.)
TEST_F(GraphWindowTest, APageTurnLeavesTheEntriesOfOtherPagesAlone) {
  Command(ID_GRAPH_TYPE_ICHIRAN);
  Command(ID_GRAPH_PAGE_FIRST);
  Paint();
  ASSERT_GE(Doc().m_nGraphPageCount[0], 3);
  CLog& last = *Doc().m_LogList.back();
  ASSERT_EQ(last.m_nGraphPage, 0);  // off the first page
  last.m_nGraphPageIndex = 77;
  Send(ID_GRAPH_PAGE_NEXT);
  view->Canvas()->Update();
  EXPECT_EQ(Doc().m_nGraphPageCurrent[0], 2);
  ASSERT_NE(EntryOnPage(), nullptr);
  EXPECT_EQ(EntryOnPage()->m_nGraphPage, 2);
  EXPECT_EQ(last.m_nGraphPageIndex, 77);
  // Anything else than a page lays the whole book out again.
  Command(ID_GRAPH_SHOW_PROT);
  Paint();
  EXPECT_EQ(last.m_nGraphPageIndex, 0);
  Command(ID_GRAPH_SHOW_PROT);
}

// The toolbar's page buttons change with the page turned to, before it is drawn: wx would ask for their
// state in its idle time, which comes after the next page is drawn ahead.
TEST_F(GraphWindowTest, APageTurnedSetsThePageButtonsBeforeItIsDrawn) {
  Command(ID_GRAPH_TYPE_ICHIRAN);
  Command(ID_GRAPH_PAGE_FIRST);
  Paint();
  ASSERT_GE(Doc().m_nGraphPageCount[0], 3);
  wxAuiToolBar* bar = nullptr;
  for (wxWindow* child : Frame()->GetChildren())
    if (auto* toolbar = dynamic_cast<wxAuiToolBar*>(child);
        toolbar && toolbar->FindTool(WxId(ID_GRAPH_PAGE_PREV)))
      bar = toolbar;
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->GetToolEnabled(WxId(ID_GRAPH_PAGE_PREV)));
  Send(ID_GRAPH_PAGE_NEXT);
  EXPECT_TRUE(bar->GetToolEnabled(WxId(ID_GRAPH_PAGE_PREV)));
  Send(ID_GRAPH_PAGE_LAST);
  EXPECT_FALSE(bar->GetToolEnabled(WxId(ID_GRAPH_PAGE_NEXT)));
}

// The page after the one shown is drawn in idle time: a turn to it shows those pixels, laid out for the
// pointer before any paint, and they are the page's own. A change between the drawing ahead and the turn
// is shown, not the page drawn before it.
TEST_F(GraphWindowTest, ATurnToAPageDrawnAheadShowsWhatItsOwnPaintShows) {
  Command(ID_GRAPH_TYPE_ICHIRAN);
  Command(ID_GRAPH_PAGE_FIRST);
  view->GetFrame()->Raise();
  RunMainLoop(500);
  ASSERT_GE(Doc().m_nGraphPageCount[0], 3);
  const std::vector<unsigned char> first = DrawnPixels(view->Canvas());
  Send(ID_GRAPH_PAGE_NEXT);
  CLog* entry = EntryOnPage();
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->m_nGraphPage, 2);
  ASSERT_NE(entry->GetRectGraphLogDate().Width(), 0) << "the page was not drawn ahead";
  const std::vector<unsigned char> shown = DrawnPixels(view->Canvas());
  EXPECT_NE(shown, first);
  PaintAfresh();
  EXPECT_TRUE(DrawnPixels(view->Canvas()) == shown) << "the page drawn ahead is not the page's own";
  view->MouseMove(At(Centre(entry->GetRectGraphLogDate())));
  EXPECT_EQ(view->Hover().m_pLogHoverDate, entry);
  view->MouseMove(wxPoint(0, 0));

  RunMainLoop(600);  // page 3 drawn ahead once the pointer has rested
  Send(ID_GRAPH_SHOW_PROT);
  Send(ID_GRAPH_PAGE_NEXT);
  EXPECT_EQ(Doc().m_nGraphPageCurrent[0], 3);
  const std::vector<unsigned char> changed = DrawnPixels(view->Canvas());
  PaintAfresh();
  EXPECT_TRUE(DrawnPixels(view->Canvas()) == changed) << "the turn showed the page drawn before the change";
  Send(ID_GRAPH_SHOW_PROT);
}

// The pages next to the one shown wait until it is on the screen and the pointer rests: while the pointer
// keeps moving over the page, or after a jump to another page, none is drawn; once the pointer rests, both
// are. A turn by one page is paging: the next page the same way is drawn as soon as the turn's paint is
// done, so that the user paging on finds it ready.
TEST_F(GraphWindowTest, PagesAreDrawnAheadOnceThePointerRestsOrTheUserPages) {
  SKIP_WITHOUT(FrameTrick::PagesAhead);
  Command(ID_GRAPH_TYPE_ICHIRAN);
  Command(ID_GRAPH_PAGE_FIRST);
  view->GetFrame()->Raise();
  const int nPages = Doc().m_nGraphPageCount[0];
  ASSERT_GE(nPages, 3);
  auto* canvas = dynamic_cast<GraphCanvas*>(view->Canvas());
  ASSERT_NE(canvas, nullptr);
  // A second of the pointer moving over the page, a move every 40 ms.
  for (int i = 0; i < 25; ++i) {
    wxMouseEvent move(wxEVT_MOTION);
    move.SetPosition(wxPoint(20 + i, 20 + i));
    move.SetEventObject(canvas);
    canvas->ProcessWindowEvent(move);
    RunMainLoop(40);
  }
  EXPECT_FALSE(canvas->KeepsPage(2)) << "a page was drawn ahead while the pointer moved";
  Command(ID_GRAPH_PAGE_LAST);
  RunMainLoop(100);  // the jump's paint, and a moment after it
  EXPECT_FALSE(canvas->KeepsPage(nPages - 1)) << "a page was drawn ahead straight after a jump";
  Send(ID_GRAPH_PAGE_PREV);
  RunMainLoop(100);
  EXPECT_TRUE(canvas->KeepsPage(nPages - 2)) << "paging back, the page before was not drawn ahead";
  // From the last page with nothing kept: the page left is kept for a turn back, and with three pages
  // the page before the last, kept as the page left or drawn ahead, is page 2.
  Command(ID_GRAPH_PAGE_LAST);
  canvas->ForgetPages();
  Command(ID_GRAPH_PAGE_FIRST);
  RunMainLoop(100);
  EXPECT_FALSE(canvas->KeepsPage(2)) << "a page was drawn ahead straight after a jump";
  RunMainLoop(700);
  EXPECT_TRUE(canvas->KeepsPage(2)) << "the next page was not drawn ahead once the pointer rested";
  Send(ID_GRAPH_PAGE_NEXT);
  RunMainLoop(100);
  EXPECT_TRUE(canvas->KeepsPage(3)) << "paging on, the next page was not drawn ahead";
  Command(ID_GRAPH_PAGE_FIRST);
}

// A kept page, shown or drawn ahead, is drawn again once the book has changed, also by a change that asked
// no window to repaint: a paint or a turn finds the page kept for another revision.
TEST_F(GraphWindowTest, AKeptPageIsDrawnAgainOnceTheBookHasChanged) {
  Command(ID_GRAPH_TYPE_ICHIRAN);
  Command(ID_GRAPH_PAGE_FIRST);
  view->GetFrame()->Raise();
  RunMainLoop(500);  // page 2 drawn ahead
  const std::vector<unsigned char> before = DrawnPixels(view->Canvas());
  // An entry's date moved a day back, with no word to the window.
  const auto moveADayBack = [&](int nPage) {
    for (auto& log : Doc().m_LogList)
      if (log->m_nGraphPage == nPage) {
        const COleDateTime& d = log->m_dtEventDate;
        log->m_dtEventDate =
            COleDateTime(d.GetYear(), d.GetMonth(), d.GetDay() > 1 ? d.GetDay() - 1 : 28, 0, 0, 0);
        Doc().SetModifiedFlag();
        return;
      }
  };
  moveADayBack(1);
  const std::vector<unsigned char> exposed = DrawnPixels(view->Canvas());
  EXPECT_NE(exposed, before) << "a paint showed the page kept for the book before the change";
  PaintAfresh();
  EXPECT_TRUE(DrawnPixels(view->Canvas()) == exposed);

  RunMainLoop(500);  // page 2 drawn ahead again
  moveADayBack(2);
  Send(ID_GRAPH_PAGE_NEXT);
  const std::vector<unsigned char> turned = DrawnPixels(view->Canvas());
  PaintAfresh();
  EXPECT_TRUE(DrawnPixels(view->Canvas()) == turned) << "the turn showed the page drawn ahead of the change";
}

}  // namespace
}  // namespace guitest

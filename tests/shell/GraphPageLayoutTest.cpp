// The graph window's kept pagination: a paint after the first lays out only the page's entries and draws
// what a paint laying out the whole book draws, through every change that moves entries between pages.
#include "document/GraphPageLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "GraphWindowFixture.h"
#include "document/GraphWindowPage.h"
#include "graph/RecordingPainter.h"
#include "records/CLog.h"
#include "shell/GraphPageTexts.h"

namespace {

const COleDateTime kToday(2026, 1, 1, 0, 0, 0);

// The calls of one paint, with the window's kept layout or with a fresh one (the whole book laid out).
std::vector<std::string> PaintWith(CTavimorDoc& doc, GraphHoverState& hover, GraphPageLayout* pLayout) {
  RecordingPainter dc;
  if (pLayout)
    PaintGraphPage(doc, dc, hover, kToday, *pLayout);
  else
    PaintGraphPage(doc, dc, hover, kToday);
  return dc.Describe();
}

TEST_F(GraphWindowTest, AKeptLayoutDrawsWhatTheWholeLayoutDrawsThroughEveryChange) {
  auto doc = Book(300);
  GraphPageLayout layout;
  GraphHoverState hover;
  Page(*doc) = 3;
  struct Step {
    const char* what;
    std::function<void()> change;
    bool bInvalidate;  ///< the book tells its windows of the change
  };
  const Step steps[] = {
      {"first paint", [] {}, false},
      {"repaint", [] {}, false},
      {"an entry under the pointer", [&] { hover.m_pLogHoverDate = doc->m_LogList[80].get(); }, false},
      {"next page", [&] { ++Page(*doc); }, false},
      {"last page", [&] { Page(*doc) = Pages(*doc); }, false},
      {"first page", [&] { Page(*doc) = 1; }, false},
      {"another graph type",
       [&] {
         doc->SetGraphREFCurrent(2);
         Page(*doc) = 2;
       },
       false},
      {"taller rows",
       [&] {
         doc->m_pGraphREFCurrent->m_nBairituTate = 14;
         doc->m_pGraph->SetGraph(doc->m_pGraphREFCurrent);
       },
       false},
      {"entries deleted",
       [&] {
         hover.Clear();
         doc->m_LogList.erase(doc->m_LogList.begin() + 20, doc->m_LogList.begin() + 40);
       },
       true},
      {"a page past the end", [&] { Page(*doc) = 50; }, false},
      {"back to every entry", [&] { doc->SetGraphREFCurrent(0); }, false},
  };
  for (const Step& step : steps) {
    step.change();
    if (step.bInvalidate) doc->UpdateAllViews();
    const std::vector<std::string> kept = PaintWith(*doc, hover, &layout);
    const std::vector<std::string> keptEntries = GraphEntryStates(*doc);
    const int page = Page(*doc);
    const std::vector<std::string> whole = PaintWith(*doc, hover, nullptr);
    EXPECT_EQ(kept, whole) << step.what;
    EXPECT_EQ(keptEntries, GraphEntryStates(*doc)) << step.what;
    EXPECT_EQ(Page(*doc), page) << step.what;
    EXPECT_GT(kept.size(), 100u) << step.what;
  }
}

TEST_F(GraphWindowTest, ARepaintLeavesTheEntriesOffThePageAlone) {
  auto doc = Book(300);
  GraphPageLayout layout;
  GraphHoverState hover;
  Page(*doc) = 2;
  PaintWith(*doc, hover, &layout);
  ASSERT_EQ(layout.Entries().size(), 35u);
  EXPECT_EQ(doc->m_LogList[layout.Entries()[0]]->m_nGraphPageIndex, 1);
  // A mark on an entry of page 1 survives a repaint: the paint did not walk it. A change clears it.
  CLog& offPage = *doc->m_LogList[0];
  offPage.m_nGraphPageIndex = 77;
  PaintWith(*doc, hover, &layout);
  EXPECT_EQ(offPage.m_nGraphPageIndex, 77);
  EXPECT_EQ(layout.CurrentEntries(*doc), &layout.Entries());
  Page(*doc) = 1;
  EXPECT_EQ(layout.CurrentEntries(*doc), nullptr);
  PaintWith(*doc, hover, &layout);
  EXPECT_EQ(offPage.m_nGraphPageIndex, 1);
}

// A paint that finds the page plotted by the window's layout, with the book unchanged and no other layout
// since, draws the plots as they are (a hover's repaint costs its strip, not the page's plotting); anything
// that may have moved them plots the page again.
TEST_F(GraphWindowTest, ARepaintWithNothingChangedSinceDrawsThePlotsAsTheyAre) {
  auto doc = Book(300);
  GraphPageLayout layout;
  GraphHoverState hover;
  Page(*doc) = 2;
  PaintWith(*doc, hover, &layout);
  const std::vector<std::string> plotted = PaintWith(*doc, hover, &layout);
  EXPECT_EQ(PaintWith(*doc, hover, &layout), plotted) << "a repaint of the plots as they are";
  CLog& onPage = *doc->m_LogList[layout.Entries()[4]];
  const int row = onPage.m_nGraphPageIndex;
  ASSERT_EQ(row, 5);
  const struct {
    const char* what;
    std::function<void()> change;
    bool bPlotsAgain;
  } cases[] = {
      {"nothing", [] {}, false},
      {"an entry under the pointer", [&] { hover.m_pLogHoverDate = &onPage; }, false},
      {"the book marked changed", [&] { doc->SetModifiedFlag(); }, true},
      {"the book laid out by another (a printout)",
       [&] {
         GraphHoverState none;
         PaintWith(*doc, none, nullptr);
       },
       true},
      {"a turn and back",
       [&] {
         ++Page(*doc);
         PaintWith(*doc, hover, &layout);
         --Page(*doc);
       },
       true},
  };
  for (const auto& c : cases) {
    hover.Clear();
    PaintWith(*doc, hover, &layout);
    // A mark on an entry of the page: the page's plotting puts its row back.
    onPage.m_nGraphPageIndex = 77;
    c.change();
    PaintWith(*doc, hover, &layout);
    EXPECT_EQ(onPage.m_nGraphPageIndex, c.bPlotsAgain ? row : 77) << c.what;
    onPage.m_nGraphPageIndex = row;
  }
  // Drawn as they are, the plots and the entry under the pointer are what the whole layout draws.
  hover.m_pLogHoverDate = &onPage;
  PaintWith(*doc, hover, &layout);
  const std::vector<std::string> kept = PaintWith(*doc, hover, &layout);
  EXPECT_EQ(kept, PaintWith(*doc, hover, nullptr));
}

// Entries holding their nine plot objects.
std::size_t EntriesHoldingPlots(const CTavimorDoc& doc) {
  std::size_t n = 0;
  for (const auto& log : doc.m_LogList) n += log->m_pGraphProt.Find(0) ? 1 : 0;
  return n;
}

TEST_F(GraphWindowTest, PagingThroughTheBookAndBackHoldsThePlotsOfAFewPagesOnly) {
  auto doc = Book(3000);
  GraphPageLayout layout;
  GraphHoverState hover;
  Page(*doc) = 1;
  PaintWith(*doc, hover, &layout);
  const int pages = Pages(*doc);
  ASSERT_GT(pages, 60);
  const std::size_t rows = layout.Entries().size();
  // A label highlighted on page 1 stays highlighted while the keys turn the pages (the pointer rests),
  // then the pointer moves to an entry of a later page.
  hover.m_pLogHoverProt = doc->m_LogList[layout.Entries()[2]].get();
  hover.m_nHoverProtNo = 1;
  std::size_t most = 0;
  auto turnTo = [&](int page) {
    Page(*doc) = page;
    PaintWith(*doc, hover, &layout);
    most = std::max(most, EntriesHoldingPlots(*doc));
  };
  for (int page = 2; page <= pages; ++page) {
    if (page == pages / 2) hover.m_pLogHoverProt = doc->m_LogList[layout.Entries()[5]].get();
    turnTo(page);
  }
  for (int page = pages - 1; page >= 1; --page) turnTo(page);
  // The page shown, the page left (its labels may still be wiped) and the one before, and the hovered
  // entry: not one page's plots more for every page visited.
  EXPECT_LE(most, 3 * rows + 2);
  EXPECT_GE(most, rows);
  // What was given back draws and hit-tests as the whole layout leaves it.
  for (int page : {1, 2, pages / 2 - 1, pages / 2, pages}) {
    turnTo(page);
    const std::vector<std::string> kept = PaintWith(*doc, hover, &layout);
    const std::vector<std::string> keptEntries = GraphEntryStates(*doc);
    EXPECT_EQ(kept, PaintWith(*doc, hover, nullptr)) << page;
    EXPECT_EQ(keptEntries, GraphEntryStates(*doc)) << page;
  }
}

}  // namespace

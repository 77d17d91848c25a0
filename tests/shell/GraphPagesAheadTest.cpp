// Pages drawn ahead of a turn: a page drawn ahead is what its own paint would draw, and drawing it leaves
// the page shown (its entries' positions for the pointer, the highlights, the page number) untouched; a
// page shown from kept pixels is measured into the state its paint would leave.
#include "shell/GraphPagesAhead.h"

#include <gtest/gtest.h>

#include <functional>

#include "GraphWindowFixture.h"
#include "document/GraphPageLayout.h"
#include "graph/RecordingPainter.h"
#include "records/CGraphProt.h"
#include "shell/GraphHover.h"
#include "shell/GraphPageTexts.h"

namespace {

const COleDateTime kToday(2026, 1, 1, 0, 0, 0);

// The first entry on the page with a plot object drawn, and that object's number.
std::pair<CLog*, int> PlottedEntry(CTavimorDoc& doc) {
  for (auto& log : doc.m_LogList) {
    if (log->m_nGraphCurrentPageFlg != 1) continue;
    for (int k = 1; k <= CLog::kGraphProtCount; ++k)
      if (log->GetRectGraphProt(k).Width() != 0) return {log.get(), k};
  }
  return {nullptr, 0};
}

bool OnlyFonts(const std::vector<std::string>& calls) {
  for (const std::string& c : calls)
    if (c.rfind("Font", 0) != 0) return false;
  return true;
}

TEST_F(GraphWindowTest, APageDrawnAheadIsItsOwnPaintAndLeavesThePageShownAsItWas) {
  struct Case {
    const char* what;
    int nGraphType;
    int nAhead;  ///< 0: the last page
    std::function<void(CTavimorDoc&, GraphHoverState&)> point;
  };
  const Case cases[] = {
      {"next page, no pointer", 0, 4, [](CTavimorDoc&, GraphHoverState&) {}},
      {"page before, an entry's date under the pointer", 0, 2,
       [](CTavimorDoc& doc, GraphHoverState& hover) { hover.m_pLogHoverDate = PlottedEntry(doc).first; }},
      {"last page, a plot point under the pointer", 2, 0,
       [](CTavimorDoc& doc, GraphHoverState& hover) {
         std::tie(hover.m_pLogHoverProt, hover.m_nHoverProtNo) = PlottedEntry(doc);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto doc = Book(300);
    doc->SetGraphREFCurrent(c.nGraphType);
    doc->m_pGraph->SetGraph(doc->m_pGraphREFCurrent);
    GraphPageLayout layout;
    GraphHoverState hover;
    Page(*doc) = 3;
    RecordingPainter shown;
    PaintGraphPage(*doc, shown, hover, kToday, layout);
    c.point(*doc, hover);
    PaintGraphPage(*doc, shown, hover, kToday, layout);  // the pointer's highlights drawn
    ASSERT_GE(Pages(*doc), 4);
    const int ahead = c.nAhead ? c.nAhead : Pages(*doc);
    const std::vector<std::string> entries = GraphEntryStates(*doc);
    const GraphHoverState hovered = hover;

    RecordingPainter drawn;
    ASSERT_TRUE(PaintGraphPageAhead(*doc, drawn, hover, kToday, layout, ahead));
    EXPECT_EQ(Page(*doc), 3);
    EXPECT_EQ(GraphEntryStates(*doc), entries);
    EXPECT_TRUE(hover == hovered);
    EXPECT_EQ(layout.CurrentEntries(*doc), &layout.Entries());
    EXPECT_FALSE(doc->IsModified());

    // The turn to that page: its own paint draws what was drawn ahead (the page shown measured after it
    // only selects fonts), and measuring it instead of painting leaves what its paint leaves.
    // A turn forgets the entries under the pointer, which are not on the page turned to.
    Page(*doc) = ahead;
    GraphHoverState painted = AxisHighlightOf(hover);
    RecordingPainter own;
    PaintGraphPage(*doc, own, painted, kToday, layout);
    const std::vector<std::string> ownCalls = own.Describe(), aheadCalls = drawn.Describe();
    ASSERT_GT(ownCalls.size(), 100u);
    ASSERT_GE(aheadCalls.size(), ownCalls.size());
    EXPECT_EQ(std::vector<std::string>(aheadCalls.begin(), aheadCalls.begin() + ownCalls.size()), ownCalls);
    EXPECT_TRUE(OnlyFonts({aheadCalls.begin() + ownCalls.size(), aheadCalls.end()}));
    const std::vector<std::string> turned = GraphEntryStates(*doc);
    EXPECT_NE(turned, entries);

    Page(*doc) = 3;
    GraphHoverState measured = AxisHighlightOf(hover);
    PaintGraphPage(*doc, shown, measured, kToday, layout);
    Page(*doc) = ahead;
    RecordingPainter measure;
    MeasureGraphPage(*doc, measure, measured, kToday, layout);
    EXPECT_EQ(GraphEntryStates(*doc), turned);
    EXPECT_TRUE(measured == painted);
    EXPECT_TRUE(OnlyFonts(measure.Describe()));
  }
}

TEST_F(GraphWindowTest, NoPageIsDrawnAheadOfAPaginationNotCurrentOrOutsideThePages) {
  auto doc = Book(300);
  GraphPageLayout layout;
  GraphHoverState hover;
  Page(*doc) = 3;
  RecordingPainter dc;
  // Before the first paint nothing is laid out: drawing ahead would lay out the whole book.
  EXPECT_FALSE(PaintGraphPageAhead(*doc, dc, hover, kToday, layout, 4));
  PaintGraphPage(*doc, dc, hover, kToday, layout);
  const std::vector<std::string> entries = GraphEntryStates(*doc);
  dc.Clear();
  for (int page : {0, 3, Pages(*doc) + 1}) {
    EXPECT_FALSE(PaintGraphPageAhead(*doc, dc, hover, kToday, layout, page)) << page;
    EXPECT_TRUE(dc.m_calls.empty()) << page;
    EXPECT_EQ(Page(*doc), 3);
    EXPECT_EQ(GraphEntryStates(*doc), entries) << page;
  }
  doc->UpdateAllViews();  // a change of the book
  EXPECT_FALSE(PaintGraphPageAhead(*doc, dc, hover, kToday, layout, 4));
}

}  // namespace

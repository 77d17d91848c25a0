// The graph page without a window: pagination and its correction, the page texts, the marker lines and
// the status panes.
#include <gtest/gtest.h>

#include "GraphWindowFixture.h"
#include "document/GraphWindowPage.h"
#include "graph/CGraphMesureLineREF.h"
#include "graph/RecordingPainter.h"
#include "records/CLog.h"
#include "settings/CSetteiCarData.h"
#include "shell/GraphPageTexts.h"

namespace {

// Matches the whole string exactly, and only among TextAt calls, so a text drawn into a box by
// TextInBox is not found here.
bool Drew(const RecordingPainter& dc, const std::string& text) {
  for (const PainterCall& call : dc.m_calls)
    if (call.op == PainterCall::Op::TextAt && call.strText == text) return true;
  return false;
}

TEST_F(GraphWindowTest, EntriesArePagedByRowsPerPage) {
  struct Case {
    int entries, page, pages, rowsOnPage;
  };
  // The rows follow from 35 entries to a page: 36 entries leave 36 - 35 = 1 on page 2, and 100
  // entries leave 100 - 2 * 35 = 30 on page 3.
  const Case cases[] = {{35, 1, 1, 35}, {36, 2, 2, 1}, {36, 1, 2, 35}, {100, 3, 3, 30}};
  for (const Case& c : cases) {
    auto doc = Book(c.entries);
    // The case table is worked out for this page height, so a fixture with other rows per page has
    // to stop here and not fail in every count below.
    ASSERT_EQ(doc->m_pGraph->m_nLogCountPerPage, 35);
    Page(*doc) = c.page;
    EXPECT_EQ(LayoutGraphPage(*doc), c.pages);
    EXPECT_EQ(Pages(*doc), c.pages);
    // Row numbers on a page start at 1 and run without gaps in the order of the book's list;
    // lastIndex starts at 0 so that the first entry found must be row 1.
    int rows = 0, lastIndex = 0;
    for (const auto& log : doc->m_LogList) {
      if (log->m_nGraphCurrentPageFlg != 1) continue;
      ++rows;
      EXPECT_EQ(log->m_nGraphPage, c.page);
      EXPECT_EQ(log->m_nGraphPageIndex, lastIndex + 1);
      lastIndex = log->m_nGraphPageIndex;
    }
    EXPECT_EQ(rows, c.rowsOnPage) << c.entries << " entries, page " << c.page;
    // A stored page that lies within the range is left alone, so merely laying it out must not
    // mark the book changed.
    EXPECT_FALSE(doc->IsModified());
  }
}

TEST_F(GraphWindowTest, AStoredPageBeyondTheLastMovesThereAndMarksTheBook) {
  auto doc = Book(100);
  Page(*doc) = 7;
  EXPECT_EQ(LayoutGraphPage(*doc), 3);
  EXPECT_EQ(Page(*doc), 3);
  EXPECT_TRUE(doc->IsModified());
  // The move to page 3 happens within the same layout, so the last entry already has its row
  // there: 100 - 70 = 30.
  EXPECT_EQ(doc->m_LogList.back()->m_nGraphPageIndex, 30);
  // Zero and negative pages are corrected to the last page as well, not to the first.
  for (int bad : {0, -4}) {
    Page(*doc) = bad;
    LayoutGraphPage(*doc);
    EXPECT_EQ(Page(*doc), 3);
  }
}

// With no entries the layout still counts one page, but the stored number is neither corrected nor
// the book marked, which is why the text can read page 3 of 1.
TEST_F(GraphWindowTest, AGraphTypeWithoutEntriesKeepsItsStoredPage) {
  auto doc = Book(0);
  Page(*doc) = 3;
  EXPECT_EQ(LayoutGraphPage(*doc), 1);
  EXPECT_EQ(Page(*doc), 3);
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(GraphPageNoText(*doc), "Page 3 / 1");
}

TEST_F(GraphWindowTest, PageNumberDateAndFootLineFollowTheirFlags) {
  auto doc = Book(36);
  CGraphREF& ref = *doc->m_pGraphREFCurrent;
  Page(*doc) = 2;
  LayoutGraphPage(*doc);
  doc->m_strCarDescription = "ﾀﾞｲﾊﾂ ﾐﾗ 2003年式";
  doc->m_dtOldestLog = COleDateTime(2005, 1, 2, 0, 0, 0);
  doc->m_dtNewestLog = COleDateTime(2024, 12, 31, 0, 0, 0);
  doc->m_nLogCount = 36;
  doc->m_aSyuukeiDataForIndicaters.m_strKingakuText = "合計金額 12,345円";
  const COleDateTime today(2026, 3, 4, 10, 0, 0);
  ref.m_bHyoujiPageNo = 1;
  ref.m_bHyoujiKyounoHiduke = 1;
  EXPECT_EQ(GraphPageNoText(*doc), "Page 2 / 2");
  EXPECT_EQ(GraphPrintDateText(*doc, today), "2026 年 03月 04日");
  ref.m_bHyoujiPageNo = 0;
  ref.m_bHyoujiKyounoHiduke = 0;
  EXPECT_EQ(GraphPageNoText(*doc), "");
  EXPECT_EQ(GraphPrintDateText(*doc, today), "");

  struct Flags {
    int syamei, kikan, kensuu, kingaku;
    const char* text;
  };
  // Each part brings its own leading blanks, three for the period, two for the count and three for
  // the total, and keeps them when the parts before it are switched off. The car name has none.
  const Flags cases[] = {
      {1, 1, 1, 1, "ﾀﾞｲﾊﾂ ﾐﾗ 2003年式   2005年01月02日～2024年12月31日  36件   合計金額 12,345円"},
      {0, 1, 0, 0, "   2005年01月02日～2024年12月31日"},
      {0, 0, 1, 0, "  36件"},
      {1, 0, 0, 1, "ﾀﾞｲﾊﾂ ﾐﾗ 2003年式   合計金額 12,345円"},
      {0, 0, 0, 0, ""},
  };
  for (const Flags& f : cases) {
    ref.m_bHyoujiSyamei = f.syamei;
    ref.m_bHyoujiLogKikan = f.kikan;
    ref.m_bHyoujiLogKensuu = f.kensuu;
    ref.m_bHyoujiGoukeiKingaku = f.kingaku;
    EXPECT_EQ(GraphLogKikanText(*doc), f.text);
  }
  // With the period switched on but no newest date, only the period's three leading blanks are
  // left.
  ref.m_bHyoujiLogKikan = 1;
  doc->m_dtNewestLog = COleDateTime::EmptyDate();
  ref.m_bHyoujiSyamei = ref.m_bHyoujiLogKensuu = ref.m_bHyoujiGoukeiKingaku = 0;
  EXPECT_EQ(GraphLogKikanText(*doc), "   ");
}

TEST_F(GraphWindowTest, MarkerLinesBelowAboveAndInRangeStackUnderThePlot) {
  auto doc = Book(0);
  CGraphREF& ref = *doc->m_pGraphREFCurrent;
  ref.m_bProtHyouji = 1;
  ref.m_pMesureLineNenpi->m_bHyouji = 1;
  ref.m_pMesureLineNenpi->m_dMin = 5.0;
  ref.m_pMesureLineNenpi->m_dMax = 25.0;
  ref.m_pMesureLineSoukou->m_bHyouji = 1;
  ref.m_pMesureLineSoukou->m_dMin = 0.0;
  ref.m_pMesureLineSoukou->m_dMax = 1000.0;
  ref.m_pMesureLineSoukou->m_strTanni = "Km";
  ref.m_bHyoujiHeikinNenpi = ref.m_bHyoujiSaiteiNenpi = ref.m_bHyoujiSaikouNenpi = ref.m_bHyoujiSoukouHeikin =
      1;
  SyuukeiDataForIndicaters& data = doc->m_aSyuukeiDataForIndicaters;
  data.m_dHeikinNenpi = 15.0;  // the middle of 5..25
  data.m_dSaiteiNenpi = 0.0;   // below: the placeholder
  data.m_dSaikouNenpi = 31.5;  // above
  data.m_nHeikinSoukouKyori = 250;
  // The plot is set by hand so that positions can be worked out: y falls towards the foot of the
  // page, and the width is 1501 - 300 = 1201. The first marker row lies 15 below the bottom edge,
  // at -2615, and each further row 35 lower: -2650, -2685, -2720.
  doc->m_pGraph->m_rectGraph = CRect{300, -400, 1501, -2600};

  std::vector<GraphMarker> m = GraphMarkers(*doc);
  ASSERT_EQ(m.size(), 4u);
  EXPECT_EQ(m[0].strLabel, "平均燃費");
  EXPECT_EQ(m[0].strValue, "15.00Km/L");
  EXPECT_EQ(m[0].ptValue, (CPoint{900, -2615}));  // 300 + 10 * 1201 / 20, truncated
  EXPECT_TRUE(m[0].bLine);
  EXPECT_EQ(m[0].ptLineFrom, (CPoint{900, -400}));
  EXPECT_EQ(m[0].ptLabel, (CPoint{240, -2615}));
  // A value under the axis minimum gets an arrow to the left, stands 30 inside the plot's left
  // edge and draws no line.
  EXPECT_EQ(m[1].strValue, "←--.--Km/L");
  EXPECT_EQ(m[1].ptValue, (CPoint{330, -2650}));
  EXPECT_FALSE(m[1].bLine);
  EXPECT_EQ(m[1].colour, RGB(255, 0, 102));
  // 31.5 is over the axis maximum of 25, so the text is placed at the plot's right edge with its
  // arrow pointing out.
  EXPECT_EQ(m[2].strValue, "31.50Km/L→");
  EXPECT_EQ(m[2].ptValue, (CPoint{1501, -2685}));
  EXPECT_EQ(m[2].colour, RGB(41, 41, 255));
  EXPECT_EQ(m[3].strLabel, "平均走行");
  // The average distance is held as a whole number but shown with two decimals and the unit of its
  // own axis.
  EXPECT_EQ(m[3].strValue, "250.00Km");
  EXPECT_EQ(m[3].ptValue.y, -2720);

  // A marker whose flag is off takes no row; a hidden axis or hidden plots draw none of its markers.
  ref.m_bHyoujiSaiteiNenpi = 0;
  m = GraphMarkers(*doc);
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[1].strLabel, "最高燃費");
  // The rows close up: the highest value moves from the third row, -2685, to the second.
  EXPECT_EQ(m[1].ptValue.y, -2650);
  ref.m_pMesureLineNenpi->m_bHyouji = 0;
  m = GraphMarkers(*doc);
  ASSERT_EQ(m.size(), 1u);
  // Hiding the fuel economy axis takes its markers away together, and the distance marker moves up
  // to the first row.
  EXPECT_EQ(m[0].ptValue.y, -2615);
  ref.m_bProtHyouji = 0;
  EXPECT_TRUE(GraphMarkers(*doc).empty());
}

TEST_F(GraphWindowTest, StatusPanesShowScalesAndPages) {
  auto doc = Book(100);
  doc->m_strCarDescription = "car";
  doc->m_aSyuukeiDataForIndicaters.m_strNenpiText = "nenpi";
  doc->m_pGraphREFCurrent->m_nBairituYoko = 10;
  doc->m_pGraphREFCurrent->m_nBairituTate = 15;
  Page(*doc) = 2;
  LayoutGraphPage(*doc);
  const auto panes = GraphViewPaneTexts(*doc);
  EXPECT_EQ(panes[0], "car");
  EXPECT_EQ(panes[1], "nenpi");
  // The scales are stored in tenths, so 10 reads 1.0 and 15 reads 1.5.
  EXPECT_EQ(panes[4], "横倍率：1.0　縦倍率：1.5");
  EXPECT_EQ(panes[5], "2　/　3　ﾍﾟｰｼﾞ");
  EXPECT_TRUE(GraphScalesDiffer(*doc));
  doc->m_pGraphREFCurrent->m_nBairituTate = 10;
  EXPECT_FALSE(GraphScalesDiffer(*doc));
}

TEST_F(GraphWindowTest, APaintDrawsPageTextsAndTellsABadDistanceUnitOnce) {
  auto doc = Book(40);
  doc->m_pGraphREFCurrent->m_bHyoujiPageNo = 1;
  GraphHoverState hover;
  RecordingPainter dc;
  PaintGraphPage(*doc, dc, hover, COleDateTime(2026, 1, 1, 0, 0, 0));
  EXPECT_TRUE(Drew(dc, "Page 1 / 2"));
  EXPECT_TRUE(messages.texts.empty());
  doc->m_pSetteiCarData->m_wKyoriTanni = 7;
  // Emptied so that the last check can only find the page number drawn by the second paint.
  dc.Clear();
  PaintGraphPage(*doc, dc, hover, COleDateTime(2026, 1, 1, 0, 0, 0));
  // One message for the whole paint, although the book has 40 entries; the page is still drawn
  // after it.
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.texts[0], "wKyoriTanniが不正です。CTavimorScrollView::OnDraw(CDC* pDC)");
  EXPECT_TRUE(Drew(dc, "Page 1 / 2"));
}

}  // namespace

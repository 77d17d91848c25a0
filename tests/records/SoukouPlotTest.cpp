// The driving entry's plots: placing on the axes, the stacked pattern bars, the driving-time bar,
// texts and the chaining of a series from row to row.
#include "GraphFixture.h"
#include "records/CSoukou.h"

namespace {

// Checks how a driving entry becomes plots on a graph: positions on the axes, the limit at the
// right edge, captions, labels and the join to an earlier point. The constructor picks a graph
// type and fills one entry; a test changes the fields it needs, calls Plot and reads the finished
// plots through P. Axis ranges and the last shown points live in ref and outlast a Plot call, so a
// second call sees what the first left there. Horizontal positions rest on a plot area from x =
// 300 to x = 1700.
struct SoukouPlotTest : GraphFixture {
  SoukouPlotTest() {
    UseGraphType(1);  // driving: axes 1, 2, 8 and 9 shown
    s.m_dtEventDate = COleDateTime(2007, 3, 9, 0, 0, 0);
    s.m_strMokutekichi = "海";
    s.m_strKeiro = "R1";
    s.m_nSoukouSpan = 500;
    s.m_nOdometer = 12000;
  }
  CSoukou s;
};

TEST_F(SoukouPlotTest, TheDistanceLandsOnItsAxisWithItsLookTextsAndRectangles) {
  Plot(s);
  const CGraphProt& p = P(s, 1);
  EXPECT_EQ(p.m_ptProt, (CPoint{1000, kRowY}));  // 300 + 500 x 1400 / 1000
  EXPECT_EQ(p.m_nScalleOverFlg, 0);
  EXPECT_EQ(p.m_nPage, 1);
  EXPECT_EQ(p.m_rectGraph, graph.m_rectGraph);
  EXPECT_EQ(p.m_bHyouji, 1);
  EXPECT_EQ(p.m_strSeriesName, "走行");
  EXPECT_EQ(p.m_colFill, RGB(104, 153, 204));  // the axis colour, whatever the table says
  EXPECT_EQ(p.m_strCaption[0], "走行　：海R1");
  EXPECT_EQ(p.m_strCaption[1], "500");
  EXPECT_EQ(p.m_strCaption[2], "区間走行距離\n500");
  EXPECT_EQ(p.m_strCaption[3], "2007 年 03月 09日");
  EXPECT_EQ(p.m_strLabel, "区間走行距離\n500\n2007 年 03月 09日\n経路 : R1");
  EXPECT_EQ(p.m_nLabelLines, 4);
  EXPECT_EQ(p.m_nLabelWidth, 400);
  // The drawn mark reaches 10 units from the point and the selectable area 12. Y is negative
  // downwards, so the top edge is the larger number.
  EXPECT_EQ(p.m_pProt->m_rectProt, (CRect{990, -610, 1010, -630}));
  EXPECT_EQ(p.m_rectProtSelect, (CRect{988, -608, 1012, -632}));
  // The label starts 50 units right of the point and is m_nLabelWidth wide: 1050 + 400 = 1450.
  EXPECT_EQ(p.m_pProt->m_rectLabel, (CRect{1050, -575, 1450, -695}));
  EXPECT_EQ(s.GetRectGraphProt1(), p.m_rectProtSelect);
  EXPECT_EQ(s.GetRectGraphProtLabel1(), p.m_pProt->m_rectLabel);
  EXPECT_EQ(ref.m_ptLastProt[0], p.m_ptProt);
}

TEST_F(SoukouPlotTest, BoundsAreInRangeOnThePlotEdgesAndAnAxisWithoutRangeNeverDivides) {
  const std::pair<int, int> cases[] = {{0, 300}, {1000, 1700}};
  for (const auto& [span, x] : cases) {
    s.m_nSoukouSpan = span;
    Plot(s);
    EXPECT_EQ(P(s, 1).m_nScalleOverFlg, 0);
    EXPECT_EQ(P(s, 1).m_ptProt.x, x);
  }
  // Equal ends give a range of zero. The point then falls back to the left edge, unflagged,
  // although 500 lies above the maximum of 100.
  ref.m_pMesureLineSoukou->m_dMin = ref.m_pMesureLineSoukou->m_dMax = 100;
  s.m_nSoukouSpan = 500;
  Plot(s);
  EXPECT_EQ(P(s, 1).m_nScalleOverFlg, 0);
  EXPECT_EQ(P(s, 1).m_ptProt, (CPoint{300, kRowY}));
}

// At 1.4 units per distance the bars are 280, 420 and 140 long, so the ends fall at 580, 1000 and
// 1140.
TEST_F(SoukouPlotTest, PatternBarsStackEachFromTheEndOfTheOneBefore) {
  s.m_nSoukouTeinenpiKyori = 200;
  s.m_nSoukouHeikinKyori = 300;
  s.m_nSoukouKounenpiKyori = 100;
  Plot(s);
  EXPECT_EQ(P(s, 4).m_ptBase, (CPoint{300, kRowY}));
  EXPECT_EQ(P(s, 4).m_ptProt.x, 580);
  EXPECT_EQ(P(s, 5).m_ptBase, (CPoint{580, kRowY}));
  EXPECT_EQ(P(s, 5).m_ptProt.x, 1000);
  EXPECT_EQ(P(s, 6).m_ptBase, (CPoint{1000, kRowY}));
  EXPECT_EQ(P(s, 6).m_ptProt.x, 1140);
  EXPECT_EQ(P(s, 5).m_strCaption[1], "300");  // its own distance, not the running sum
  EXPECT_EQ(P(s, 5).m_strCaption[2], "平均燃費的走行距離\n300 ");
  EXPECT_EQ(P(s, 5).m_strLabel, "平均燃費的走行距離\n300 \n2007 年 03月 09日\n");
  EXPECT_EQ(P(s, 4).m_pProt->m_rectProt, (CRect{300, -604, 580, -636}));  // shape 10, size 16
}

// Unlimited, 1200 would end at 1980. The bar is cut at 1700, flagged 2, and the next bar starts
// from the cut end.
TEST_F(SoukouPlotTest, ASegmentBeyondTheMaximumStartsTheNextAtThePlotRight) {
  s.m_nSoukouTeinenpiKyori = 1200;
  s.m_nSoukouHeikinKyori = 100;
  Plot(s);
  EXPECT_EQ(P(s, 4).m_nScalleOverFlg, 2);
  EXPECT_EQ(P(s, 4).m_pProt->m_ptProt, (CPoint{1700, kRowY}));
  EXPECT_EQ(P(s, 5).m_ptBase, (CPoint{1700, kRowY}));
}

TEST_F(SoukouPlotTest, TheDrivingTimeBarShowsWholeHoursInValueAndCaption) {
  s.m_tsJitsuSoukouJikan = CTimeSpan(1, 2, 30, 0);
  ref.m_pMesureLineSyoyouJikan->m_dMax = 50;
  Plot(s);
  const CGraphProt& p = P(s, 7);
  EXPECT_DOUBLE_EQ(p.m_dValue, 26.5);
  EXPECT_EQ(p.m_ptProt.x, 1042);  // 300 + 26.5 x 28
  EXPECT_EQ(p.m_ptBase, (CPoint{300, kRowY}));
  EXPECT_EQ(p.m_strCaption[1], "26 時間　30 分");
  EXPECT_EQ(p.m_strCaption[2], "走行時間\n26 時間　30 分 時間");
  EXPECT_EQ(p.m_strLabel, "走行時間\n26 時間　30 分 時間\n2007 年 03月 09日\n目的地 : 海\n経　路 : R1");
  EXPECT_EQ(p.m_nLabelLines, 5);
}

// The names follow the date, one line feed per slot, so ETC in the second of five slots still
// gives 3 + 5 = 8 lines.
TEST_F(SoukouPlotTest, MoneyLabelKeepsTheLineFeedsOfEmptyItemNames) {
  s.m_nGoukeiKingaku = 1500;
  s.GetMoneyLine(1).m_strHinmei = "ETC";
  Plot(s);
  EXPECT_EQ(P(s, 3).m_strCaption[2], "合計金額\n1500円");
  EXPECT_EQ(P(s, 3).m_strLabel, "合計金額\n1500円\n2007 年 03月 09日\n\nETC\n\n\n\n");
  EXPECT_EQ(P(s, 3).m_nLabelLines, 8);
}

TEST_F(SoukouPlotTest, ASeriesJoinsToItsLastShownPointAndHiddenPlotsLeaveTheSlotAlone) {
  Plot(s, 1);
  const CPoint first = P(s, 2).m_ptProt;
  CSoukou next;
  next.m_nOdometer = 12500;
  Plot(next, 2);
  EXPECT_EQ(P(next, 2).m_ptPrev, first);
  EXPECT_EQ(P(next, 2).m_pProt->m_ptPrev, first);

  UseGraphType(0);  // the time axis is hidden here
  // A marker value that no plot here would produce, so any write to the slot by the hidden plot
  // shows up.
  ref.m_ptLastProt[16] = CPoint{5, -5};
  Plot(next);
  EXPECT_EQ(P(next, 7).m_bHyouji, 0);
  EXPECT_EQ(ref.m_ptLastProt[16], (CPoint{5, -5}));
  EXPECT_EQ(next.GetRectGraphProt7(), CRect{});
  EXPECT_EQ(next.GetRectGraphProtLabel7(), CRect{});
}

}  // namespace

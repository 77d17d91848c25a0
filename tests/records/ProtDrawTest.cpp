// A plot object's drawable point: range flags, marker and label rectangles, resetting and clearing,
// and the calls that draw markers, bars, lines and labels.
#include "GraphFixture.h"
#include "records/CSoukou.h"

namespace {

using Op = PainterCall::Op;

// Tests how a CGraphProt turns its settings into the rectangles of its m_pProt, and what m_pProt
// then draws. PointAt fills the settings and calls SetProtData last, because that call works out
// the marker and label places from them; drawing comes after it. A RecordingPainter notes the
// drawing calls as texts, so shapes are compared as coordinates. Vertical coordinates are negative
// and grow upwards, so a rectangle's top is greater than its bottom. The ResetTest cases instead
// start from a plotted driving entry and check what resetting and clearing leave behind.
CGraphProt& PointAt(CGraphProt& p, CPoint pt, int flag, int bar, int shape, int size) {
  p.m_rectGraph = CRect{300, -500, 1700, -2660};
  p.m_ptProt = pt;
  p.m_ptBase = CPoint{300, pt.y};
  p.m_nScalleOverFlg = flag;
  p.m_bBar = bar;
  p.m_nProtStyle = shape;
  p.m_nProtSize = size;
  p.m_nLineWidth = 2;
  p.m_nLabelFontHeight = 30;
  p.m_nLabelLines = 4;
  p.m_nLabelWidth = 450;
  p.m_bHyouji = 1;
  p.m_colFrame = RGB(1, 2, 3);
  p.m_colFill = RGB(4, 5, 6);
  p.m_colLabel = RGB(7, 8, 9);
  p.SetProtData();
  return p;
}

TEST(CGraphProtTest, RangeFlagsIncludeBothBounds) {
  CGraphProt p;
  // Each row holds value, minimum, maximum and expected flag: 0 inside the range, 1 below it, 2
  // above it.
  const std::array<double, 4> cases[] = {{-0.5, 0, 10, 1}, {0, 0, 10, 0}, {10, 0, 10, 0}, {10.01, 0, 10, 2}};
  for (const auto& c : cases) {
    p.SetProtValue(c[0], c[1], c[2]);
    EXPECT_EQ(p.m_nScalleOverFlg, static_cast<int>(c[3])) << c[0];
  }
  // The value is stored as given, not limited to the range; only the flag tells that 10.01 lies
  // beyond 10.
  EXPECT_DOUBLE_EQ(p.m_dValue, 10.01);
  EXPECT_DOUBLE_EQ(p.m_dMax, 10);
}

struct MarkerCase {
  int flag, bar, shape;
  CRect marker;
  CPoint drawn;
};

TEST(CGraphProtTest, MarkerRectanglesPerRangeAndShape) {
  // A point off the range moves to the edge of the graph, x 300 or 1700, and its marker lies just
  // inside. Bars run from the base at x 300 to the point. Shape 10 is centred on the point's
  // height, 11 lies above it (-580 to -595) and 12 below it (-605 to -620).
  const MarkerCase cases[] = {
      {1, 0, 0, {300, -590, 310, -610}, {300, -600}},  {2, 0, 0, {1690, -590, 1700, -610}, {1700, -600}},
      {0, 1, 11, {300, -580, 900, -595}, {900, -600}}, {0, 1, 12, {300, -605, 900, -620}, {900, -600}},
      {0, 1, 10, {300, -590, 900, -610}, {900, -600}}, {0, 0, 2, {890, -590, 910, -610}, {900, -600}},
  };
  for (const MarkerCase& c : cases) {
    CGraphProt p;
    PointAt(p, {900, -600}, c.flag, c.bar, c.shape, 10);
    EXPECT_EQ(p.m_pProt->m_rectProt, c.marker) << c.flag << " " << c.shape;
    EXPECT_EQ(p.m_pProt->m_ptProt, c.drawn);
    const CRect& m = c.marker;
    // The selection rectangle is two units larger on each side. Top gets plus and bottom minus
    // because y grows upwards.
    EXPECT_EQ(p.m_rectProtSelect, (CRect{m.left - 2, m.top + 2, m.right + 2, m.bottom - 2}));
  }
}

TEST(CGraphProtTest, TheLabelStartsAboveAndRightOfThePointAndIsAsHighAsItsLines) {
  CGraphProt p;
  PointAt(p, {900, -600}, 0, 0, 0, 10);
  // Left is 900 + 50 and right adds the label width of 450. The height is 4 lines x 30 = 120, from
  // -555 down to -675.
  EXPECT_EQ(p.m_pProt->m_rectLabel, (CRect{950, -555, 1400, -675}));
  PointAt(p, {900, -600}, 1, 0, 0, 10);  // off the range: beside the edge
  // Measured from the moved point: 300 + 50, not 900 + 50.
  EXPECT_EQ(p.m_pProt->m_rectLabel.left, 350);
}

TEST(CGraphProtTest, AnUnknownRangeFlagIsReportedAndKeepsTheRectangle) {
  // Created before the points are set, so that it is there when the message is raised.
  testenv::MessageRecorder messages;
  CGraphProt p;
  PointAt(p, {900, -600}, 0, 0, 0, 10);
  PointAt(p, {500, -700}, 5, 0, 0, 10);
  EXPECT_EQ(messages.texts,
            (std::vector<std::string>{"Bad code  m_nScalleOverFlg  CGraphProt::SetProtData()"}));
  // Still the rectangle around (900, -600) from the first call, although the second one asked for
  // (500, -700).
  EXPECT_EQ(p.m_pProt->m_rectProt, (CRect{890, -590, 910, -610}));
}

struct ResetTest : GraphFixture {};

TEST_F(ResetTest, AnEntryOnAnotherPageHidesItsFirstPlotAndClearingEmptiesEverything) {
  CSoukou s;
  s.m_nSoukouSpan = 500;
  Plot(s);
  ref.m_nPageLayout = 3;
  s.ResetGraphProt1(&ref, &graph);
  const CGraphProt& p = P(s, 1);
  EXPECT_EQ(p.m_bHyouji, 0);
  EXPECT_EQ(p.m_nProtStyle, 0);
  EXPECT_EQ(p.m_colFill, 0u);
  EXPECT_EQ(p.m_nLineWidth, 0);
  // The page is the one field here that takes a value from the reset: it follows m_nPageLayout,
  // while the others go back to zero or empty.
  EXPECT_EQ(p.m_nPage, 3);
  EXPECT_EQ(p.m_ptProt, CPoint{});
  EXPECT_EQ(p.m_strCaption[2], "");
  EXPECT_EQ(p.m_pProt->m_bHyouji, 0);
  EXPECT_EQ(s.GetRectGraphProt1(), CRect{});
  EXPECT_EQ(P(s, 2).m_bHyouji, 1);  // only the first plot is reset

  s.m_nGraphPageIndex = 1;
  s.TextOutGraphLogDate(dc, nullptr, &ref, &graph);
  s.m_strGraphCaption[0] = "x";
  s.ClearGraphData();
  EXPECT_EQ(s.m_rectGraphLogDate, CRect{});
  EXPECT_EQ(s.m_strGraphCaption[0], "");
  EXPECT_EQ(P(s, 2).m_bHyouji, 0);
  EXPECT_EQ(P(s, 2).m_nLabelLines, 0);
  EXPECT_EQ(P(s, 2).m_pProt->m_rectLabel, CRect{});
}

TEST_F(ResetTest, EachPaintClearsThenResetsTheEntriesOffThePage) {
  CSoukou s;
  s.m_nSoukouSpan = 500;
  Plot(s);
  // Two rounds on different pages show that a reset after a clear works repeatedly and takes over
  // the new page each time.
  for (int page : {2, 3}) {
    s.ClearGraphData();
    ref.m_nPageLayout = page;
    s.ResetGraphProt1(&ref, &graph);
    const CGraphProt& p = P(s, 1);
    EXPECT_EQ(p.m_nPage, page);
    EXPECT_EQ(p.m_bHyouji, 0);
    EXPECT_EQ(p.m_nProtSize, 0);
    EXPECT_EQ(p.m_rectProtSelect, CRect{});
    EXPECT_EQ(p.m_pProt->m_rectProt, CRect{});
    // A cleared label has no size: it sits 50 right of the point (0, 0).
    EXPECT_EQ(p.m_pProt->m_rectLabel, (CRect{50, 0, 50, 0}));
    EXPECT_EQ(P(s, 2).m_strCaption[2], "");
  }
  s.ClearGraphData();
  EXPECT_EQ(P(s, 1).m_nPage, 0);
  // Clearing alone leaves the label at zero on all sides; the shift by 50 seen above comes from
  // the reset that follows it.
  EXPECT_EQ(P(s, 1).m_pProt->m_rectLabel, CRect{});
}

struct DrawCase {
  int flag, bar, shape;
  std::vector<std::string> calls;  // after the brush and pen
};

TEST(CProtDrawTest, EachShapeAndTheEdgeArrowheads) {
  // The first two rows show that an off-range flag draws an arrowhead whatever the shape or bar
  // setting is, with its tip on the graph's edge. Bar shapes 11 and 12 are a tick at each end
  // joined by a line two units inside the rectangle: -595 + 2 = -593 and -605 - 2 = -607.
  const DrawCase cases[] = {
      {1, 0, 0, {"Polygon 310,-590 310,-610 300,-600"}},
      {2, 1, 10, {"Polygon 1690,-590 1690,-610 1700,-600"}},
      {0, 0, 0, {"Rectangle 890,-590 910,-610"}},
      {0, 0, 1, {"Polygon 900,-590 910,-610 890,-610"}},
      {0, 0, 2, {"Polygon 900,-610 905,-600 900,-590 895,-600"}},
      {0, 0, 3, {"Line 890,-590 910,-610", "Line 910,-590 890,-610"}},
      {0, 0, 4, {"Ellipse 890,-590 910,-610"}},
      {0, 1, 10, {"Rectangle 300,-590 900,-610"}},
      {0, 1, 11, {"Line 300,-580 300,-595", "Line 900,-580 900,-595", "Line 300,-593 900,-593"}},
      {0, 1, 12, {"Line 300,-605 300,-620", "Line 900,-605 900,-620", "Line 300,-607 900,-607"}},
  };
  for (const DrawCase& c : cases) {
    CGraphProt p;
    PointAt(p, {900, -600}, c.flag, c.bar, c.shape, 10);
    RecordingPainter dc;
    p.m_pProt->DrawProt(dc, FALSE, 1);
    std::vector<std::string> calls = dc.Describe();
    // Stops this test here if fewer than two calls were recorded, since the range built from
    // begin() + 2 needs them.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "Brush RGB(4,5,6)");
    EXPECT_EQ(std::vector<std::string>(calls.begin() + 2, calls.end()), c.calls) << c.shape;
  }
}

TEST(CProtDrawTest, PensPerShapeSelectionAndVisibility) {
  CGraphProt p;
  RecordingPainter dc;
  // Shape 3 is made of lines only, so its pen takes the fill colour and is 10 wide, not the frame
  // colour at width 2.
  PointAt(p, {900, -600}, 0, 0, 3, 10).m_pProt->DrawProt(dc, FALSE, 1);
  EXPECT_EQ(dc.m_calls[1].Describe(), "Pen RGB(4,5,6) 10 solid");
  dc.Clear();
  PointAt(p, {900, -600}, 0, 1, 11, 10).m_pProt->DrawProt(dc, TRUE, 1);
  EXPECT_EQ(dc.m_calls[1].Describe(), "Pen RGB(255,0,0) 6 solid");
  dc.Clear();
  // With the last argument 0 the brush and pen are still chosen, but no shape follows.
  PointAt(p, {900, -600}, 0, 0, 0, 10).m_pProt->DrawProt(dc, FALSE, 0);
  EXPECT_EQ(dc.Describe(), (std::vector<std::string>{"Brush RGB(4,5,6)", "Pen RGB(1,2,3) 2 solid"}));

  testenv::MessageRecorder messages;
  // Shape 7 is unknown for a marker, while shape 2 exists as a marker but not as a bar. The two
  // cases report different messages.
  PointAt(p, {900, -600}, 0, 0, 7, 10).m_pProt->DrawProt(dc, FALSE, 1);
  PointAt(p, {900, -600}, 0, 1, 2, 10).m_pProt->DrawProt(dc, FALSE, 1);
  EXPECT_EQ(messages.texts,
            (std::vector<std::string>{
                " ﾌﾟﾛｯﾄの形状設定値が異常です。（m_nProtStyle） CProt::DrawProt(CDC* pDC)",
                "この棒ｸﾞﾗﾌのｽﾀｲﾙの描画関数はありません。  Bad m_nProtStyle CProt::DrawProt(CDC* "
                "pDC , BOOL bSelected , int nProtHyoujiFlg )"}));
}

TEST(CProtDrawTest, TheLineJoinsAnInRangePointToItsPredecessorOnly) {
  struct LineCase {
    int flag, line;
    CPoint prev;
    bool drawn;
  };
  // A line needs the range flag 0, the line setting on and a previous point. (0, 0) stands for no
  // previous point.
  const LineCase cases[] = {{0, 1, {400, -540}, true},
                            {0, 0, {400, -540}, false},
                            {0, 1, {0, 0}, false},
                            {2, 1, {400, -540}, false}};
  for (const LineCase& c : cases) {
    CGraphProt p;
    // PointAt does not touch these two fields, so they are set first and are in place when it
    // calls SetProtData.
    p.m_bLine = c.line;
    p.m_ptPrev = c.prev;
    PointAt(p, {900, -600}, c.flag, 0, 0, 10);
    RecordingPainter dc;
    p.m_pProt->DrawLine(dc);
    const std::vector<std::string> expected =
        c.drawn ? std::vector<std::string>{"Pen RGB(4,5,6) 2 solid", "Line 400,-540 900,-600"}
                : std::vector<std::string>{};
    EXPECT_EQ(dc.Describe(), expected);
  }
}

// On a white background either way: lines under the label do not cross its text, and the white label
// wipes the one drawn before.
TEST(CProtDrawTest, TheLabelInItsColourWhenSelectedElseWhiteAndOnlyWhenShown) {
  CGraphProt p;
  p.m_strLabel = "燃費\n12.50";
  PointAt(p, {900, -600}, 0, 0, 0, 10);
  RecordingPainter dc;
  // The last argument decides alone whether anything is drawn: a selected label with 0 there makes
  // no painter call at all.
  p.m_pProt->DrawLabel(dc, TRUE, 0);
  EXPECT_TRUE(dc.m_calls.empty());
  p.m_pProt->DrawLabel(dc, TRUE, 1);
  p.m_pProt->DrawLabel(dc, FALSE, 1);
  EXPECT_EQ(dc.Describe(),
            (std::vector<std::string>{
                "Font ＭＳ ゴシック 30 0", "TextColour RGB(7,8,9)", "TextBackground RGB(255,255,255)",
                "TextInBox 950,-555 1400,-675 left|ellipsis|wrap 燃費\n12.50", "Font ＭＳ ゴシック 30 0",
                "TextColour RGB(255,255,255)", "TextBackground RGB(255,255,255)",
                "TextInBox 950,-555 1400,-675 left|ellipsis|wrap 燃費\n12.50"}));
}

}  // namespace

// The fixed parts of a graph page drawn through the recording painter; the painter's own measure.
#include <gtest/gtest.h>

#include "graph/CGraph.h"
#include "graph/CGraphProtStyle.h"
#include "graph/CGraphREF.h"
#include "graph/RecordingPainter.h"
#include "platform/Seams.h"
#include "support/TestEnv.h"

namespace {

using Op = PainterCall::Op;

// Draws the fixed parts of a page into a RecordingPainter and compares the recorded calls as text,
// so no real device is needed. The fixture links a default record of graph type 0 to the graph;
// each test calls drawing methods and reads the calls back through Describe(), whole or filtered
// by operation. Page coordinates run downwards as negative y. The tests after the fixture check
// the painter's text measure and the plot style table.
struct PagePartsTest : ::testing::Test {
  PagePartsTest() { graph.SetGraph(&ref); }
  CGraphREF ref{0};
  CGraph graph;
  RecordingPainter dc;
};

TEST_F(PagePartsTest, BorderAndBaseLines) {
  graph.DrawLineV(dc);
  graph.DrawLineH(dc);
  // Without a filter the calls come back in drawing order, so each pen must be set before its
  // line.
  EXPECT_EQ(dc.Describe(),
            (std::vector<std::string>{"Pen RGB(204,204,204) 2 solid", "Line 1700,-2660 1700,-500",
                                      "Pen RGB(0,50,50) 2 solid", "Line 300,-2660 1700,-2660"}));
}

TEST_F(PagePartsTest, BandsUnderTheTabsAndAtThePageFoot) {
  // Both bands are 16 high and end 30 short of the width, at 2070; the lower one starts 100 above
  // the foot, at -2870.
  graph.DrawBand(dc, 30, -130, 2100, 2970);
  EXPECT_EQ(dc.Describe(Op::Rectangle),
            (std::vector<std::string>{"Rectangle 30,-184 2070,-200", "Rectangle 30,-2870 2070,-2886"}));
  EXPECT_EQ(dc.Describe(Op::Brush), (std::vector<std::string>{"Brush RGB(63,106,225)"}));
}

TEST_F(PagePartsTest, TabsWithTheCurrentGraphTypeSelected) {
  graph.DrawGraphTab(dc, CGraph::kTabPosition, graph.m_sizeScroll, 2);
  const auto boxes = dc.Describe(Op::TextInBox);
  // Stops the test here if the count is wrong, because the fixed indexes below would otherwise
  // read past the end.
  ASSERT_EQ(boxes.size(), 7u);
  EXPECT_EQ(boxes[0], "TextInBox 342,-135 494,-179 centre|vcentre|single 一覧");
  EXPECT_EQ(boxes[2], "TextInBox 682,-135 834,-179 centre|vcentre|single 給油");
  const auto colours = dc.Describe(Op::TextColour);
  EXPECT_EQ(colours[1], "TextColour RGB(0,0,0)");
  EXPECT_EQ(colours[2], "TextColour RGB(255,255,255)");
  EXPECT_EQ(dc.Describe(Op::Brush)[2], "Brush RGB(63,106,225)");
  EXPECT_EQ(dc.Describe(Op::Brush)[3], "Brush RGB(153,204,255)");
  // Seven tabs have the indexes 0 to 6, so 7 is the first value refused.
  EXPECT_THROW(graph.DrawGraphTab(dc, CGraph::kTabPosition, graph.m_sizeScroll, 7),
               platform::FatalErrorException);
}

TEST_F(PagePartsTest, VersionLineAndLogo) {
  graph.TextOutVersion(dc, CGraph::kTabPosition);
  graph.TextOutLogo(dc, CGraph::kLogoPosition.x, CGraph::kLogoPosition.y);
  EXPECT_EQ(dc.Describe(Op::TextAt),
            (std::vector<std::string>{"TextAt 30,-178 left,bottom Ver1.10  Tavimor developers",
                                      "TextAt 50,-50 left,top Ｔａｖｉｍｏｒ"}));
  EXPECT_EQ(dc.Describe(Op::Font),
            (std::vector<std::string>{"Font ＭＳ Ｐゴシック 26 0", "Font ＭＳ Ｐゴシック 50 900"}));
}

TEST_F(PagePartsTest, ATabWhoseFontFailsIsStillFilled) {
  testenv::MessageRecorder messages;
  // Makes setting a font fail: the tab box must still be drawn, the caption left out and one
  // message given.
  dc.m_bFailFonts = true;
  graph.DrawTab(dc, graph.m_rectTab[0], "一覧", 1);
  EXPECT_EQ(dc.Describe(Op::Rectangle).size(), 1u);
  EXPECT_TRUE(dc.Describe(Op::TextInBox).empty());
  ASSERT_EQ(messages.texts.size(), 1u);
}

TEST(RecordingPainterTest, MeasuresHalfTheHeightPerHalfWidthCharacter) {
  RecordingPainter dc;
  dc.SetFont(PainterFont{"ＭＳ ゴシック", 36, 0});
  EXPECT_EQ(dc.TextExtent("12345Km"), (CSize{126, 36}));
  EXPECT_EQ(dc.TextExtent("走行"), (CSize{72, 36}));
  // Six half-width characters at 18 each give 108; the voicing mark counts as a character.
  // Counting UTF-8 bytes, three per character here, would give a wrong width.
  EXPECT_EQ(dc.TextExtent("ｵﾄﾞﾒｰﾀ"), (CSize{108, 36}));
  EXPECT_EQ(dc.TextExtent(""), (CSize{0, 36}));
}

struct StyleRow {
  int series;
  const char* name;
  int shape, bar, line, axisColour;
  COLORREF fill, label;
  int width, size;
};

TEST(CGraphProtStyleTest, TheSeventeenDefinedSeriesAndEmptyRest) {
  // Samples of the defined series 0 to 16, including the first and the last.
  const StyleRow rows[] = {
      {0, "走行", 0, 0, 0, 1, RGB(104, 153, 204), RGB(0, 0, 0), 2, 10},
      {3, "走行ﾊﾟﾀｰﾝ:低燃費走行", 10, 1, 0, 0, RGB(255, 153, 204), RGB(255, 0, 0), 0, 16},
      {9, "燃費計", 2, 0, 1, 0, RGB(202, 104, 155), RGB(202, 104, 155), 2, 16},
      {13, "注意報日付", 12, 1, 0, 0, RGB(204, 180, 130), RGB(204, 180, 130), 0, 10},
      {16, "所要時間", 10, 1, 0, 1, RGB(224, 102, 0), RGB(0, 0, 0), 0, 10},
  };
  CGraphProtStyle style;
  for (const StyleRow& r : rows) {
    const auto s = static_cast<std::size_t>(r.series);
    EXPECT_EQ(style.m_strProtName[s], r.name);
    EXPECT_EQ(style.m_nProtStyle[s], r.shape);
    EXPECT_EQ(style.m_bBar[s], r.bar);
    EXPECT_EQ(style.m_bLine[s], r.line);
    EXPECT_EQ(style.m_bAxisColor[s], r.axisColour);
    EXPECT_EQ(style.m_colFill[s], r.fill);
    EXPECT_EQ(style.m_colLabel[s], r.label);
    EXPECT_EQ(style.m_nLineWidth[s], r.width);
    EXPECT_EQ(style.m_nProtSize[s], r.size);
    EXPECT_EQ(style.m_nLabelFontHeight[s], 30);
    EXPECT_EQ(style.m_nReserved4[s], 30);
    EXPECT_EQ(style.m_colFrame[s], RGB(0, 0, 0));
  }
  // Series 17 is the first undefined one and 79 is checked as a far slot; both must be empty
  // rather than hold leftover values.
  EXPECT_TRUE(style.m_strProtName[17].empty());
  EXPECT_EQ(style.m_nProtSize[79], 0);
}

}  // namespace

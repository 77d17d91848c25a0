// The calls that draw one axis, the log-base row ticks, the tick labels per mode and DoubleToStr2.
#include <gtest/gtest.h>

#include "graph/CGraph.h"
#include "graph/CGraphREF.h"
#include "graph/DoubleToStr2.h"
#include "graph/RecordingPainter.h"
#include "support/TestEnv.h"

namespace {

using Op = PainterCall::Op;

struct AxisFixture : ::testing::Test {
  AxisFixture() { graph.SetGraph(&ref); }
  CMesureLine& Axis(int kind) { return *graph.GetMesureLine(kind); }
  CGraphREF ref{0};
  CGraph graph;
  RecordingPainter dc;
  testenv::MessageRecorder messages;
};

TEST_F(AxisFixture, TheDrivingAxisOfGraphType0IsDrawnNameLabelsUnitTicksLine) {
  CMesureLine& axis = Axis(INT_MESURE_LINE_TYPE_V_SOUKOU);  // on y -350, 0 to 1000 in 10 steps
  axis.DrawGraphMesureTextH(dc, &ref);
  axis.DrawGraphMesureTextHMemori(dc, &ref);
  axis.DrawGraphMesureTextH2(dc, &ref);
  const std::vector<std::string> texts = dc.Describe();
  ASSERT_EQ(texts.size(), 3u + 13u + 3u);
  EXPECT_EQ(texts[0], "Font ＭＳ ゴシック 30 0");
  EXPECT_EQ(texts[1], "TextColour RGB(104,153,204)");
  EXPECT_EQ(texts[2], "TextAt 260,-343 right,bottom 走行");
  EXPECT_EQ(texts[3], "Font ＭＳ ゴシック 25 0");
  EXPECT_EQ(texts[4], "TextColour RGB(0,0,51)");
  EXPECT_EQ(texts[5], "TextAt 305,-340 centre,bottom 0");
  EXPECT_EQ(texts[6], "TextAt 445,-340 centre,bottom 100");
  EXPECT_EQ(texts[15], "TextAt 1705,-340 centre,bottom 1000");
  EXPECT_EQ(texts[18], "TextAt 1770,-340 left,bottom ");

  dc.Clear();
  axis.DrawGraphMesureMemoriSub(dc, &ref);
  axis.DrawGraphMesureMemori(dc, &ref);
  axis.DrawGraphMesureLine(dc, &ref, nullptr);
  const std::vector<std::string> lines = dc.Describe();
  ASSERT_EQ(lines.size(), 1u + 51u + 1u + 11u + 2u);
  EXPECT_EQ(lines[0], "Pen RGB(104,153,204) 1 solid");
  EXPECT_EQ(lines[1], "Line 300,-350 300,-340");
  EXPECT_EQ(lines[2], "Line 328,-350 328,-340");
  EXPECT_EQ(lines[51], "Line 1700,-350 1700,-340");
  EXPECT_EQ(lines[53], "Line 300,-350 300,-330");
  EXPECT_EQ(lines[54], "Line 440,-350 440,-330");
  EXPECT_EQ(lines[63], "Line 1700,-350 1700,-330");
  EXPECT_EQ(lines[64], "Pen RGB(104,153,204) 2 solid flat");
  EXPECT_EQ(lines[65], "Line 300,-350 1700,-350");
}

TEST_F(AxisFixture, TheSelectedAxisLineIsThreeWiderAndTicksBelowForDirection1) {
  CMesureLine& axis = Axis(INT_MESURE_LINE_TYPE_V_KYUUYU);
  axis.m_nMemoriDirection = 1;
  axis.DrawGraphMesureMemori(dc, &ref);
  axis.DrawGraphMesureLine(dc, &ref, &axis);
  const std::vector<std::string> calls = dc.Describe();
  EXPECT_EQ(calls[1], "Line 300,-450 300,-470");
  EXPECT_EQ(calls.back(), "Line 300,-450 1700,-450");
  EXPECT_EQ(calls[calls.size() - 2], "Pen RGB(204,0,51) 5 solid flat");
}

TEST_F(AxisFixture, TheLogBaseAxisTicksTheTopOfEveryRowButNotThePlotBottom) {
  graph.m_pMesureLineLogBase->DrawGraphMesureMemoriUp(dc, &ref);
  const std::vector<std::string> calls = dc.Describe(Op::Line);
  ASSERT_EQ(calls.size(), 36u);
  EXPECT_EQ(calls.front(), "Line 300,-500 280,-500");
  EXPECT_EQ(calls.back(), "Line 300,-2600 280,-2600");
}

struct LabelCase {
  int mode;
  double min, max;
  int count;
  std::vector<std::string> labels;
};

TEST_F(AxisFixture, TickLabelsPerMode) {
  const LabelCase cases[] = {
      {0, 0, 100, 2, {"", "", ""}},
      {1, 0, 95, 2, {"0", "47", "94"}},  // whole steps: the last label falls short
      {1, -500, 500, 2, {"-500", "0", "500"}},
      {2, 0, 20, 4, {".00", "5.00", "10.00", "15.00", "20.00"}},
      {2, -1, 1, 4, {"-1.00", "-.50", ".00", ".50", "1.00"}},
      {1, 5, 100, 0, {"5"}},  // no intervals (a damaged file): one label, no division
      {2, 5, 100, 0, {"5.00"}},
  };
  for (const LabelCase& c : cases) {
    CMesureLine& axis = Axis(INT_MESURE_LINE_TYPE_V_NENPI);
    axis.m_nMemoriTextHyoujiFlg = c.mode;
    axis.m_dMin = c.min;
    axis.m_dMax = c.max;
    axis.m_nMemoriCount = c.count;
    for (int i = 0; i <= c.count; ++i) {
      std::string text;
      ASSERT_TRUE(axis.GetMemoriText(i, text));
      EXPECT_EQ(text, c.labels[static_cast<std::size_t>(i)]) << "mode " << c.mode << " tick " << i;
    }
  }
}

TEST_F(AxisFixture, AnUnknownLabelModeReportsAtEveryTickAndDrawsEmptyLabels) {
  CMesureLine& axis = Axis(INT_MESURE_LINE_TYPE_V_NENPI);
  axis.m_nMemoriTextHyoujiFlg = 7;
  axis.m_nMemoriCount = 2;
  axis.DrawGraphMesureTextHMemori(dc, &ref);
  ASSERT_EQ(messages.texts.size(), 3u);
  EXPECT_EQ(messages.texts[0],
            "m_nMemoriTextHyoujiFlgが不正です。CMesureLine::DrawGraphMesureTextHMemori(CDC* pDC, CGraphREF* "
            "pGraphREF)");
  EXPECT_EQ(dc.Describe(Op::TextAt).size(), 3u);
}

TEST_F(AxisFixture, AFontThatCannotBeMadeSkipsTheTextAfterItsMessage) {
  dc.m_bFailFonts = true;
  CMesureLine& axis = Axis(INT_MESURE_LINE_TYPE_V_SOUKOU);
  axis.DrawGraphMesureTextH(dc, &ref);
  axis.DrawGraphMesureTextH2(dc, &ref);
  axis.DrawGraphMesureTextHMemori(dc, &ref);
  EXPECT_TRUE(dc.Describe(Op::TextAt).empty());
  EXPECT_EQ(messages.texts,
            (std::vector<std::string>{"FONT作成失敗（CMesureLine::DrawGraphMesureTextH) ",
                                      "FONT作成失敗（CMesureLine::DrawGraphMesureTextH) ",
                                      "FONT作成失敗（CMesureLine::DrawGraphMesureTextHMemori) "}));
}

TEST_F(AxisFixture, DrawGraphDrawsTheShownAxesInItsOrderAndNeverTheMaintenanceAxis) {
  CGraphREF ref5(5);
  graph.SetGraph(&ref5);
  graph.DrawGraph(dc, &ref5, nullptr);
  std::vector<std::string> names;
  for (const PainterCall& c : dc.m_calls)
    if (c.op == Op::TextAt && c.n[3] == static_cast<int>(TextAlignV::Bottom) &&
        c.n[2] == static_cast<int>(TextAlignH::Right))
      names.push_back(c.strText);
  EXPECT_EQ(names, (std::vector<std::string>{"ｵﾄﾞﾒｰﾀｰ", "金額", "ｱﾗｰﾑｵﾄﾞﾒｰﾀ-", "ｱﾗｰﾑ   日付", "所要時間"}));
  // Log-base ticks and line come first.
  EXPECT_EQ(dc.m_calls[1].Describe(), "Line 300,-500 280,-500");
}

TEST(DoubleToStr2Test, TwoDecimalsNothingBeforeThePointAndASignBelowZero) {
  const std::pair<double, const char*> cases[] = {
      {20, "20.00"},   {100, "100.00"}, {0.5, ".50"},    {0.05, ".05"},   {0, ".00"},
      {-2.5, "-2.50"}, {-0.5, "-.50"},  {0.004, "****"}, {2.675, "2.68"},
  };
  for (const auto& [v, text] : cases) EXPECT_EQ(DoubleToStr2(v), text) << v;
}

}  // namespace

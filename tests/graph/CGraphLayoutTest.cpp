// The page geometry of a graph type: plot, caption column, page size, rows per page, tabs and the
// stacking of the value axes.
#include <gtest/gtest.h>

#include "graph/CGraph.h"
#include "graph/CGraphREF.h"

namespace {

struct ScaleCase {
  int yoko, tate;
  CRect plot;
  CRect logText;
  CSize scroll;
  int rowsPerPage;
  CRect tab0, tab1;
};

const ScaleCase kScaleCases[] = {
    {10,
     10,
     {300, -500, 1700, -2660},
     {1730, -500, 1980, -2660},
     {2100, 2970},
     35,
     {340, -130, 496, -184},
     {510, -130, 666, -184}},
    {20,
     20,
     {300, -500, 3800, -5600},
     {3830, -500, 4080, -5600},
     {4200, 5940},
     84,
     {340, -130, 496, -184},
     {510, -130, 666, -184}},
    {7,
     5,
     {300, -500, 1070, -1160},
     {1100, -500, 1350, -1160},
     {1470, 1485},
     10,
     {340, -130, 459, -184},
     {473, -130, 592, -184}},
    {5,
     7,
     {300, -500, 650, -1760},
     {680, -500, 930, -1760},
     {1050, 2079},
     20,
     {340, -130, 421, -184},
     {435, -130, 516, -184}},
    {8,
     10,
     {300, -500, 1280, -2660},
     {1310, -500, 1560, -2660},
     {1680, 2970},
     35,
     {340, -130, 496, -184},
     {510, -130, 666, -184}},
};

TEST(CGraphLayoutTest, PlotCaptionColumnPageRowsAndTabsFollowTheScales) {
  for (const ScaleCase& c : kScaleCases) {
    SCOPED_TRACE(std::to_string(c.yoko) + " x " + std::to_string(c.tate));
    CGraphREF ref(0);
    ref.m_nBairituYoko = c.yoko;
    ref.m_nBairituTate = c.tate;
    CGraph graph;
    graph.SetGraph(&ref);
    EXPECT_EQ(graph.m_rectGraph, c.plot);
    EXPECT_EQ(graph.m_rectLogText, c.logText);
    EXPECT_EQ(graph.m_sizeScroll, c.scroll);
    EXPECT_EQ(graph.m_nLogCountPerPage, c.rowsPerPage);
    EXPECT_EQ(graph.m_rectTab[0], c.tab0);
    EXPECT_EQ(graph.m_rectTab[1], c.tab1);
    EXPECT_EQ(graph.m_nGraphOriginX, 300);
    EXPECT_EQ(graph.m_nGraphOriginY, -500);
  }
}

int AxisY(const CGraph& graph, int kind) { return graph.GetMesureLine(kind)->m_ptStart.y; }

TEST(CGraphLayoutTest, ShownAxesStackUpFromThePlotTopAndAHiddenOneTakesNoPlace) {
  CGraphREF ref(0);
  CGraph graph;
  graph.SetGraph(&ref);
  EXPECT_EQ(AxisY(graph, INT_MESURE_LINE_TYPE_V_NENPI), -500);
  EXPECT_EQ(AxisY(graph, INT_MESURE_LINE_TYPE_V_KYUUYU), -450);
  EXPECT_EQ(AxisY(graph, INT_MESURE_LINE_TYPE_V_ODOMETER), -400);
  EXPECT_EQ(AxisY(graph, INT_MESURE_LINE_TYPE_V_SOUKOU), -350);
  EXPECT_EQ(AxisY(graph, INT_MESURE_LINE_TYPE_V_KINGAKU), -300);
  EXPECT_EQ(AxisY(graph, INT_MESURE_LINE_TYPE_V_NENRYOUTANKA), -250);
  // The layout writes the stacking offset into the settings as well.
  EXPECT_EQ(ref.m_pMesureLineKingaku->m_sizeOffset, (CSize{0, 200}));
  const CMesureLine& soukou = *graph.GetMesureLine(INT_MESURE_LINE_TYPE_V_SOUKOU);
  EXPECT_EQ(soukou.m_ptEnd, (CPoint{1700, -350}));
  EXPECT_EQ(soukou.GetSelectRect(), (CRect{100, -305, 1700, -350}));
  EXPECT_EQ(soukou.m_nMemoriPitch, 140);

  ref.m_pMesureLineKyuuyu->m_bHyouji = 0;
  graph.SetGraph(&ref);
  EXPECT_EQ(AxisY(graph, INT_MESURE_LINE_TYPE_V_ODOMETER), -450);
  EXPECT_EQ(AxisY(graph, INT_MESURE_LINE_TYPE_V_NENRYOUTANKA), -300);
  // The hidden axis keeps the ends of its last layout but cannot be selected.
  EXPECT_EQ(AxisY(graph, INT_MESURE_LINE_TYPE_V_KYUUYU), -450);
  EXPECT_EQ(graph.GetMesureLine(INT_MESURE_LINE_TYPE_V_KYUUYU)->GetSelectRect(), CRect{});
}

TEST(CGraphLayoutTest, TheMaintenanceAxisOfGraphType5TakesTheTopPlaceOfTheStack) {
  CGraphREF ref(5);
  CGraph graph;
  graph.SetGraph(&ref);
  EXPECT_EQ(AxisY(graph, INT_MESURE_LINE_TYPE_V_ODOMETER), -500);
  EXPECT_EQ(AxisY(graph, INT_MESURE_LINE_TYPE_V_KINGAKU), -450);
  EXPECT_EQ(AxisY(graph, INT_MESURE_LINE_TYPE_V_ALARMODOMETER), -400);
  EXPECT_EQ(AxisY(graph, INT_MESURE_LINE_TYPE_V_ALARMEVENTDATE), -350);
  EXPECT_EQ(AxisY(graph, INT_MESURE_LINE_TYPE_V_SYOYOUJIKAN), -300);
  EXPECT_EQ(AxisY(graph, INT_MESURE_LINE_TYPE_V_SEIBI), -250);
}

TEST(CGraphLayoutTest, TheLogBaseAxisRunsDownThePlotsLeftEdgeAndIsNotSelectable) {
  CGraphREF ref(0);
  CGraph graph;
  graph.SetGraph(&ref);
  const CMesureLine& base = *graph.m_pMesureLineLogBase;
  EXPECT_EQ(base.m_ptStart, (CPoint{300, -500}));
  EXPECT_EQ(base.m_ptEnd, (CPoint{300, -2660}));
  EXPECT_EQ(base.m_nMemoriPitch, 54);  // 2160 / 40 intervals
  EXPECT_EQ(base.GetSelectRect(), CRect{});
  EXPECT_EQ(base.m_pMesureLineREF, ref.m_pMesureLineLogBase.get());
}

TEST(CGraphLayoutTest, DamagedPitchesAndCountsNeverDivide) {
  CGraphREF ref(0);
  ref.m_pMesureLineLogBase->m_nLogPitch = 0;
  ref.m_pMesureLineSoukou->m_nMemoriCount = 0;
  CGraph graph;
  graph.SetGraph(&ref);
  EXPECT_EQ(graph.m_nLogCountPerPage, 0);
  EXPECT_EQ(graph.m_rectGraph.bottom, graph.m_rectGraph.top);
  EXPECT_EQ(graph.GetMesureLine(INT_MESURE_LINE_TYPE_V_SOUKOU)->m_nMemoriPitch, 0);
}

TEST(CGraphLayoutTest, DefaultsBeforeTheFirstLayout) {
  CGraph graph;
  EXPECT_EQ(graph.m_sizePaper, (CSize{2100, 2970}));
  EXPECT_EQ(graph.m_sizeScroll, (CSize{210, 297}));
  EXPECT_EQ(graph.m_nGraphOriginX, 30);
  EXPECT_EQ(graph.m_nGraphOriginY, -50);
  EXPECT_EQ(graph.m_nLogCountPerPage, 0);
  EXPECT_EQ(graph.m_pMesureLineSoukou->m_colMesureLine, RGB(0, 255, 0));
  EXPECT_EQ(graph.m_pMesureLineSoukou->m_strFontName, "ＭＳ ゴシック");
}

}  // namespace

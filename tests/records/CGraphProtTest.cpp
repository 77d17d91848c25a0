// The plot objects every entry owns: what a new one holds and what clearing leaves.
#include "records/CGraphProt.h"

#include <gtest/gtest.h>

namespace {

// Moves the plot and its point away from the cleared state, so a reset that skips a field is
// caught. Each field read by the two Expect functions must get a non-zero or non-empty value here.
// A new field therefore needs a line here and one in the matching check, or its reset goes
// untested.
void FillEverything(CGraphProt& g) {
  g.m_ptProt = {1, 2};
  g.m_ptBase = {3, 4};
  g.m_ptPrev = {5, 6};
  g.m_nPage = 7;
  g.m_rectProtSelect = {1, 2, 3, 4};
  g.m_strCaption = {"a", "b", "c", "d"};
  g.m_strLabel = "label";
  g.m_strSeriesName = "燃費";
  g.m_nProtStyle = 2;
  g.m_bBar = 1;
  g.m_bHyouji = 1;
  g.m_bLine = 1;
  g.m_nStyleReserved = 1;
  g.m_colFrame = RGB(1, 2, 3);
  g.m_colFill = RGB(4, 5, 6);
  g.m_colSub = RGB(7, 8, 9);
  g.m_colLabel = RGB(10, 11, 12);
  g.m_nLineWidth = 2;
  g.m_nLabelFontHeight = 30;
  g.m_nReservedFontHeight = 30;
  g.m_nScalleOverFlg = 2;
  g.m_dValue = 12.5;
  g.m_dMin = 1.0;
  g.m_dMax = 10.0;
  g.m_rectGraph = {10, -20, 30, -40};
  g.m_nLabelLines = 4;
  g.m_nLabelWidth = 450;
  g.m_nProtSize = 16;

  // The point is a separate object with many members named like the plot's own. Setting the plot
  // does not set these, so they are filled a second time.
  CProt& p = *g.m_pProt;
  p.m_nProtStyle = 2;
  p.m_dValue = 12.5;
  p.m_strCaption = {"a", "b", "c", "d"};
  p.m_strSeriesName = "燃費";
  p.m_strLabel = "label";
  p.m_ptProt = {1, 2};
  p.m_nProtSize = 16;
  p.m_nLineWidth = 2;
  p.m_nStyleReserved = 1;
  p.m_bLine = 1;
  p.m_bHyouji = 1;
  p.m_colFrame = p.m_colFill = p.m_colSub = p.m_colLabel = RGB(1, 2, 3);
  p.m_nLabelFontHeight = p.m_nReservedFontHeight = 30;
  p.m_rectProt = {1, 2, 3, 4};
  p.m_rectLabel = {5, 6, 7, 8};
  p.m_ptBase = {3, 4};
  p.m_ptPrev = {5, 6};
  p.m_nScalleOverFlg = 1;
  p.m_dMin = 1.0;
  p.m_dMax = 10.0;
  p.m_rectGraph = {10, -20, 30, -40};
  p.m_bBar = 1;
}

// Uses EXPECT and not ASSERT throughout, so one run lists all the fields that were left over
// instead of stopping at the first. The caller must have made sure that the point exists.
void ExpectPointCleared(const CProt& p) {
  EXPECT_EQ(p.m_nProtStyle, 0);
  EXPECT_EQ(p.m_dValue, 0.0);
  for (const auto& s : p.m_strCaption) EXPECT_TRUE(s.empty());
  EXPECT_TRUE(p.m_strSeriesName.empty());
  EXPECT_TRUE(p.m_strLabel.empty());
  EXPECT_EQ(p.m_ptProt, CPoint());
  EXPECT_EQ(p.m_nProtSize, 0);
  EXPECT_EQ(p.m_nLineWidth, 0);
  EXPECT_EQ(p.m_nStyleReserved, 0);
  EXPECT_EQ(p.m_bLine, 0);
  EXPECT_EQ(p.m_bHyouji, 0);
  EXPECT_EQ(p.m_colFrame, 0u);
  EXPECT_EQ(p.m_colFill, 0u);
  EXPECT_EQ(p.m_colSub, 0u);
  EXPECT_EQ(p.m_colLabel, 0u);
  EXPECT_EQ(p.m_nLabelFontHeight, 0);
  EXPECT_EQ(p.m_nReservedFontHeight, 0);
  EXPECT_EQ(p.m_rectProt, CRect());
  EXPECT_EQ(p.m_rectLabel, CRect());
  EXPECT_EQ(p.m_ptBase, CPoint());
  EXPECT_EQ(p.m_ptPrev, CPoint());
  EXPECT_EQ(p.m_nScalleOverFlg, 0);
  EXPECT_EQ(p.m_dMin, 0.0);
  EXPECT_EQ(p.m_dMax, 0.0);
  EXPECT_EQ(p.m_rectGraph, CRect());
  EXPECT_EQ(p.m_bBar, 0);
}

// Everything but the label line count, which differs between a new and a cleared plot object.
void ExpectPlotCleared(const CGraphProt& g) {
  EXPECT_EQ(g.m_ptProt, CPoint());
  EXPECT_EQ(g.m_ptBase, CPoint());
  EXPECT_EQ(g.m_ptPrev, CPoint());
  EXPECT_EQ(g.m_nPage, 0);
  EXPECT_EQ(g.m_rectProtSelect, CRect());
  // Every caption slot is checked, because a reset that empties only the first one would otherwise
  // pass.
  for (const auto& s : g.m_strCaption) EXPECT_TRUE(s.empty());
  EXPECT_TRUE(g.m_strLabel.empty());
  EXPECT_TRUE(g.m_strSeriesName.empty());
  EXPECT_EQ(g.m_nProtStyle, 0);
  EXPECT_EQ(g.m_bBar, 0);
  EXPECT_EQ(g.m_bHyouji, 0);
  EXPECT_EQ(g.m_bLine, 0);
  EXPECT_EQ(g.m_nStyleReserved, 0);
  EXPECT_EQ(g.m_colFrame, 0u);
  EXPECT_EQ(g.m_colFill, 0u);
  EXPECT_EQ(g.m_colSub, 0u);
  EXPECT_EQ(g.m_colLabel, 0u);
  EXPECT_EQ(g.m_nLineWidth, 0);
  EXPECT_EQ(g.m_nLabelFontHeight, 0);
  EXPECT_EQ(g.m_nReservedFontHeight, 0);
  EXPECT_EQ(g.m_nScalleOverFlg, 0);
  EXPECT_EQ(g.m_dValue, 0.0);
  EXPECT_EQ(g.m_dMin, 0.0);
  EXPECT_EQ(g.m_dMax, 0.0);
  EXPECT_EQ(g.m_rectGraph, CRect());
  EXPECT_EQ(g.m_nLabelWidth, 0);
  EXPECT_EQ(g.m_nProtSize, 0);
}

TEST(CGraphProtTest, NewPlotIsEmptyWithOneLabelLineAndItsOwnPoint) {
  CGraphProt g;
  // This has to be an ASSERT, since the point is dereferenced further down and a null pointer
  // would end the whole test run.
  ASSERT_NE(g.m_pProt, nullptr);
  ExpectPlotCleared(g);
  // A new plot has one label line, while InitProtData leaves zero. That is why ExpectPlotCleared
  // leaves the count to its callers.
  EXPECT_EQ(g.m_nLabelLines, 1);
  ExpectPointCleared(*g.m_pProt);

  // A second plot must have a point of its own. If two plots shared one, clearing either would
  // also wipe the values of the other.
  CGraphProt other;
  EXPECT_NE(other.m_pProt, g.m_pProt);
}

TEST(CGraphProtTest, InitProtDataClearsPlotAndPointAndLabelLines) {
  CGraphProt g;
  FillEverything(g);
  // The address is noted before the reset, so the test can tell a point cleared in place from one
  // that was deleted and made anew.
  const CProt* point = g.m_pProt;

  g.InitProtData();

  ExpectPlotCleared(g);
  // Clearing sets the count to 0 and does not bring back the 1 of a new plot, so a cleared plot is
  // not the same as a new one.
  EXPECT_EQ(g.m_nLabelLines, 0);
  ASSERT_EQ(g.m_pProt, point);  // the graph window may hold this pointer
  ExpectPointCleared(*g.m_pProt);
}

}  // namespace

/*
 * Turns one plotted value and its look into a drawable point with marker, click and label
 * rectangles. The plot object gathers the fields first; SetProtData then copies them to the point
 * and works out the rectangles. Vertical coordinates grow upward, so a rectangle's top exceeds its
 * bottom.
 */
#include "records/CGraphProt.h"

#include "platform/Seams.h"

CGraphProt::CGraphProt() = default;

// Assigns over the point in place, so pointers to it stay valid.
void CGraphProt::InitProtData() {
  *m_pProt = CProt();
  m_ptProt = m_ptBase = m_ptPrev = CPoint();
  m_nPage = 0;
  m_rectProtSelect = m_rectGraph = CRect();
  for (auto& caption : m_strCaption) caption.clear();
  m_strLabel.clear();
  m_strSeriesName.clear();
  m_nProtStyle = m_bBar = m_bHyouji = m_bLine = m_nStyleReserved = 0;
  m_colFrame = m_colFill = m_colSub = m_colLabel = 0;
  m_nLineWidth = m_nLabelFontHeight = m_nReservedFontHeight = 0;
  m_nScalleOverFlg = 0;
  m_dValue = m_dMin = m_dMax = 0.0;
  m_nLabelLines = m_nLabelWidth = m_nProtSize = 0;
}

void CGraphProt::SetProtValue(double dValue, double dMin, double dMax) {
  m_dValue = dValue;
  m_dMin = dMin;
  m_dMax = dMax;
  // Both bounds count as in range: with 0 to 10, 10 gives 0 and 10.5 gives 2.
  m_nScalleOverFlg = dValue < dMin ? 1 : dValue > dMax ? 2 : 0;
}

void CGraphProt::SetProtData() {
  CProt& p = *m_pProt;
  p.m_nProtStyle = m_nProtStyle;
  p.m_bHyouji = m_bHyouji;
  p.m_bLine = m_bLine;
  p.m_nStyleReserved = m_nStyleReserved;
  p.m_colFrame = m_colFrame;
  p.m_colFill = m_colFill;
  p.m_colSub = m_colSub;
  p.m_colLabel = m_colLabel;
  p.m_nLineWidth = m_nLineWidth;
  p.m_nLabelFontHeight = m_nLabelFontHeight;
  p.m_nReservedFontHeight = m_nReservedFontHeight;
  p.m_dValue = m_dValue;
  p.m_dMin = m_dMin;
  p.m_dMax = m_dMax;
  p.m_nScalleOverFlg = m_nScalleOverFlg;
  p.m_rectGraph = m_rectGraph;
  p.m_bBar = m_bBar;
  p.m_nProtSize = m_nProtSize;
  p.m_ptBase = m_ptBase;
  p.m_ptPrev = m_ptPrev;
  p.m_strCaption = m_strCaption;
  p.m_strSeriesName = m_strSeriesName;
  p.m_strLabel = m_strLabel;
  p.m_ptProt = m_ptProt;

  const int s = m_nProtSize;
  const int x = m_ptProt.x;
  const int y = m_ptProt.y;
  switch (m_nScalleOverFlg) {
    // Off range, a bar too gets a marker just inside the edge: left 100 and s 10 span 100 to 110.
    // The plot object's own m_ptProt stays unmoved.
    case 1:
      p.m_rectProt = CRect{m_rectGraph.left, y + s, m_rectGraph.left + s, y - s};
      p.m_ptProt = CPoint{m_rectGraph.left, y};
      break;
    case 2:
      p.m_rectProt = CRect{m_rectGraph.right - s, y + s, m_rectGraph.right, y - s};
      p.m_ptProt = CPoint{m_rectGraph.right, y};
      break;
    case 0:
      // Styles 11 and 12 keep apart: with both y at 100 and s 10, 11 covers 120 to 105, 12 covers
      // 95 to 80.
      if (m_bBar == 1 && m_nProtStyle == 11) {
        p.m_rectProt = CRect{m_ptBase.x, m_ptBase.y + 2 * s, x, y + 5};
      } else if (m_bBar == 1 && m_nProtStyle == 12) {
        p.m_rectProt = CRect{m_ptBase.x, m_ptBase.y - 5, x, y - 2 * s};
      } else if (m_bBar == 1) {
        p.m_rectProt = CRect{m_ptBase.x, m_ptBase.y + s, x, y - s};
      } else {
        p.m_rectProt = CRect{x - s, y + s, x + s, y - s};
      }
      break;
    default: platform::MessageBox("Bad code  m_nScalleOverFlg  CGraphProt::SetProtData()"); break;
  }
  const int w = m_nLineWidth;
  const CRect& r = p.m_rectProt;
  m_rectProtSelect = CRect{r.left - w, r.top + w, r.right + w, r.bottom - w};

  // Comes last because it reads the point's position, possibly moved to the edge above.
  PlaceLabel();
}

void CGraphProt::PlaceLabel() {
  CProt& p = *m_pProt;
  const int h = m_nLabelFontHeight;
  const int left = p.m_ptProt.x + 50;
  // With y 100, h 20 and one line, top is 130 and bottom 110; each further line lowers the bottom
  // by 20.
  p.m_rectLabel = CRect{left, p.m_ptProt.y + h + h / 2, left + m_nLabelWidth,
                        p.m_ptProt.y - h / 2 - h * (m_nLabelLines - 2)};
}

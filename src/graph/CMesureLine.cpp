/*
 * Turns saved axis settings into page coordinates and draws the axis through a Painter. One of the
 * two SetMesureLine methods has to run before drawing: it copies the settings into this object and
 * then derives the end points, tick pitch and click rectangle that the drawing methods read. Ticks
 * and their labels share m_nMemoriPitch, so they stay aligned. Text methods select their font
 * first and give up when that fails. Page y grows upwards, so a negative dy points down.
 */
#include "graph/CMesureLine.h"

#include <algorithm>
#include <vector>

#include "graph/CGraphMesureLineREF.h"
#include "graph/DoubleToStr2.h"
#include "platform/Seams.h"
#include "platform/StringHelpers.h"

CMesureLine::CMesureLine() = default;

// Copies the settings but not m_sizeOffset, which the vertical setup reads from pREF and the
// horizontal one writes to it. pREF is dereferenced at once, so it must not be null.
void CMesureLine::CopyFrom(CGraphMesureLineREF* pREF) {
  const CGraphMesureLineREF& r = *pREF;
  m_colMesureLine = r.m_colMesureLine;
  m_colMemori = r.m_colMemori;
  m_colMemoriText = r.m_colMemoriText;
  m_colMesureLineName = r.m_colMesureLineName;
  m_nMesureLineWidth = r.m_nMesureLineWidth;
  m_nMemoriWidth = r.m_nMemoriWidth;
  m_nMemoriSubWidth = r.m_nMemoriSubWidth;
  m_nMemoriLength = r.m_nMemoriLength;
  m_nMemoriSubLength = r.m_nMemoriSubLength;
  m_nMemoriCount = r.m_nMemoriCount;
  m_nMemoriSubCount = r.m_nMemoriSubCount;
  m_nLogPitch = r.m_nLogPitch;
  m_nMemoriDirection = r.m_nMemoriDirection;
  m_strTanni = r.m_strTanni;
  m_strMesureLineName = r.m_strMesureLineName;
  m_dMin = r.m_dMin;
  m_dMiddle = r.m_dMiddle;
  m_dMax = r.m_dMax;
  m_nMemoriTextHyoujiFlg = r.m_nMemoriTextHyoujiFlg;
  m_nReserved1 = r.m_nReserved1;
  m_nFontHeightName = r.m_nFontHeightName;
  m_nReserved3 = r.m_nReserved3;
  m_nFontHeightMemori = r.m_nFontHeightMemori;
  m_strFontName = r.m_strFontName;
  m_bHyouji = r.m_bHyouji;
  m_nGraphType = r.m_nGraphType;
  m_nMesureLineType = r.m_nMesureLineType;
  m_nReserved4 = r.m_nReserved4;
  m_pMesureLineREF = pREF;
}

void CMesureLine::SetMesureLineVertical(CGraphMesureLineREF* pREF, const CRect& rectGraph, int s) {
  CopyFrom(pREF);
  m_sizeOffset = pREF->m_sizeOffset;
  // Both ends move by the same scaled offset, so the axis keeps the plot's height. With cx = -30
  // and s = 2 it stands 60 left of the plot.
  m_ptStart = {rectGraph.left + m_sizeOffset.cx * s, rectGraph.top + m_sizeOffset.cy * s};
  m_ptEnd = {rectGraph.left + m_sizeOffset.cx * s, rectGraph.bottom + m_sizeOffset.cy * s};
  // A count of 0 comes only from a damaged file; the ticks then stand on the start alone.
  m_nMemoriPitch = m_nMemoriCount > 0 ? (rectGraph.top - rectGraph.bottom) / m_nMemoriCount : 0;
  m_rectSelect = pREF->m_bHyouji ? CRect{m_ptStart.x - 45, m_ptStart.y, m_ptEnd.x, m_ptEnd.y} : CRect{};
}

// ptPosition is shared by successive calls, so the call order is the stacking order. If y is 100
// on entry, this axis takes 100 and the next shown one 150. A hidden axis leaves it alone, so no
// gap opens, and keeps its earlier end points.
void CMesureLine::SetMesureLineHorizontal(CGraphMesureLineREF* pREF, const CRect& rectGraph,
                                          CPoint& ptPosition) {
  CopyFrom(pREF);
  if (pREF->m_bHyouji == 1) {
    // The offset also goes back into the settings object, so a layout changes pREF as well as this
    // axis.
    pREF->m_sizeOffset = m_sizeOffset = CSize{ptPosition.x, ptPosition.y};
    ptPosition.y += 50;
    m_ptStart = {rectGraph.left + m_sizeOffset.cx, rectGraph.top + m_sizeOffset.cy};
    m_ptEnd = {rectGraph.right + m_sizeOffset.cx, rectGraph.top + m_sizeOffset.cy};
  }
  // Integer division drops the remainder: a width of 1000 with 3 steps gives 333, and the last
  // tick lands at 999.
  m_nMemoriPitch = m_nMemoriCount > 0 ? (rectGraph.right - rectGraph.left) / m_nMemoriCount : 0;
  // Computed for a hidden axis too; GetSelectRect discards it then. The 200 on the left takes in
  // the space where the name is written.
  m_rectSelect = CRect{m_ptStart.x - 200, m_ptStart.y + 45, m_ptEnd.x, m_ptEnd.y};
}

CRect CMesureLine::GetSelectRect() const { return m_bHyouji ? m_rectSelect : CRect{}; }

void CMesureLine::DrawGraphMesureLine(Painter& dc, CGraphREF* pGraphREF, const CMesureLine* pSelect) {
  // Selection is decided by address, so a copy of the selected axis is not highlighted and a null
  // pSelect highlights none.
  const int width = m_nMesureLineWidth + (pSelect == this ? 3 : 0);
  dc.SetPen(PainterPen{m_colMesureLine, width, false, true});
  dc.Line(m_ptStart, m_ptEnd);
}

void CMesureLine::DrawGraphMesureMemoriUp(Painter& dc, CGraphREF* pGraphREF) {
  // A pitch of 0 or less would keep the loop below from ever reaching the end. An end at y 0 or
  // higher is not below the page's top edge, so there are no rows to mark.
  if (m_ptEnd.y >= 0 || m_nLogPitch <= 0) return;
  dc.SetPen(PainterPen{m_colMemori, m_nMemoriWidth});
  const int dx = m_nMemoriDirection == 1 ? m_nMemoriLength : -m_nMemoriLength;
  // The end itself gets no tick: from -500 to -1000 with a pitch of 200, ticks stand at -500, -700
  // and -900.
  for (int y = m_ptStart.y; y > m_ptEnd.y; y -= m_nLogPitch) dc.Line({m_ptStart.x, y}, {m_ptStart.x + dx, y});
}

void CMesureLine::DrawGraphMesureMemori(Painter& dc, CGraphREF* pGraphREF) {
  dc.SetPen(PainterPen{m_colMemori, m_nMemoriWidth});
  const int dy = m_nMemoriDirection == 1 ? -m_nMemoriLength : m_nMemoriLength;
  // Both ends count, so m_nMemoriCount steps give one tick more; a count of 0 still draws the tick
  // at the start.
  for (int i = 0; i <= m_nMemoriCount; ++i) {
    const int x = m_ptStart.x + i * m_nMemoriPitch;
    dc.Line({x, m_ptStart.y}, {x, m_ptStart.y + dy});
  }
}

void CMesureLine::DrawGraphMesureMemoriSub(Painter& dc, CGraphREF* pGraphREF) {
  // Also keeps the division by m_nMemoriSubCount below from dividing by zero.
  if (m_nMemoriSubCount <= 0) return;
  dc.SetPen(PainterPen{m_colMemori, m_nMemoriSubWidth});
  const int dy = m_nMemoriDirection == 1 ? -m_nMemoriSubLength : m_nMemoriSubLength;
  for (int i = 0; i <= m_nMemoriSubCount; ++i) {
    // Multiplying before dividing stops rounding from adding up: a length of 1000 in 3 parts gives
    // 0, 333, 666 and 1000, so the last tick meets the end exactly.
    const int x = m_ptStart.x + (m_ptEnd.x - m_ptStart.x) * i / m_nMemoriSubCount;
    dc.Line({x, m_ptStart.y}, {x, m_ptStart.y + dy});
  }
}

bool CMesureLine::SelectFont(Painter& dc, int nHeight, const char* strFailure) {
  // A failed SetFont leaves the previous font selected, so callers must return on false or they
  // would write in the wrong font.
  if (dc.SetFont(PainterFont{m_strFontName, nHeight, 0})) return true;
  platform::MessageBox(strFailure);
  return false;
}

void CMesureLine::DrawGraphMesureTextH(Painter& dc, CGraphREF* pGraphREF) {
  if (!SelectFont(dc, m_nFontHeightName, "FONT作成失敗（CMesureLine::DrawGraphMesureTextH) ")) return;
  dc.SetTextColour(m_colMesureLineName);
  // Right alignment lets a long name grow away from the axis instead of across it.
  dc.TextAt({m_ptStart.x - 40, m_ptStart.y + 7}, TextAlignH::Right, TextAlignV::Bottom, m_strMesureLineName);
}

void CMesureLine::DrawGraphMesureTextH2(Painter& dc, CGraphREF* pGraphREF) {
  if (!SelectFont(dc, m_nFontHeightName, "FONT作成失敗（CMesureLine::DrawGraphMesureTextH) ")) return;
  dc.SetTextColour(m_colMemoriText);
  dc.TextAt({m_ptEnd.x + 70, m_ptEnd.y + 10}, TextAlignH::Left, TextAlignV::Bottom, m_strTanni);
}

bool CMesureLine::GetMemoriText(int i, std::string& strText) const {
  // Mode 0 succeeds with blank labels, 1 gives whole numbers and 2 gives two decimals. Another
  // mode returns false and leaves strText as it was.
  switch (m_nMemoriTextHyoujiFlg) {
    case 0: strText.clear(); return true;
    case 1: {
      // Whole steps: a range that does not divide evenly leaves the last label short of the maximum.
      const long step = m_nMemoriCount > 0 ? static_cast<long>((m_dMax - m_dMin) / m_nMemoriCount) : 0;
      // The minimum loses its fraction as well. From 0 to 100 in 3 steps the labels are 0, 33, 66
      // and 99.
      strText = GetStrFromLong(static_cast<long>(m_dMin) + i * step);
      return true;
    }
    case 2: {
      // The step stays fractional here: from 0 to 1 in 4 steps it is 0.25, and label 2 reads
      // ".50".
      const double step = m_nMemoriCount > 0 ? (m_dMax - m_dMin) / m_nMemoriCount : 0.0;
      strText = DoubleToStr2(m_dMin + step * i);
      return true;
    }
    default: return false;
  }
}

void CMesureLine::DrawGraphMesureTextHMemori(Painter& dc, CGraphREF* pGraphREF) {
  if (!SelectFont(dc, m_nFontHeightMemori, "FONT作成失敗（CMesureLine::DrawGraphMesureTextHMemori) ")) return;
  dc.SetTextColour(m_colMemoriText);
  std::vector<std::string> texts;
  std::string strText;
  int widest = 0;
  for (int i = 0; i <= m_nMemoriCount; ++i) {
    // An unknown mode reports once per tick and stores an empty text, so texts still has an entry
    // for each tick index used below.
    if (!GetMemoriText(i, strText)) {
      platform::MessageBox(
          "m_nMemoriTextHyoujiFlgが不正です。CMesureLine::DrawGraphMesureTextHMemori(CDC* pDC, CGraphREF* "
          "pGraphREF)");
    }
    texts.push_back(strText);
    // TextExtent measures in the current font, which is why the font is selected before this loop.
    widest = std::max(widest, dc.TextExtent(strText).cx);
  }
  // At a small horizontal scale the labels are wider than the ticks are apart and would run into each
  // other: then only every n-th tick, from the first, keeps its label, n the fewest ticks the widest fits.
  constexpr int kLabelGap = 10;
  // With a pitch of 50 and a widest label of 90, 100 units are needed, so every becomes 2. It
  // stops at the tick count at the latest, and stays 1 when the pitch is 0.
  int every = 1;
  if (m_nMemoriPitch > 0)
    while (every < m_nMemoriCount && every * m_nMemoriPitch < widest + kLabelGap) ++every;
  // The last tick may go unlabelled: 10 steps with every = 3 label ticks 0, 3, 6 and 9.
  for (int i = 0; i <= m_nMemoriCount; i += every) {
    dc.TextAt({m_ptStart.x + i * m_nMemoriPitch + 5, m_ptStart.y + 10}, TextAlignH::Centre,
              TextAlignV::Bottom, texts[static_cast<std::size_t>(i)]);
  }
}

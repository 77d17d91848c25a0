// The texts an entry writes on its graph row: date, odometer, summary and caption.
#include "graph/CGraph.h"
#include "graph/CGraphREF.h"
#include "platform/Seams.h"
#include "platform/StringHelpers.h"
#include "records/CKirokubo.h"
#include "records/LogGraphTexts.h"

// Shared by the row texts below. The font is set first: if that fails, a message appears, nothing
// is drawn and rect keeps its old value. The callers here ignore the result, so an entry's stored
// rectangle changes only when its text was really drawn.
bool DrawGraphRowText(Painter& dc, CGraphREF* pGraphREF, CGraph* pGraph, int nPageIndex, int nFontHeight,
                      int nLeft, int nRight, COLORREF colour, unsigned nFormat, std::string_view text,
                      CRect& rect) {
  // A face of any length is used whole.
  if (!dc.SetFont(PainterFont{pGraphREF->m_strFontName, nFontHeight, 0})) {
    platform::MessageBox(g_strGraphFontFailure);
    return false;
  }
  // Rows step towards smaller y as the page index grows: origin 500, pitch 20 and index 3 give 500
  // - 60 = 440.
  const int rowY = pGraph->m_nGraphOriginY - pGraphREF->m_pMesureLineLogBase->m_nLogPitch * nPageIndex;
  // The top edge gets the larger y. Halving is integer division, so row 440 with height 15 spans
  // 447 to 433.
  rect = CRect{nLeft, rowY + nFontHeight / 2, nRight, rowY - nFontHeight / 2};
  dc.SetTextColour(colour);
  dc.TextInBox(rect, nFormat, text);
  return true;
}

// The flag swaps which rows are visible. At 1 the selected row takes colHide and the others keep
// their colour; at any other value only the selected row keeps its colour.
COLORREF GraphRowTextColour(int nLogTextHyoujiFlg, bool bSelected, COLORREF colour, COLORREF colHide) {
  if (nLogTextHyoujiFlg == 1) return bSelected ? colHide : colour;
  return bSelected ? colour : colHide;
}

// Selection is decided by address, so a null pLogSelect simply means that this entry is not
// selected. The date has its own selected colour and does not go through GraphRowTextColour.
void CLog::TextOutGraphLogDate(Painter& dc, CLog* pLogSelect, CGraphREF* pGraphREF, CGraph* pGraph) {
  const COLORREF colour = pLogSelect == this ? pGraphREF->m_colLogDateSelected : pGraphREF->m_colLogDate;
  const int x = pGraph->m_nGraphOriginX;
  DrawGraphRowText(dc, pGraphREF, pGraph, m_nGraphPageIndex, pGraphREF->m_nFontHeightLogDate, x - 260, x - 30,
                   colour, kTextRight, m_dtEventDate.Format("%Y.%m.%d"), m_rectGraphLogDate);
}

void CLog::TextOutGraphLogGaiyou(Painter& dc, CLog* pLogSelect, CGraphREF* pGraphREF, CGraph* pGraph) {
  // At 1 the colour comes from the entry's class through GetGraphLogColor, otherwise from the
  // settings. Either result can still be replaced by the hide colour in the next step.
  const COLORREF gaiyou =
      pGraphREF->m_bLogColorHyouji == 1 ? GetGraphLogColor(pGraphREF, pGraph) : pGraphREF->m_colGaiyou;
  const COLORREF colour =
      GraphRowTextColour(pGraphREF->m_bLogTextHyouji, pLogSelect == this, gaiyou, pGraphREF->m_colHide);
  const int x = pGraph->m_nGraphOriginX;
  // The box ends at the plot's right edge, so a long summary is cut with an ellipsis.
  DrawGraphRowText(dc, pGraphREF, pGraph, m_nGraphPageIndex, pGraphREF->m_nFontHeightGaiyou, x + 200,
                   pGraph->m_rectGraph.right, colour, kTextLeft | kTextEndEllipsis, GetStrGaiyou(),
                   m_rectGraphLogGaiyou);
}

// The caption sits outside the plot, from 30 to 280 past its right edge. Colour and text both come
// from the entry's class, and pLogSelect plays no part.
void CLog::TextOutGraphProtCaption(Painter& dc, CLog* pLogSelect, CGraphREF* pGraphREF, CGraph* pGraph,
                                   std::string strKyoriTanni) {
  const int right = pGraph->m_rectGraph.right;
  DrawGraphRowText(dc, pGraphREF, pGraph, m_nGraphPageIndex, pGraphREF->m_nFontHeightProtCaption, right + 30,
                   right + 280, GetGraphProtColor(pGraphREF, pGraph), kTextRight | kTextEndEllipsis,
                   GetGraphProtCaption(pGraphREF, pGraph, std::move(strKyoriTanni)), m_rectGraphProtCaption);
}

// Fills the gap between date and summary: the date ends at x - 30, this box runs from x + 20 to x
// + 170, and the summary starts at x + 200.
void CKirokubo::TextOutGraphLogOdometer(Painter& dc, CLog* pLogSelect, CGraphREF* pGraphREF, CGraph* pGraph,
                                        std::string strKyoriTanni) {
  const COLORREF colour = GraphRowTextColour(pGraphREF->m_bLogTextHyouji, pLogSelect == this,
                                             pGraphREF->m_colOdometer, pGraphREF->m_colHide);
  const int x = pGraph->m_nGraphOriginX;
  DrawGraphRowText(dc, pGraphREF, pGraph, m_nGraphPageIndex, pGraphREF->m_nFontHeightOdometer, x + 20,
                   x + 170, colour, kTextRight, GetStrFromLong(m_nOdometer) + strKyoriTanni,
                   m_rectGraphLogOdometer);
}

// Type 0 skips the lookup. It gives colour 0 (black), as does a type for which the graph has no
// line.
COLORREF GraphAxisColour(CGraph* pGraph, int nMesureLineType) {
  const CMesureLine* line = nMesureLineType != 0 ? pGraph->GetMesureLine(nMesureLineType) : nullptr;
  return line ? line->m_colMesureLineName : 0;
}

void GraphBadSubItem(const char* strClass, const char* strMethod) {
  platform::FatalError(std::string("Bad nSubItem code:") + strClass + "::" + strMethod + "(int nSubItem) ");
}

// Parts 0, 1 and 2 are year, month and day: 5 March 2004 gives "2004", "03" and "05". The range
// check must come before the array access, and it relies on GraphBadSubItem not returning.
std::string GraphDatePart(const COleDateTime& dt, int nSubItem, const char* strClass) {
  static const char* const kFormats[] = {"%Y", "%m", "%d"};
  if (nSubItem < 0 || nSubItem > 2) GraphBadSubItem(strClass, "GetGraphStringData");
  return dt.Format(kFormats[nSubItem]);
}

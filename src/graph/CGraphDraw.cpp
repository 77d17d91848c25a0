// The fixed parts of a graph page: axes, plot border lines, bands, tabs, version line and logo.
#include <string>
#include <vector>

#include "graph/CGraph.h"
#include "graph/CGraphREF.h"
#include "platform/Seams.h"
#include "tables/ConstStrings.h"

namespace {

// The value axes in drawing order; the maintenance axis (10) takes its place in the stack but is
// never drawn.
constexpr int kDrawOrder[] = {INT_MESURE_LINE_TYPE_V_ODOMETER,      INT_MESURE_LINE_TYPE_V_SOUKOU,
                              INT_MESURE_LINE_TYPE_V_KYUUYU,        INT_MESURE_LINE_TYPE_V_KINGAKU,
                              INT_MESURE_LINE_TYPE_V_NENPI,         INT_MESURE_LINE_TYPE_V_NENRYOUTANKA,
                              INT_MESURE_LINE_TYPE_V_ALARMODOMETER, INT_MESURE_LINE_TYPE_V_ALARMEVENTDATE,
                              INT_MESURE_LINE_TYPE_V_NENPIENKM,     INT_MESURE_LINE_TYPE_V_SYOYOUJIKAN};

// Also the colour of the header and footer bands in DrawBand, so changing it recolours both.
constexpr COLORREF kTabSelected = RGB(63, 106, 225);
constexpr COLORREF kTabNormal = RGB(153, 204, 255);
constexpr COLORREF kPageText = RGB(51, 51, 51);
// Shared by the three fonts below and by the smaller fonts that DrawTab tries.
constexpr const char* kPageFace = "ＭＳ Ｐゴシック";
const PainterFont kTabFont{kPageFace, 30, 0};
const PainterFont kVersionFont{kPageFace, 26, 0};
const PainterFont kLogoFont{kPageFace, 50, 900};

}  // namespace

// Relies on SetGraph having laid out the axes. Painting goes from back to front: the log-base axis
// first, then the value axes in kDrawOrder, so a later axis covers an earlier one where they meet.
void CGraph::DrawGraph(Painter& dc, CGraphREF* pGraphREF, const CMesureLine* pSelect) {
  m_pMesureLineLogBase->DrawGraphMesureMemoriUp(dc, pGraphREF);
  m_pMesureLineLogBase->DrawGraphMesureLine(dc, pGraphREF, pSelect);
  for (int kind : kDrawOrder) {
    CMesureLine* line = GetMesureLine(kind);
    // The flag is read from the drawing object, not from the settings, and only the value 1 counts
    // as shown.
    if (line->m_bHyouji != 1) continue;
    line->DrawGraphMesureTextH(dc, pGraphREF);
    line->DrawGraphMesureTextHMemori(dc, pGraphREF);
    line->DrawGraphMesureTextH2(dc, pGraphREF);
    line->DrawGraphMesureMemoriSub(dc, pGraphREF);
    line->DrawGraphMesureMemori(dc, pGraphREF);
    // Last of the axis's own parts, so the line lies over its texts and graduation marks.
    line->DrawGraphMesureLine(dc, pGraphREF, pSelect);
  }
}

// A font added for another fixed part has to be listed here as well, since callers cannot see the
// constants above.
std::vector<PainterFont> CGraph::FixedPartFonts() { return {kTabFont, kVersionFont, kLogoFont}; }

void CGraph::DrawLineH(Painter& dc) {
  dc.SetPen(PainterPen{RGB(0, 50, 50), 2});
  // Follows the bottom already trimmed to whole rows, so the line falls on the last row boundary.
  dc.Line({m_rectGraph.left, m_rectGraph.bottom}, {m_rectGraph.right, m_rectGraph.bottom});
}

void CGraph::DrawLineV(Painter& dc) {
  dc.SetPen(PainterPen{RGB(204, 204, 204), 2});
  dc.Line({m_rectGraph.right, m_rectGraph.bottom}, {m_rectGraph.right, m_rectGraph.top});
}

// Here cx and cy are the page size, not the size of a band. The left margin x is repeated on the
// right: x = 30 and cx = 2100 give a band from 30 to 2070.
void CGraph::DrawBand(Painter& dc, int x, int y, int cx, int cy) {
  dc.SetPen(PainterPen{kTabSelected, 2});
  dc.SetBrush(kTabSelected);
  // For y = -130, the tabs' top, the band runs from -184 to -200 and so touches the tabs' lower
  // edge.
  dc.Rectangle(CRect{x, y - 54, cx - x, y - 70});
  // Measured up from the page bottom: a height of 2970 puts the footer between -2870 and -2886.
  dc.Rectangle(CRect{x, 100 - cy, cx - x, 84 - cy});
}

// Paints the tab first and its name second. Pen and brush share one colour, so the outline does
// not show as a separate frame.
void CGraph::DrawTab(Painter& dc, const CRect& rect, const std::string& strText, int bSelected) {
  const COLORREF colour = bSelected ? kTabSelected : kTabNormal;
  dc.SetPen(PainterPen{colour, 2});
  dc.SetBrush(colour);
  dc.Rectangle(rect);
  // On failure the coloured tab is already on the page and stays without a name.
  if (!dc.SetFont(kTabFont)) {
    platform::MessageBox(
        "ﾌｫﾝﾄの作成に失敗しました。ﾌｫﾝﾄの設定が正しいか確認してください（CGraph::DrawGraphTab(CDC* pDC , "
        "CPoint pointTabPosition , CSize sizeScroll)) ");
    return;
  }
  dc.SetTextColour(bSelected ? RGB(255, 255, 255) : RGB(0, 0, 0));
  dc.SetTextBackground(colour);
  // Shrunk by 2 across and 5 up and down; the rectangle's top is the greater y.
  const CRect box{rect.left + 2, rect.top - 5, rect.right - 2, rect.bottom + 5};
  // The tabs narrow with the horizontal scale, their font does not: a name too wide for its tab is
  // written smaller rather than cut.
  for (int height = kTabFont.nHeight - 2; height >= 14 && dc.TextExtent(strText).cx > box.right - box.left;
       height -= 2)
    if (!dc.SetFont(PainterFont{kPageFace, height, 0})) break;
  // The loop above measures again after each step, from height 28 down to 14. A name still too
  // wide at 14 is written all the same, centred in the box.
  dc.TextInBox(box, kTextCentre | kTextVCentre | kTextSingleLine, strText);
}

// Draws from m_rectTab, so SetGraphTabRect must have run, directly or through SetGraph; before
// that the rectangles are empty.
void CGraph::DrawGraphTab(Painter& dc, CPoint pointTabPosition, CSize sizeScroll, int nGraphTypeCurrent) {
  // Checked up front, because an index out of range would otherwise just draw every tab as
  // unselected.
  if (nGraphTypeCurrent < 0 || nGraphTypeCurrent >= INT_GRAPH_TYPE_COUNT)
    platform::FatalError(
        "Bad  code m_nGraphTypeCurrent :  CGraph::DrawGraphTab(CDC* pDC , CPoint pointTabPosition , CSize "
        "sizeScroll ,nGraphTypeCurrent)");
  for (int k = 0; k < INT_GRAPH_TYPE_COUNT; ++k) {
    const auto i = static_cast<std::size_t>(k);
    DrawTab(dc, m_rectTab[i], g_strGraphTypeName[i], k == nGraphTypeCurrent ? 1 : 0);
  }
}

// The text is aligned by its bottom, 48 below the given point: a y of -130 puts the lower edge at
// -178.
void CGraph::TextOutVersion(Painter& dc, CPoint point) {
  if (!dc.SetFont(kVersionFont)) {
    platform::MessageBox(kPageFontFailure);
    return;
  }
  // Colours are set on every call, as the painter still carries those of whatever was drawn
  // before.
  dc.SetTextColour(kPageText);
  dc.SetTextBackground(RGB(255, 255, 255));
  dc.TextAt({point.x, point.y - 48}, TextAlignH::Left, TextAlignV::Bottom,
            std::string(g_strAppInfo[1]) + "  " + g_strAppInfo[2]);
}

// Aligned by its top, unlike the version line, so the text hangs down from y. The text background
// is not set here and stays as the previous drawing left it.
void CGraph::TextOutLogo(Painter& dc, int x, int y) {
  if (!dc.SetFont(kLogoFont)) {
    platform::MessageBox(kPageFontFailure);
    return;
  }
  dc.SetTextColour(kPageText);
  dc.TextAt({x, y}, TextAlignH::Left, TextAlignV::Top, "Ｔａｖｉｍｏｒ");
}

/*
 * Draws one graph point from values already copied into it; nothing is computed from the entry
 * here. DrawProt sets brush and pen, draws an edge arrow, a bar or a marker, and ends with
 * DrawLine, which joins the point to the previous one. DrawLabel is separate and sets its own font
 * and colours.
 */
#include "records/CProt.h"

#include <array>

#include "graph/Painter.h"
#include "platform/Seams.h"
#include "records/LogGraphTexts.h"

void CProt::DrawProt(Painter& dc, BOOL bSelected, int nProtHyoujiFlg) {
  PainterPen pen{m_colFrame, m_nLineWidth};
  // Styles 3, 11 and 12 consist of lines only, so the brush would not show and the pen has to
  // carry the fill colour.
  if (m_nProtStyle == 3) pen = PainterPen{m_colFill, 10};
  if (m_nProtStyle == 11 || m_nProtStyle == 12) pen = PainterPen{m_colFill, 6};
  // Comes after the style choices so that red replaces their colour but keeps their width.
  if (bSelected) pen.colour = RGB(255, 0, 0);
  dc.SetBrush(m_colFill);
  dc.SetPen(pen);
  // Brush and pen are already set at this point, so even a hidden point changes the painter's
  // state.
  if (nProtHyoujiFlg != 1) return;

  const int s = m_nProtSize;
  const int x = m_ptProt.x;
  const int y = m_ptProt.y;
  const CRect& r = m_rectProt;
  if (m_nScalleOverFlg == 1) {
    // The tip touches the plot edge and the base lies inside: left 100, y 50 and size 5 give (105,
    // 55), (105, 45) and (100, 50).
    const std::array<CPoint, 3> arrow{
        {{m_rectGraph.left + s, y + s}, {m_rectGraph.left + s, y - s}, {m_rectGraph.left, y}}};
    dc.Polygon(arrow);
  } else if (m_nScalleOverFlg == 2) {
    const std::array<CPoint, 3> arrow{
        {{m_rectGraph.right - s, y + s}, {m_rectGraph.right - s, y - s}, {m_rectGraph.right, y}}};
    dc.Polygon(arrow);
  } else if (m_bBar == 1) {
    switch (m_nProtStyle) {
      case 10: dc.Rectangle(r); break;
      case 11:
        dc.Line({r.left, r.top}, {r.left, r.bottom});
        dc.Line({r.right, r.top}, {r.right, r.bottom});
        dc.Line({r.left, r.bottom + 2}, {r.right, r.bottom + 2});
        break;
      case 12:
        dc.Line({r.left, r.top}, {r.left, r.bottom});
        dc.Line({r.right, r.top}, {r.right, r.bottom});
        dc.Line({r.left, r.top - 2}, {r.right, r.top - 2});
        break;
      default:
        platform::MessageBox(
            "この棒ｸﾞﾗﾌのｽﾀｲﾙの描画関数はありません。  Bad m_nProtStyle CProt::DrawProt(CDC* pDC , BOOL "
            "bSelected , "
            "int nProtHyoujiFlg )");
        // An unknown style leaves here, so the connecting line is not drawn either.
        return;
    }
  } else {
    switch (m_nProtStyle) {
      case 0: dc.Rectangle(r); break;
      case 1: {
        const std::array<CPoint, 3> triangle{{{x, y + s}, {x + s, y - s}, {x - s, y - s}}};
        dc.Polygon(triangle);
        break;
      }
      case 2: {
        // Half as wide as it is high: size 8 reaches 8 up and down but 4 to each side.
        const std::array<CPoint, 4> diamond{{{x, y - s}, {x + s / 2, y}, {x, y + s}, {x - s / 2, y}}};
        dc.Polygon(diamond);
        break;
      }
      case 3:
        dc.Line({x - s, y + s}, {x + s, y - s});
        dc.Line({x + s, y + s}, {x - s, y - s});
        break;
      case 4: dc.Ellipse(r); break;
      default:
        platform::MessageBox(" ﾌﾟﾛｯﾄの形状設定値が異常です。（m_nProtStyle） CProt::DrawProt(CDC* pDC)");
        return;
    }
  }
  DrawLine(dc);
}

void CProt::DrawLine(Painter& dc) {
  if (m_nScalleOverFlg != 0 || m_bLine == 0) return;
  // A point at (0, 0), the default value, counts as not set.
  if (m_ptPrev == CPoint{} || m_ptProt == CPoint{}) return;
  dc.SetPen(PainterPen{m_colFill, m_nLineWidth});
  dc.Line(m_ptPrev, m_ptProt);
}

void CProt::DrawLabel(Painter& dc, BOOL bSelected, BOOL bShow) {
  if (bShow != 1) return;
  if (!dc.SetFont(PainterFont{"ＭＳ ゴシック", m_nLabelFontHeight, 0})) {
    platform::MessageBox(g_strGraphFontFailure);
    return;
  }
  dc.SetTextColour(bSelected ? m_colLabel : RGB(255, 255, 255));
  // On white, so the lines and markers under the label do not cross its text.
  dc.SetTextBackground(RGB(255, 255, 255));
  dc.TextInBox(m_rectLabel, kTextLeft | kTextWordBreak | kTextEndEllipsis, m_strLabel);
}

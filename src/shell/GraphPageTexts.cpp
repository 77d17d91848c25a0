#include "shell/GraphPageTexts.h"

#include <cstdio>

#include "document/CTavimorDoc.h"
#include "document/GraphPageLayout.h"
#include "graph/CGraph.h"
#include "graph/CGraphMesureLineREF.h"
#include "graph/CGraphREF.h"
#include "graph/GraphConstants.h"
#include "graph/GraphPageFonts.h"
#include "graph/Painter.h"
#include "platform/Seams.h"
#include "platform/StringHelpers.h"
#include "records/CLog.h"

namespace {

constexpr COLORREF kPageText = RGB(51, 51, 51);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// One text of the page in the page font; a font that cannot be made skips the text (false). A left-aligned
// text longer than up to nRight ends there in an ellipsis.
bool PageText(Painter& dc, const CTavimorDoc& doc, CPoint at, TextAlignH h, COLORREF colour,
              const std::string& text, int nRight = 0) {
  // The font stays set on the painter after the call, which DrawGraphPageTexts relies on when it
  // measures the page number.
  if (!dc.SetFont(PainterFont{doc.m_pGraphREFCurrent->m_strFontName, kGraphPageTextHeight, 0})) {
    platform::MessageBox(kPageFontFailure);
    return false;
  }
  dc.SetTextColour(colour);
  dc.SetTextBackground(kWhite);
  // A limit at or left of the start, such as the default 0 for a text starting at 30, means no
  // limit, and the text is then not measured.
  const CSize extent = nRight > at.x ? dc.TextExtent(text) : CSize{};
  if (nRight > at.x && at.x + extent.cx > nRight)
    dc.TextInBox(CRect{at.x, at.y, nRight, at.y - extent.cy}, kTextLeft | kTextSingleLine | kTextEndEllipsis,
                 text);
  else
    dc.TextAt(at, h, TextAlignV::Top, text);
  return true;
}

}  // namespace

std::string GraphPageNoText(const CTavimorDoc& doc) {
  if (!doc.m_pGraphREFCurrent->m_bHyoujiPageNo) return "";
  return "Page " + std::to_string(CurrentGraphPage(doc)) + " / " + std::to_string(CurrentGraphPageCount(doc));
}

std::string GraphPrintDateText(const CTavimorDoc& doc, const COleDateTime& dtToday) {
  if (!doc.m_pGraphREFCurrent->m_bHyoujiKyounoHiduke) return "";
  return dtToday.Format("%Y 年 %m月 %d日");
}

std::string GraphLogKikanText(const CTavimorDoc& doc) {
  const CGraphREF& ref = *doc.m_pGraphREFCurrent;
  std::string text = ref.m_bHyoujiSyamei == 1 ? doc.m_strCarDescription : std::string();
  // The three spaces go in even when the period itself is left out, which happens when either end
  // still holds the empty date.
  if (ref.m_bHyoujiLogKikan == 1) {
    text += "   ";
    const COleDateTime empty = COleDateTime::EmptyDate();
    if (doc.m_dtOldestLog != empty && doc.m_dtNewestLog != empty)
      text += doc.m_dtOldestLog.Format("%Y年%m月%d日") + "～" + doc.m_dtNewestLog.Format("%Y年%m月%d日");
  }
  if (ref.m_bHyoujiLogKensuu == 1) text += "  " + GetStrFromLong(doc.m_nLogCount) + "件";
  if (ref.m_bHyoujiGoukeiKingaku == 1) text += "   " + doc.m_aSyuukeiDataForIndicaters.m_strKingakuText;
  return text;
}

std::vector<GraphMarker> GraphMarkers(const CTavimorDoc& doc) {
  const CGraphREF& ref = *doc.m_pGraphREFCurrent;
  const CRect& r = doc.m_pGraph->m_rectGraph;
  const SyuukeiDataForIndicaters& data = doc.m_aSyuukeiDataForIndicaters;
  const CGraphMesureLineREF& nenpi = *ref.m_pMesureLineNenpi;
  const CGraphMesureLineREF& soukou = *ref.m_pMesureLineSoukou;
  struct Row {
    const CGraphMesureLineREF& axis;
    int bFlag;
    double dValue;
    const char* label;
    std::string unit;
    COLORREF colour;
  };
  const Row rows[] = {
      {nenpi, ref.m_bHyoujiHeikinNenpi, data.m_dHeikinNenpi, "平均燃費", "Km/L", nenpi.m_colMesureLine},
      {nenpi, ref.m_bHyoujiSaiteiNenpi, data.m_dSaiteiNenpi, "最低燃費", "Km/L", RGB(255, 0, 102)},
      {nenpi, ref.m_bHyoujiSaikouNenpi, data.m_dSaikouNenpi, "最高燃費", "Km/L", RGB(41, 41, 255)},
      {soukou, ref.m_bHyoujiSoukouHeikin, static_cast<double>(data.m_nHeikinSoukouKyori), "平均走行",
       soukou.m_strTanni, soukou.m_colMesureLine},
  };
  std::vector<GraphMarker> markers;
  int offset = 15;
  for (const Row& row : rows) {
    // A marker needs all three flags at 1. A skipped one does not advance offset, so the remaining
    // rows close up: the first drawn is 15 below the plot, the next 50.
    if (row.axis.m_bHyouji != 1 || ref.m_bProtHyouji != 1 || row.bFlag != 1) continue;
    const double scale = (r.right - r.left) / (row.axis.m_dMax - row.axis.m_dMin);
    const bool below = row.dValue < row.axis.m_dMin;
    const bool above = row.axis.m_dMax < row.dValue;
    // With a plot from 100 to 700 and an axis from 5 to 20 the scale is 40, so 12.5 lands at 100 +
    // 7.5 * 40 = 400. A value of 3 is pinned at 130 and one of 25 at 700, each with an arrow
    // pointing out of the range.
    const int x = below   ? r.left + 30
                  : above ? r.right
                          : r.left + static_cast<int>((row.dValue - row.axis.m_dMin) * scale);
    GraphMarker m;
    m.strLabel = row.label;
    m.strValue =
        (below ? "←" : "") + CTavimorDoc::FormatNenpiValue(row.dValue) + row.unit + (above ? "→" : "");
    m.ptLabel = {r.left - 60, r.bottom - offset};
    m.ptValue = {x, r.bottom - offset};
    // A pinned x is not the value's place on the axis, so it gets no line; a value equal to either
    // end of the axis still does.
    m.bLine = !below && !above;
    m.ptLineFrom = {x, r.top};
    m.ptLineTo = {x, r.bottom};
    m.colour = row.colour;
    markers.push_back(m);
    offset += 35;
  }
  return markers;
}

void DrawGraphPageTexts(const CTavimorDoc& doc, Painter& dc, const COleDateTime& dtToday) {
  const CSize size = doc.m_pGraph->m_sizeScroll;
  // The summary line may run up to the page number on its right, which it would otherwise cover.
  int footRight = size.cx;
  if (doc.m_pGraphREFCurrent->m_bHyoujiPageNo) {
    const std::string pageNo = GraphPageNoText(doc);
    // The extent is in the page font only when PageText succeeded, hence the test. On a page 1000
    // wide, a number 80 wide ends at 950 and starts at 870, and the gap of 30 leaves the summary
    // line up to 840.
    if (PageText(dc, doc, {size.cx - 50, 140 - size.cy}, TextAlignH::Right, kPageText, pageNo))
      footRight = size.cx - 50 - dc.TextExtent(pageNo).cx - 30;
  }
  if (doc.m_pGraphREFCurrent->m_bHyoujiKyounoHiduke)
    PageText(dc, doc, {size.cx - 40, 180 - size.cy}, TextAlignH::Right, kPageText,
             GraphPrintDateText(doc, dtToday));
  PageText(dc, doc, {30, 140 - size.cy}, TextAlignH::Left, kPageText, GraphLogKikanText(doc), footRight);
  for (const GraphMarker& m : GraphMarkers(doc)) {
    if (m.bLine) {
      dc.SetPen(PainterPen{m.colour, 1, true});
      dc.Line(m.ptLineFrom, m.ptLineTo);
    }
    PageText(dc, doc, m.ptLabel, TextAlignH::Right, m.colour, m.strLabel);
    PageText(dc, doc, m.ptValue, TextAlignH::Centre, m.colour, m.strValue);
  }
}

std::array<std::string, kStatusPaneCount> GraphViewPaneTexts(const CTavimorDoc& doc) {
  const SyuukeiDataForIndicaters& indicators = doc.m_aSyuukeiDataForIndicaters;
  const CGraphREF& ref = *doc.m_pGraphREFCurrent;
  char scales[96];
  // The scales are stored in tenths, so 15 shows as 1.5.
  std::snprintf(scales, sizeof scales, "横倍率：%.1f　縦倍率：%.1f",
                static_cast<double>(ref.m_nBairituYoko * 0.1f),
                static_cast<double>(ref.m_nBairituTate * 0.1f));
  return {doc.m_strCarDescription,
          indicators.m_strNenpiText,
          indicators.m_strSoukouText,
          indicators.m_strKingakuText,
          scales,
          std::to_string(CurrentGraphPage(doc)) + "　/　" + std::to_string(CurrentGraphPageCount(doc)) +
              "　ﾍﾟｰｼﾞ"};
}

bool GraphScalesDiffer(const CTavimorDoc& doc) {
  return doc.m_pGraphREFCurrent->m_nBairituYoko != doc.m_pGraphREFCurrent->m_nBairituTate;
}

// The layout lives for this one call, so no pagination carries over to the next paint.
void PaintGraphPage(CTavimorDoc& doc, Painter& dc, GraphHoverState& hover, const COleDateTime& dtToday) {
  GraphPageLayout layout;
  PaintGraphPage(doc, dc, hover, dtToday, layout);
}

void PaintGraphPage(CTavimorDoc& doc, Painter& dc, GraphHoverState& hover, const COleDateTime& dtToday,
                    GraphPageLayout& layout) {
  const std::string unit = GraphDistanceUnit(doc);
  // Layout comes first because the body draws the entries it yields. It can also move the current
  // page, so the page number must be read after it.
  layout.Layout(doc, hover.m_pProtLabelShown);
  DrawGraphBody(doc, dc, hover, unit, layout.Entries());
  DrawGraphPageTexts(doc, dc, dtToday);
}

// The driving entry on the graph: its values by number, caption, colours and seven plots.
#include "graph/CGraph.h"
#include "graph/CGraphREF.h"
#include "platform/Seams.h"
#include "platform/StringHelpers.h"
#include "records/CSoukou.h"
#include "records/LogGraphTexts.h"

namespace {

// Being noreturn, this lets the switches below end in a default case without a return value.
[[noreturn]] void BadSubItem(const char* strMethod) { GraphBadSubItem("CSoukou", strMethod); }

}  // namespace

std::string CSoukou::GetGraphStringData(int nSubItem) {
  return GraphDatePart(m_dtEventDate, nSubItem, "CSoukou");
}

// Return time minus departure time, by the clock. The plot and caption use the separately stored
// m_tsJitsuSoukouJikan, so the two can differ. The status is forced to valid, so callers do not
// see an invalid span even when a date was not set.
COleDateTimeSpan CSoukou::GetGraphTimeData(int nSubItem) {
  if (nSubItem != 0) BadSubItem("GetGraphTimeData");
  COleDateTimeSpan span = m_dtNyuukoNichiji - m_dtSyukkoNichiji;
  span.SetStatus(COleDateTimeSpan::valid);
  return span;
}

BOOL CSoukou::GetGraphBOOLData(int nSubItem) {
  switch (nSubItem) {
    case 0: return m_bJitsuSoukouJikan;
    case 1: return m_bSoukouPattern1;
    case 2: return m_bSoukouPattern2;
    case 3: return m_bSoukouPattern3;
    default: BadSubItem("GetGraphBOOLData");
  }
}

// The distances run average, high, low for 2 to 4, which is not the stacking order used in
// SetGraphProtData.
int CSoukou::GetGraphLongData(int nSubItem) {
  switch (nSubItem) {
    case 0: return GetOdometer();
    case 1: return m_nSoukouSpan;
    case 2: return m_nSoukouHeikinKyori;
    case 3: return m_nSoukouKounenpiKyori;
    case 4: return m_nSoukouTeinenpiKyori;
    case 5: return m_iTenkou;
    case 6: return m_nNenryouTanka;
    case 7: return m_nNenryouhiKintou;
    case 8: return m_nNenryouhiKasou;
    default: BadSubItem("GetGraphLongData");
  }
}

double CSoukou::GetGraphDoubleData(int nSubItem) {
  switch (nSubItem) {
    case 0: return m_dSoukouHeikinSokudo;
    case 1: return m_dNenryouTankaKonkaiHeikinSoukou;
    default: BadSubItem("GetGraphDoubleData");
  }
}

COLORREF CSoukou::GetGraphProtColor(CGraphREF* pGraphREF, CGraph* pGraph) {
  const int k = pGraphREF->m_nSelectMesureLineType;
  // Type 0 falls back to the driving-distance axis. Types not listed pass 0 on, which
  // GraphAxisColour turns into colour 0.
  const bool own = k == 1 || k == 2 || k == 3 || k == 8 || k == 9;
  return GraphAxisColour(pGraph, k == 0 ? INT_MESURE_LINE_TYPE_V_SOUKOU : own ? k : 0);
}

COLORREF CSoukou::GetGraphLogColor(CGraphREF* pGraphREF, CGraph* pGraph) {
  return GraphAxisColour(pGraph, INT_MESURE_LINE_TYPE_V_SOUKOU);
}

// Leftover seconds are dropped: 11130 seconds give 3 hours and 185 % 60 = 5 minutes.
std::string CSoukou::JitsuSoukouJikanText(const char* strSeparator) const {
  const std::int64_t seconds = m_tsJitsuSoukouJikan.GetTotalSeconds();
  return GraphHoursText(seconds / 3600, static_cast<int>(seconds / 60 % 60), strSeparator);
}

// Type 0 shows the distance just as type 2 does, matching the fallback in GetGraphProtColor. Types
// without a value of their own give blanks, not an error.
std::string CSoukou::GetGraphProtCaption(CGraphREF* pGraphREF, CGraph* pGraph, std::string strKyoriTanni) {
  switch (pGraphREF->m_nSelectMesureLineType) {
    case 0:
    case 2: return GetStrFromLong(m_nSoukouSpan) + " " + strKyoriTanni + "  ";
    case 1: return GetStrFromLong(m_nGoukeiKingaku) + " 円  ";
    case 8: return GetStrFromLong(GetOdometer()) + " " + strKyoriTanni + "  ";
    case 9: return JitsuSoukouJikanText(" ");
    default: return "  ";
  }
}

// Fills plot objects 1 to 7, all on the same row y. Each is placed on its axis, given its texts,
// finished with SetProtData and then remembered for its series. Object numbers start at 1 and
// series numbers at 0, so they must not be mixed up.
void CSoukou::SetGraphProtData(CGraphREF* pGraphREF, CGraph* pGraph, CGraphProtStyle* pStyle) {
  const int y = GraphRowY(pGraphREF, pGraph);
  const GraphProtCommon common = GetGraphProtCommon();
  CGraphREF& ref = *pGraphREF;
  const CRect& plot = pGraph->m_rectGraph;

  // The common steps for the three plots that need no base point of their own: k is the object
  // number, s the series. The stacked and time plots repeat these steps by hand because they set
  // m_ptBase in between.
  auto plain = [&](int k, CGraphMesureLineREF* axis, double v, int s, const std::string& value,
                   const std::string& caption, const std::string& label, int lines, int width) {
    CGraphProt& p = Prot(k);
    PlaceProt(p, pGraphREF, pGraph, pStyle, axis, v, s, y);
    SetProtTexts(p, common, value, caption, label, lines, width);
    p.SetProtData();
    RememberProt(p, pGraphREF, s);
    return &p;
  };

  const std::string& tanni = ref.m_pMesureLineSoukou->m_strTanni;
  std::string n = GetStrFromLong(m_nSoukouSpan);
  std::string caption = "区間走行距離\n" + n + tanni;
  // The 4 matches the label's lines: title, value, date and route. Adding a line to a label means
  // raising its count too.
  plain(1, ref.m_pMesureLineSoukou.get(), m_nSoukouSpan, 0, n, caption,
        caption + "\n" + common.strDate + "\n" + "経路 : " + m_strKeiro, 4, 400);

  n = GetStrFromLong(GetOdometer());
  caption = "ｵﾄﾞﾒｰﾀ\n" + n + " " + ref.m_pMesureLineOdometer->m_strTanni;
  plain(2, ref.m_pMesureLineOdometer.get(), GetOdometer(), 1, n, caption,
        caption + "\n" + common.strDate + "\n" + "ﾛｸﾞ種別 : 走行", 4, 400);

  n = GetStrFromLong(m_nGoukeiKingaku);
  caption = "合計金額\n" + n + ref.m_pMesureLineKingaku->m_strTanni;
  plain(3, ref.m_pMesureLineKingaku.get(), m_nGoukeiKingaku, 2, n, caption,
        caption + "\n" + common.strDate + "\n" + MoneyLabelTail(), 8, 450);

  // The three driving patterns stack: each segment starts where the one before ended.
  struct Segment {
    // own is the segment's own distance and goes into the texts; value is the running total and
    // sets the position.
    int object, series, own;
    double value;
    const char* name;
  };
  // Distances of 10 low, 20 average and 5 high are placed at 10, 30 and 35 but labelled 10, 20 and
  // 5. The cast comes before the additions, so the totals are summed as doubles and cannot
  // overflow an int.
  const Segment segments[] = {
      {4, 3, m_nSoukouTeinenpiKyori, static_cast<double>(m_nSoukouTeinenpiKyori), "低燃費的走行距離\n"},
      {5, 4, m_nSoukouHeikinKyori, static_cast<double>(m_nSoukouTeinenpiKyori) + m_nSoukouHeikinKyori,
       "平均燃費的走行距離\n"},
      {6, 5, m_nSoukouKounenpiKyori,
       static_cast<double>(m_nSoukouTeinenpiKyori) + m_nSoukouHeikinKyori + m_nSoukouKounenpiKyori,
       "高燃費走行距離\n"},
  };
  int baseX = plot.left;
  for (const Segment& seg : segments) {
    CGraphProt& p = Prot(seg.object);
    PlaceProt(p, pGraphREF, pGraph, pStyle, ref.m_pMesureLineSoukou.get(), seg.value, seg.series, y);
    // Starts this segment at the end of the previous one; the first starts at the plot's left
    // edge.
    p.m_ptBase = CPoint{baseX, y};
    n = GetStrFromLong(seg.own);
    caption = seg.name + n + " " + tanni;
    SetProtTexts(p, common, n, caption, caption + "\n" + common.strDate + "\n", 3, 450);
    p.SetProtData();
    RememberProt(p, pGraphREF, seg.series);
    // Off the range, the next segment starts at the edge that was passed instead of at the point's
    // own x. The flag belongs to this segment, so it is read only after placing it.
    switch (p.m_nScalleOverFlg) {
      case 0: baseX = p.m_ptProt.x; break;
      case 1: baseX = plot.left; break;
      case 2: baseX = plot.right; break;
      default:
        platform::MessageBox("CSoukou::SetGraphProtData()  Bad pGraphProtTmp->m_nScalleOverFlg");
        break;
    }
  }

  // The drive's own time: drives carry no time required, so value text and caption both show it.
  const std::int64_t seconds = m_tsJitsuSoukouJikan.GetTotalSeconds();
  const std::int64_t hours = seconds / 3600;
  // Decimal hours from whole minutes: 5400 seconds give 1 + (90 - 60) / 60 = 1.5. Seconds beyond
  // the minute are dropped, as in the text.
  const double v =
      static_cast<double>(hours) + static_cast<double>(seconds / 60 - hours * 60) * 0.016666666666666666;
  const std::string time = JitsuSoukouJikanText("　");
  caption = "走行時間\n" + time + " " + ref.m_pMesureLineSyoyouJikan->m_strTanni;
  CGraphProt& p = Prot(7);
  PlaceProt(p, pGraphREF, pGraph, pStyle, ref.m_pMesureLineSyoyouJikan.get(), v, 16, y);
  // The bar runs from the plot's left edge, not from the end of the stacked segments.
  p.m_ptBase = CPoint{plot.left, y};
  SetProtTexts(p, common, time, caption,
               caption + "\n" + common.strDate + "\n" + "目的地 : " + m_strMokutekichi + "\n" +
                   "経　路 : " + m_strKeiro,
               5, 450);
  p.SetProtData();
  RememberProt(p, pGraphREF, 16);
}

// Sets one font, at the date's height, for all four texts, and gives up before drawing if that
// fails. Selection has no effect here, as pLogSelect is not read.
void CSoukou::TextOutGraphLog(Painter& dc, CLog* pLogSelect, CGraphREF* pGraphREF, CGraph* pGraph,
                              std::string strKyoriTanni) {
  CGraphREF& ref = *pGraphREF;
  const int h = ref.m_nFontHeightLogDate;
  if (!dc.SetFont(PainterFont{ref.m_strFontName, h, 0})) {
    platform::MessageBox(g_strGraphFontFailure);
    return;
  }
  const int x = pGraph->m_nGraphOriginX;
  const int right = pGraph->m_rectGraph.right;
  // The row comes from the settings' counter, not from the entry's m_nGraphPageIndex that
  // DrawGraphRowText receives, so the caller must have set the counter for this entry first.
  const int rowY = pGraph->m_nGraphOriginY - ref.m_pMesureLineLogBase->m_nLogPitch * ref.m_nProtCountInPage;
  const int top = rowY + h / 2;
  const int bottom = rowY - h / 2;
  dc.SetTextColour(ref.m_colLogDate);
  // Anchored by its right end at x - 30, the same right edge as in TextOutGraphLogDate.
  dc.TextAt({x - 30, bottom}, TextAlignH::Right, TextAlignV::Bottom, m_dtEventDate.Format("%Y.%m.%d"));
  dc.SetTextColour(ref.m_colOdometer);
  dc.TextAt({x + 170, bottom}, TextAlignH::Right, TextAlignV::Bottom,
            GetStrFromLong(GetOdometer()) + strKyoriTanni);
  dc.SetTextColour(ref.m_colGaiyou);
  dc.TextInBox(CRect{x + 200, top, right, bottom}, kTextLeft | kTextEndEllipsis, GetStrGaiyou());
  dc.SetTextColour(GraphAxisColour(pGraph, INT_MESURE_LINE_TYPE_V_SOUKOU));
  // This column shows the distance whichever axis is selected, unlike GetGraphProtCaption, so its
  // colour is fixed to the driving axis as well.
  dc.TextInBox(CRect{right + 30, top, right + 280, bottom}, kTextRight,
               GetStrFromLong(m_nSoukouSpan) + strKyoriTanni);
}

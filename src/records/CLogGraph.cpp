// The plot objects of an entry: clearing, resetting and the placing steps every entry class shares.
#include <cmath>
#include <utility>

#include "graph/CGraph.h"
#include "graph/CGraphProtStyle.h"
#include "graph/CGraphREF.h"
#include "records/CLog.h"
#include "records/LogGraphTexts.h"

namespace {

/// A page coordinate from a double, the fraction dropped; values far off the page are held at a
/// distance no drawing overflows with (a point off the axis is drawn at the plot's edge anyway).
int TruncToPage(double v, int fallback) {
  constexpr double kFar = 1.0e8;
  if (std::isnan(v)) return fallback;
  if (v > kFar) return static_cast<int>(kFar);
  if (v < -kFar) return -static_cast<int>(kFar);
  return static_cast<int>(v);
}

}  // namespace

std::string GraphHoursText(std::int64_t nHours, int nMinutes, const char* strSeparator) {
  auto two = [](std::int64_t n) {
    std::string s = std::to_string(n < 0 ? -n : n);
    return (s.size() < 2 ? "0" + s : s);
  };
  const std::string sign = nHours < 0 || nMinutes < 0 ? "-" : "";
  return sign + two(nHours) + " 時間" + strSeparator + two(nMinutes) + " 分";
}

void CLog::ClearGraphData() {
  m_rectGraphLogDate = m_rectGraphLogOdometer = m_rectGraphLogGaiyou = m_rectGraphProtCaption = CRect{};
  for (auto& caption : m_strGraphCaption) caption.clear();
  if (m_pGraphProt.NextPage()) {
    for (int k = 0; k < kGraphProtCount; ++k) {
      CGraphProt& p = *m_pGraphProt.Find(static_cast<std::size_t>(k));
      if (m_nGraphProtFilled & (1u << k)) {
        p.InitProtData();
      } else if (m_nGraphProtPaged & (1u << k)) {
        p.m_nPage = 0;
        p.m_pProt->m_rectLabel = CRect{};
      }
    }
  }
  m_nGraphProtFilled = m_nGraphProtPaged = 0;
}

void CLog::ResetGraphProt(CGraphProt* pGraphProt, CGraphREF* pGraphREF, CGraph* pGraph) {
  CGraphProt& p = *pGraphProt;
  unsigned bit = 0;
  for (int k = 0; k < kGraphProtCount; ++k)
    if (m_pGraphProt.Find(static_cast<std::size_t>(k)) == pGraphProt) bit = 1u << k;
  if (bit && !(m_nGraphProtFilled & bit)) {
    // A clear plot object: of all the reset writes only its page and its label's place differ.
    m_nGraphProtPaged |= bit;
    p.m_nPage = pGraphREF->m_nPageLayout;
    p.PlaceLabel();
    return;
  }
  m_nGraphProtFilled |= bit;
  p.m_bHyouji = 0;
  p.m_nProtStyle = 0;
  p.m_colFrame = p.m_colFill = p.m_colLabel = 0;
  p.m_nLineWidth = 0;
  p.m_nPage = pGraphREF->m_nPageLayout;
  p.m_ptProt = p.m_ptBase = p.m_ptPrev = CPoint{};
  p.m_rectProtSelect = CRect{};
  for (auto& text : p.m_strCaption) text.clear();
  p.SetProtData();
}

void CLog::ResetGraphProt1(CGraphREF* pGraphREF, CGraph* pGraph) {
  // An entry off the page: a reset of a clear plot object creates nothing, it only remembers the page.
  if (CGraphProt* p = m_pGraphProt.Find(0)) {
    ResetGraphProt(p, pGraphREF, pGraph);
  } else if (m_nGraphProtFilled & 1u) {
    ResetGraphProt(m_pGraphProt[0], pGraphREF, pGraph);  // never cleared yet: as constructed
  } else {
    m_nGraphProtPaged |= 1u;
    m_pGraphProt.SetPendingPage(pGraphREF->m_nPageLayout);
  }
}

bool CLog::ReleaseGraphProt() {
  // Only when the nine are as clear as when made but for plot object 1's page and label place, which a
  // reset of it writes and the slots write again when they are made.
  if (m_nGraphCurrentPageFlg == 1 || m_nGraphProtFilled != 0 || (m_nGraphProtPaged & ~1u) != 0) return false;
  const CGraphProt* p = m_pGraphProt.Find(0);
  if (!p) return true;
  return m_pGraphProt.Release(m_nGraphProtPaged & 1u ? p->m_nPage : 0);
}

void CLog::SetGraphProtStyle(CGraphProt* pGraphProt, CGraphProtStyle* pStyle, CGraphMesureLineREF* pAxis,
                             int nSeries) {
  CGraphProt& p = *pGraphProt;
  const CGraphProtStyle& st = *pStyle;
  const auto s = static_cast<std::size_t>(nSeries);
  p.m_strSeriesName = st.m_strProtName[s];
  p.m_nProtStyle = st.m_nProtStyle[s];
  p.m_bBar = st.m_bBar[s];
  p.m_bLine = st.m_bLine[s];
  p.m_nStyleReserved = st.m_nReserved2[s];
  p.m_colFrame = st.m_colFrame[s];
  const bool axisColour = st.m_bAxisColor[s] == 1;
  p.m_colFill = axisColour ? pAxis->m_colMesureLine : st.m_colFill[s];
  p.m_colSub = axisColour ? pAxis->m_colMesureLine : st.m_colSub[s];
  p.m_colLabel = axisColour ? pAxis->m_colMesureLine : st.m_colLabel[s];
  p.m_nLineWidth = st.m_nLineWidth[s];
  p.m_nLabelFontHeight = st.m_nLabelFontHeight[s];
  p.m_nReservedFontHeight = st.m_nReserved4[s];
  p.m_nProtSize = st.m_nProtSize[s];
  p.m_bHyouji = pAxis->m_bHyouji;
}

int CLog::GraphRowY(CGraphREF* pGraphREF, CGraph* pGraph) {
  const double y =
      static_cast<double>(pGraph->m_nGraphOriginY) -
      static_cast<double>(pGraphREF->m_pMesureLineLogBase->m_nLogPitch) * pGraphREF->m_nProtCountInPage;
  return TruncToPage(y, pGraph->m_nGraphOriginY);
}

void CLog::PlaceProt(CGraphProt& p, CGraphREF* pGraphREF, CGraph* pGraph, CGraphProtStyle* pStyle,
                     CGraphMesureLineREF* pAxis, double v, int nSeries, int y) {
  const CRect& plot = pGraph->m_rectGraph;
  p.SetProtValue(v, pAxis->m_dMin, pAxis->m_dMax);
  p.m_rectGraph = plot;
  int x = plot.left;
  if (pAxis->m_dMax != pAxis->m_dMin) {
    const double scale = static_cast<double>(plot.right - plot.left) / (pAxis->m_dMax - pAxis->m_dMin);
    x = TruncToPage(plot.left + (v - pAxis->m_dMin) * scale, plot.left);
  } else {
    // An axis without a range has no place for a value: the point stays at the left edge, in range.
    p.m_nScalleOverFlg = 0;
  }
  SetGraphProtStyle(&p, pStyle, pAxis, nSeries);
  p.m_nPage = pGraphREF->m_nPageLayout;
  p.m_ptProt = CPoint{x, y};
  p.m_ptPrev = pGraphREF->m_ptLastProt[static_cast<std::size_t>(nSeries)];
}

CLog::GraphProtCommon CLog::GetGraphProtCommon() {
  return GraphProtCommon{GetStrGaiyou(), m_dtEventDate.Format("%Y 年 %m月 %d日")};
}

void CLog::SetProtTexts(CGraphProt& p, const GraphProtCommon& common, std::string strValue,
                        std::string strCaption, std::string strLabel, int nLines, int nWidth) {
  p.m_strCaption[0] = common.strGaiyou;
  p.m_strCaption[1] = std::move(strValue);
  p.m_strCaption[2] = std::move(strCaption);
  p.m_strCaption[3] = common.strDate;
  p.m_strLabel = std::move(strLabel);
  p.m_nLabelLines = nLines;
  p.m_nLabelWidth = nWidth;
}

void CLog::RememberProt(const CGraphProt& p, CGraphREF* pGraphREF, int nSeries) {
  if (p.m_bHyouji == 1) pGraphREF->m_ptLastProt[static_cast<std::size_t>(nSeries)] = p.m_ptProt;
}

std::string CLog::MoneyLabelTail() const {
  std::string tail;
  for (std::size_t i = 0; i < 5; ++i) tail += std::as_const(m_aMoneyLineData)[i].m_strHinmei + "\n";
  return tail;
}

CRect CLog::GetRectGraphLogDate() const {
  const CRect& r = m_rectGraphLogDate;
  return CRect{r.left - 1, r.top - 1, r.right + 1, r.bottom + 1};
}

// Plot objects that were never made are hidden: the hit tests ask every entry without making them.
CRect CLog::GetRectGraphProt(int nProt) const {
  const CGraphProt* p = m_pGraphProt.Find(static_cast<std::size_t>(nProt - 1));
  return p && p->m_bHyouji != 0 ? p->m_rectProtSelect : CRect{};
}

CRect CLog::GetRectGraphProtLabel(int nProt) const {
  const CGraphProt* p = m_pGraphProt.Find(static_cast<std::size_t>(nProt - 1));
  return p && p->m_bHyouji != 0 ? p->m_pProt->m_rectLabel : CRect{};
}

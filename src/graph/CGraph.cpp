/*
 * Computes the geometry of a graph page from the settings and owns the twelve axis objects that
 * are drawn on it. SetGraph does the layout in dependent steps: scaled page, plot area, trimming
 * to whole rows, caption column, then the axes. Coordinates below the page's top edge are
 * negative, so a rectangle's top is greater than its bottom. The drawing methods read the results
 * from the members, so the layout has to come first.
 */
#include "graph/CGraph.h"

#include "graph/CGraphREF.h"

namespace {

// The value axes in stacking order, from the plot top upwards.
constexpr int kStackOrder[] = {INT_MESURE_LINE_TYPE_V_NENPI,         INT_MESURE_LINE_TYPE_V_KYUUYU,
                               INT_MESURE_LINE_TYPE_V_ODOMETER,      INT_MESURE_LINE_TYPE_V_SOUKOU,
                               INT_MESURE_LINE_TYPE_V_KINGAKU,       INT_MESURE_LINE_TYPE_V_NENRYOUTANKA,
                               INT_MESURE_LINE_TYPE_V_ALARMODOMETER, INT_MESURE_LINE_TYPE_V_ALARMEVENTDATE,
                               INT_MESURE_LINE_TYPE_V_NENPIENKM,     INT_MESURE_LINE_TYPE_V_SYOYOUJIKAN,
                               INT_MESURE_LINE_TYPE_V_SEIBI};

}  // namespace

// All axes are created here and used elsewhere without a null check, so none of these pointers may
// be left empty.
CGraph::CGraph()
    : m_pMesureLineLogBase(std::make_unique<CMesureLine>()),
      m_pMesureLineSoukou(std::make_unique<CMesureLine>()),
      m_pMesureLineKyuuyu(std::make_unique<CMesureLine>()),
      m_pMesureLineNenpiEnKm(std::make_unique<CMesureLine>()),
      m_pMesureLineSeibi(std::make_unique<CMesureLine>()),
      m_pMesureLineSyoyouJikan(std::make_unique<CMesureLine>()),
      m_pMesureLineAlarmOdometer(std::make_unique<CMesureLine>()),
      m_pMesureLineAlarmEventDate(std::make_unique<CMesureLine>()),
      m_pMesureLineNenpi(std::make_unique<CMesureLine>()),
      m_pMesureLineNenryouTanka(std::make_unique<CMesureLine>()),
      m_pMesureLineKingaku(std::make_unique<CMesureLine>()),
      m_pMesureLineOdometer(std::make_unique<CMesureLine>()) {
  SetDefault();
}

// Resets the page measures only; the axes, the tab rectangles and the options serial keep their
// state.
void CGraph::SetDefault() {
  m_sizePaper = CSize{2100, 2970};
  m_nGraphOriginX = 30;
  m_nGraphOriginY = -50;
  m_rectGraph = m_rectLogText = CRect{};
  m_sizeScroll = CSize{210, 297};
  m_nLogCountPerPage = 0;
}

// The order must match g_nMesureLineTypeOrder entry by entry, since GetMesureLine pairs the two by
// index. The pointers are borrowed; CGraph remains the owner.
std::array<CMesureLine*, INT_MESURE_LINE_COUNT> CGraph::GetMesureLines() const {
  return {m_pMesureLineLogBase.get(),       m_pMesureLineSoukou.get(),         m_pMesureLineKyuuyu.get(),
          m_pMesureLineNenpiEnKm.get(),     m_pMesureLineSeibi.get(),          m_pMesureLineSyoyouJikan.get(),
          m_pMesureLineAlarmOdometer.get(), m_pMesureLineAlarmEventDate.get(), m_pMesureLineNenpi.get(),
          m_pMesureLineNenryouTanka.get(),  m_pMesureLineKingaku.get(),        m_pMesureLineOdometer.get()};
}

// Linear search for the kind's position. An unknown kind gives nullptr, which SetGraph and
// DrawGraph do not test, so the kinds in their order lists must all be known here.
CMesureLine* CGraph::GetMesureLine(int nMesureLineType) const {
  const auto lines = GetMesureLines();
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (g_nMesureLineTypeOrder[i] == nMesureLineType) return lines[i];
  return nullptr;
}

void CGraph::SetGraphTabRect(CGraphREF* pGraphREF) {
  // Each tab is 14 narrower than the pitch, which leaves the gap between neighbours. At scale 7
  // the pitch is 133, so the first tab spans 340 to 459 and the second starts at 473; from scale 8
  // on the pitch stays at 170.
  const int pitch = pGraphREF->m_nBairituYoko > 7 ? 170 : pGraphREF->m_nBairituYoko * 19;
  for (int k = 0; k < INT_GRAPH_TYPE_COUNT; ++k)
    m_rectTab[static_cast<std::size_t>(k)] = CRect{340 + k * pitch, -130, 326 + (k + 1) * pitch, -184};
}

void CGraph::SetGraph(CGraphREF* pGraphREF) {
  SetGraphTabRect(pGraphREF);
  // The division comes before the scaling, in integers: a 2100 x 2970 paper at scale 10 both ways
  // gives 2100 x 2970, and at scale 1 gives 210 x 297.
  m_sizePaper = pGraphREF->m_sizePaper;
  m_sizeScroll =
      CSize{m_sizePaper.cx / 10 * pGraphREF->m_nBairituYoko, m_sizePaper.cy / 10 * pGraphREF->m_nBairituTate};

  m_nGraphOriginX = kMarginLeft;
  m_nGraphOriginY = kMarginTop;
  m_rectGraph =
      CRect{kMarginLeft, kMarginTop, m_sizeScroll.cx - kMarginRight, kMarginBottom - m_sizeScroll.cy};

  // A whole number of rows; a pitch below 1 (a damaged file only) leaves the plot without rows.
  const int pitch = pGraphREF->m_pMesureLineLogBase->m_nLogPitch;
  // With a page height of 2970 the plot runs from -500 to -2670, 2170 high. A pitch of 50 gives 43
  // rows, moves the bottom up to -2650 and leaves 42 logs per page.
  const int rows = pitch > 0 ? (m_rectGraph.top - m_rectGraph.bottom) / pitch : 0;
  m_rectGraph.bottom = m_rectGraph.top - rows * (pitch > 0 ? pitch : 0);
  m_nLogCountPerPage = rows > 0 ? rows - 1 : 0;

  // Uses the trimmed bottom, so the captions end level with the plot.
  m_rectLogText = CRect{m_rectGraph.right + 30, m_rectGraph.top, m_rectGraph.right + 280, m_rectGraph.bottom};

  // The axes come last because they are laid out against m_rectGraph, which is final only after
  // the trimming.
  m_pMesureLineLogBase->SetMesureLineVertical(pGraphREF->m_pMesureLineLogBase.get(), m_rectGraph,
                                              pGraphREF->m_nBairituTate);
  // The same position object is passed along for all the value axes, so the sequence in
  // kStackOrder matters.
  CPoint position;
  for (int kind : kStackOrder)
    GetMesureLine(kind)->SetMesureLineHorizontal(pGraphREF->GetMesureLineREF(kind), m_rectGraph, position);
}

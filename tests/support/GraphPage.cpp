#include "support/GraphPage.h"

#include "document/CTavimorDoc.h"
#include "graph/CGraph.h"
#include "graph/CGraphREF.h"
#include "records/CLog.h"
#include "settings/CSetteiCarData.h"

namespace graphpage {

int LayoutPage(CTavimorDoc& doc, int nPage) {
  CGraphREF& ref = *doc.m_pGraphREFCurrent;
  CGraph& graph = *doc.m_pGraph;
  for (auto& log : doc.m_LogList) log->ClearGraphData();
  ref.m_nProtCountInPage = 0;
  ref.m_nLogCount = 0;
  ref.m_nPageLayout = 1;
  ref.ClearProtSlots();
  // The graph types filter entries as the list tabs of the same number do.
  const WORD tab = doc.m_wTabCurFocus;
  doc.m_wTabCurFocus = static_cast<WORD>(doc.m_nGraphTypeCurrent);
  for (auto& log : doc.m_LogList) {
    log->m_nGraphCurrentPageFlg = log->m_nGraphPage = log->m_nGraphPageIndex = 0;
    ++ref.m_nLogCount;
    if (!doc.DispOrNot(log.get())) continue;
    if (ref.m_nProtCountInPage == graph.m_nLogCountPerPage) {
      ref.m_nProtCountInPage = 0;
      ++ref.m_nPageLayout;
    }
    ++ref.m_nProtCountInPage;
    if (ref.m_nPageLayout == nPage) {
      log->m_nGraphCurrentPageFlg = 1;
      log->m_nGraphPage = nPage;
      log->m_nGraphPageIndex = ref.m_nProtCountInPage;
      log->SetGraphProtData(&ref, &graph, doc.m_pGraphProtStyle.get());
    } else {
      log->ResetGraphProt1(&ref, &graph);
    }
  }
  doc.m_wTabCurFocus = tab;
  return ref.m_nPageLayout;
}

int DrawPage(CTavimorDoc& doc, Painter& dc, int nPage, CLog* pHover) {
  CGraphREF& ref = *doc.m_pGraphREFCurrent;
  CGraph& graph = *doc.m_pGraph;
  const std::string unit = doc.m_pSetteiCarData->m_wKyoriTanni == 1 ? "Mile" : "Km";
  const int pages = LayoutPage(doc, nPage);
  graph.DrawLineV(dc);
  graph.DrawLineH(dc);
  for (int kind : {INT_MESURE_LINE_TYPE_V_SOUKOU, INT_MESURE_LINE_TYPE_V_ODOMETER,
                   INT_MESURE_LINE_TYPE_V_ALARMODOMETER}) {
    graph.GetMesureLine(kind)->m_strTanni = unit;
    ref.GetMesureLineREF(kind)->m_strTanni = unit;
  }
  graph.DrawGraph(dc, &ref, nullptr);
  for (auto& log : doc.m_LogList) {
    if (log->m_nGraphCurrentPageFlg != 1) continue;
    const int shown = ref.m_bProtHyouji == 1 && (ref.m_bLogTextHyouji == 1 || log.get() != pHover) ? 1 : 0;
    log->TextOutGraphLogDate(dc, pHover, &ref, &graph);
    log->TextOutGraphLogOdometer(dc, pHover, &ref, &graph, unit);
    log->TextOutGraphLogGaiyou(dc, pHover, &ref, &graph);
    log->TextOutGraphProtCaption(dc, pHover, &ref, &graph, unit);
    for (int k = CLog::kGraphProtCount; k >= 1; --k) {
      CGraphProt& p = *log->m_pGraphProt[static_cast<std::size_t>(k - 1)];
      if (p.m_bHyouji == 1) p.m_pProt->DrawProt(dc, FALSE, shown);
    }
  }
  graph.TextOutLogo(dc, CGraph::kLogoPosition.x, CGraph::kLogoPosition.y);
  graph.TextOutVersion(dc, CGraph::kTabPosition);
  graph.DrawBand(dc, CGraph::kTabPosition.x, CGraph::kTabPosition.y, graph.m_sizeScroll.cx, graph.m_sizeScroll.cy);
  graph.DrawGraphTab(dc, CGraph::kTabPosition, graph.m_sizeScroll, doc.m_nGraphTypeCurrent);
  return pages;
}

}  // namespace graphpage

/*
 * Splits the entries of the current graph type into pages and paints the page shown. A layout pass
 * walks the log list once, counts rows and pages in the current CGraphREF, and marks and plots the
 * entries of the wanted page; the drawing functions then read those marks and plots, so a layout
 * must come before any drawing. The hover state carries the highlighted label from one paint to
 * the next, so that the next one can wipe it.
 */
#include "document/GraphWindowPage.h"

#include "document/LogTabFilter.h"
#include "graph/CGraph.h"
#include "graph/CGraphMesureLineREF.h"
#include "graph/CGraphREF.h"
#include "graph/CMesureLine.h"
#include "platform/Seams.h"
#include "records/CGraphProt.h"
#include "records/CLog.h"
#include "records/CProt.h"
#include "settings/CSetteiCarData.h"

namespace {
// Handed to LogShownUnder, which shows it when the graph type is outside 0 to 6.
const char kBadGraphType[] = "Bad  code nGraphTypeCurrent :CTavimorScrollView::DispOrNot(CLog* pLog) ";
}  // namespace

namespace {

/// What one pass found besides the page count.
struct PassCounts {
  int nPages = 1;
  // Read together: shown but none on the page means the stored page lies past the end, while
  // neither means the graph type has no entries at all.
  bool bAnyOnPage = false;
  bool bAnyShown = false;
};

// Walks the whole book even after page nPage is filled, because the page count and the reset of
// the other entries depend on every entry.
PassCounts LayoutPass(CTavimorDoc& doc, int nPage, GraphBookLayout* pFound, bool bClearFirst) {
  CGraphREF& ref = *doc.m_pGraphREFCurrent;
  CGraph& graph = *doc.m_pGraph;
  // GraphPageLayout compares this serial with the one it noted at its last plot, so any pass makes
  // it plot its page again.
  ++doc.m_nGraphLayoutSerial;
  ref.m_nProtCountInPage = 0;
  ref.m_nLogCount = 0;
  ref.m_nPageLayout = 1;
  ref.ClearProtSlots();
  if (pFound) {
    *pFound = {};
    pFound->shown.reserve(doc.m_LogList.size());
  }
  PassCounts counts;
  const int type = doc.m_nGraphTypeCurrent;
  for (std::size_t i = 0; i < doc.m_LogList.size(); ++i) {
    CLog* log = doc.m_LogList[i].get();
    // An entry's layout reads its own graph data and the settings' running counters only: cleared here,
    // it is laid out as after a pass clearing every entry.
    if (bClearFirst) log->ClearGraphData();
    // Done before the filter, so an entry the graph type hides loses the page mark an earlier
    // layout gave it.
    log->m_nGraphCurrentPageFlg = log->m_nGraphPage = log->m_nGraphPageIndex = 0;
    ++ref.m_nLogCount;
    const bool shown = LogShownUnder(type, log, kBadGraphType);
    if (shown) {
      counts.bAnyShown = true;
      // The page turns only when a further shown entry arrives, so a full last page is not
      // followed by an empty one: at 10 rows a page, entry 10 is row 10 of page 1 and entry 11 is
      // row 1 of page 2.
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
        counts.bAnyOnPage = true;
      } else {
        log->ResetGraphProt1(&ref, &graph);
      }
    }
    if (!pFound) continue;
    // Hidden entries get this far too: one that still has an object in slot 0 is listed as held,
    // so that GraphPageLayout can release it later.
    if (log->m_nGraphCurrentPageFlg == 1)
      pFound->page.push_back(i);
    else if (log->m_pGraphProt.Find(0))
      pFound->held.push_back(i);
    if (shown) pFound->shown.push_back(i);
  }
  counts.nPages = ref.m_nPageLayout;
  return counts;
}

}  // namespace

// Clears no graph data first and leaves the stored page and page count alone.
int LayoutEntries(CTavimorDoc& doc, int nPage) { return LayoutPass(doc, nPage, nullptr, false).nPages; }

int LayoutGraphPage(CTavimorDoc& doc, GraphBookLayout* pFound) {
  const auto type = static_cast<std::size_t>(doc.m_nGraphTypeCurrent);
  int& current = doc.m_nGraphPageCurrent[type];
  const PassCounts counts = LayoutPass(doc, current, pFound, pFound != nullptr);
  const int pages = doc.m_nGraphPageCount[type] = counts.nPages;
  // With 23 entries shown at 10 a page and a stored page of 5, the first pass counts 3 pages and
  // plots nothing; the page becomes 3 and the second pass plots entries 21 to 23. When nothing is
  // shown, the stored page stays as it is.
  if (counts.bAnyShown && !counts.bAnyOnPage) {
    current = pages;
    // No clearing is needed again, as the first pass plotted no entry; the pass refills pFound
    // from empty.
    LayoutPass(doc, current, pFound, false);
    doc.SetModifiedFlag(TRUE);
  }
  return pages;
}

std::string GraphDistanceUnit(const CTavimorDoc& doc) {
  switch (doc.m_pSetteiCarData->m_wKyoriTanni) {
    case 0: return "Km";
    case 1: return "Mile";
    default: platform::MessageBox("wKyoriTanniが不正です。CTavimorScrollView::OnDraw(CDC* pDC)"); return "";
  }
}

// Finds the page by the marks of the last layout, scanning the whole list; a caller that kept the
// positions can use the other overload.
void DrawGraphBody(CTavimorDoc& doc, Painter& dc, GraphHoverState& hover, const std::string& strUnit) {
  std::vector<std::size_t> page;
  for (std::size_t i = 0; i < doc.m_LogList.size(); ++i)
    if (doc.m_LogList[i]->m_nGraphCurrentPageFlg == 1) page.push_back(i);
  DrawGraphBody(doc, dc, hover, strUnit, page);
}

int DrawGraphEntry(CTavimorDoc& doc, Painter& dc, CLog& log, const GraphHoverState& hover,
                   const std::string& strUnit) {
  CGraphREF& ref = *doc.m_pGraphREFCurrent;
  CGraph& graph = *doc.m_pGraph;
  // With the detail texts switched off, only the entry whose date is under the pointer loses its
  // plots.
  const int shown =
      ref.m_bProtHyouji == 1 && (ref.m_bLogTextHyouji == 1 || &log != hover.m_pLogHoverDate) ? 1 : 0;
  log.TextOutGraphLogDate(dc, hover.m_pLogHoverDate, &ref, &graph);
  log.TextOutGraphLogOdometer(dc, hover.m_pLogHoverDate, &ref, &graph, strUnit);
  log.TextOutGraphLogGaiyou(dc, hover.m_pLogHoverDate, &ref, &graph);
  log.TextOutGraphProtCaption(dc, hover.m_pLogHoverDate, &ref, &graph, strUnit);
  // Runs downwards so that lower-numbered points are painted last, over the higher ones. Point
  // numbers start at 1, slots at 0.
  for (int k = CLog::kGraphProtCount; k >= 1; --k) {
    CGraphProt& p = *log.m_pGraphProt[static_cast<std::size_t>(k - 1)];
    const BOOL selected = &log == hover.m_pLogHoverProt && k == hover.m_nHoverProtNo;
    if (p.m_bHyouji == 1) p.m_pProt->DrawProt(dc, selected, shown);
  }
  return shown;
}

void DrawGraphBody(CTavimorDoc& doc, Painter& dc, GraphHoverState& hover, const std::string& strUnit,
                   const std::vector<std::size_t>& nPageEntries) {
  CGraphREF& ref = *doc.m_pGraphREFCurrent;
  CGraph& graph = *doc.m_pGraph;
  // The hover repaints do not erase: the label highlighted last time is wiped in white first.
  if (hover.m_pProtLabelShown) {
    hover.m_pProtLabelShown->DrawLabel(dc, FALSE, TRUE);
    // Forgotten at once, so a paint with no hovered point leaves nothing for the next one to wipe.
    hover.m_pProtLabelShown = nullptr;
  }
  graph.DrawLineV(dc);
  graph.DrawLineH(dc);
  for (int kind : {INT_MESURE_LINE_TYPE_V_SOUKOU, INT_MESURE_LINE_TYPE_V_ODOMETER,
                   INT_MESURE_LINE_TYPE_V_ALARMODOMETER}) {
    graph.GetMesureLine(kind)->m_strTanni = strUnit;
    ref.GetMesureLineREF(kind)->m_strTanni = strUnit;
  }
  graph.DrawGraph(dc, &ref, hover.m_pMesureLineSelect);
  int shown = 1;
  for (std::size_t i : nPageEntries) shown = DrawGraphEntry(doc, dc, *doc.m_LogList[i], hover, strUnit);
  // The number is checked because it less one indexes the slots. The label comes after all rows,
  // so no plot covers it.
  if (hover.m_pLogHoverProt && hover.m_nHoverProtNo >= 1 && hover.m_nHoverProtNo <= CLog::kGraphProtCount) {
    CProt* label =
        hover.m_pLogHoverProt->m_pGraphProt[static_cast<std::size_t>(hover.m_nHoverProtNo - 1)]->m_pProt;
    label->DrawLabel(dc, TRUE, shown);
    hover.m_pProtLabelShown = label;
  }
  graph.TextOutLogo(dc, CGraph::kLogoPosition.x, CGraph::kLogoPosition.y);
  graph.TextOutVersion(dc, CGraph::kTabPosition);
  graph.DrawBand(dc, CGraph::kTabPosition.x, CGraph::kTabPosition.y, graph.m_sizeScroll.cx,
                 graph.m_sizeScroll.cy);
  graph.DrawGraphTab(dc, CGraph::kTabPosition, graph.m_sizeScroll, doc.m_nGraphTypeCurrent);
}

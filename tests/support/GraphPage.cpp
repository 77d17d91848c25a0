/*
 * Lays out and draws one graph page; drawing goes through the layout, which first clears each
 * entry's graph data so that an earlier page's does not linger.
 */
#include "support/GraphPage.h"

#include "document/CTavimorDoc.h"
#include "document/GraphWindowPage.h"
#include "records/CLog.h"

namespace graphpage {

int LayoutPage(CTavimorDoc& doc, int nPage) {
  for (auto& log : doc.m_LogList) log->ClearGraphData();
  return LayoutEntries(doc, nPage);
}

int DrawPage(CTavimorDoc& doc, Painter& dc, int nPage, CLog* pHover) {
  const int pages = LayoutPage(doc, nPage);
  GraphHoverState hover;
  hover.m_pLogHoverDate = pHover;
  DrawGraphBody(doc, dc, hover, GraphDistanceUnit(doc));
  return pages;
}

}  // namespace graphpage

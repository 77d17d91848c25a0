#include "document/GraphPageLayout.h"

#include <algorithm>
#include <span>
#include <utility>

#include "document/CTavimorDoc.h"
#include "document/GraphWindowPage.h"
#include "document/LogTabFilter.h"
#include "graph/CGraph.h"
#include "graph/CGraphREF.h"
#include "records/CGraphProt.h"
#include "records/CLog.h"

GraphPageLayout::Key GraphPageLayout::KeyOf(const CTavimorDoc& doc) {
  const auto type = static_cast<std::size_t>(doc.m_nGraphTypeCurrent);
  const CGraphREF& ref = *doc.m_pGraphREFCurrent;
  return Key{doc.m_nGraphTypeCurrent,
             doc.m_nGraphPageCurrent[type],
             doc.m_pGraph->m_nLogCountPerPage,
             doc.m_LogList.size(),
             &ref,
             ref.m_nBairituYoko,
             ref.m_nBairituTate,
             doc.m_pGraph->m_nOptionsSerial,
             doc.Revision()};
}

int GraphPageLayout::LayoutAll(CTavimorDoc& doc) {
  GraphBookLayout found;
  const int pages = LayoutGraphPage(doc, &found);
  m_entries = std::move(found.page);
  m_held = std::move(found.held);
  m_shown = std::move(found.shown);
  const CGraphREF& ref = *doc.m_pGraphREFCurrent;
  m_nProtCountInPage = ref.m_nProtCountInPage;
  m_nLogCount = ref.m_nLogCount;
  m_nPageLayout = ref.m_nPageLayout;
  m_key = KeyOf(doc);
  m_bValid = true;
  return pages;
}

GraphPageLayout::Plotted GraphPageLayout::PlottedNow(const CTavimorDoc& doc) {
  return Plotted{doc.Revision(), doc.m_nGraphLayoutSerial};
}

bool GraphPageLayout::TurnPage(CTavimorDoc& doc, const CProt* pLabelShown) {
  const Key key = KeyOf(doc);
  const int rows = key.nRowsPerPage;
  const int pages = doc.m_nGraphPageCount[static_cast<std::size_t>(key.nGraphType)];
  if (rows <= 0 || key.nPage < 1 || key.nPage > pages || m_shown.empty()) return false;
  const std::size_t first = static_cast<std::size_t>(key.nPage - 1) * static_cast<std::size_t>(rows);
  const std::size_t last = std::min(m_shown.size(), first + static_cast<std::size_t>(rows));
  const auto turnedTo = std::span(m_shown).subspan(std::min(first, last), last - std::min(first, last));
  ReleaseLeft(doc, pLabelShown, turnedTo);
  ++doc.m_nGraphLayoutSerial;
  // What the whole layout does to an entry off the page, for each entry of the page left.
  CGraphREF& ref = *doc.m_pGraphREFCurrent;
  ref.m_nPageLayout = m_key.nPage;
  int row = 0;
  for (std::size_t i : m_entries) {
    CLog& log = *doc.m_LogList[i];
    log.ClearGraphData();
    log.m_nGraphCurrentPageFlg = log.m_nGraphPage = log.m_nGraphPageIndex = 0;
    ref.m_nProtCountInPage = ++row;
    log.ResetGraphProt1(&ref, doc.m_pGraph.get());
    m_held.push_back(i);
  }
  m_entries.assign(m_shown.begin() + static_cast<std::ptrdiff_t>(first),
                   m_shown.begin() + static_cast<std::ptrdiff_t>(last));
  m_key = key;
  return true;
}

int GraphPageLayout::Layout(CTavimorDoc& doc, const CProt* pLabelShown) {
  if (m_bValid && !(KeyOf(doc) == m_key)) {
    Key turned = KeyOf(doc);
    turned.nPage = m_key.nPage;
    // Only the page changed: the old and the new page's entries, not the whole book.
    if (!(turned == m_key) || !TurnPage(doc, pLabelShown)) return LayoutAll(doc);
  }
  if (!m_bValid) return LayoutAll(doc);
  if (m_plotted != PlottedNow(doc)) PlotPage(doc);
  return CurrentGraphPageCount(doc);
}

void GraphPageLayout::ReleaseLeft(CTavimorDoc& doc, const CProt* pLabelShown,
                                  std::span<const std::size_t> turnedTo) {
  std::erase_if(m_held, [&](std::size_t i) {
    CLog& log = *doc.m_LogList[i];
    if (log.m_nGraphCurrentPageFlg == 1) return true;  // on the page again: plotted, not held
    // Plotted again by this turn (a turn back): giving its objects back would only make them anew, and
    // the pointer's state still names them.
    if (std::binary_search(turnedTo.begin(), turnedTo.end(), i)) return true;
    // The label the last paint highlighted is wiped through its pointer by the next paint.
    if (pLabelShown)
      for (std::size_t k = 0; k < GraphProtSlots::kCount; ++k)
        if (const CGraphProt* p = log.m_pGraphProt.Find(k); p && p->m_pProt == pLabelShown) return false;
    return log.ReleaseGraphProt();
  });
}

void GraphPageLayout::PlotPage(CTavimorDoc& doc) {
  // The entries off the page keep what the whole layout gave them; the page's entries are cleared and
  // plotted again in order, each with the row counter the whole layout gave it.
  CGraphREF& ref = *doc.m_pGraphREFCurrent;
  const int page = m_key.nPage;
  ref.ClearProtSlots();
  ref.m_nPageLayout = page;
  int row = 0;
  for (std::size_t i : m_entries) {
    CLog& log = *doc.m_LogList[i];
    log.m_pGraphProt.MarkUsed();  // plotted again below: a turn away and back passed two page starts
    log.ClearGraphData();
    ref.m_nProtCountInPage = ++row;
    log.m_nGraphCurrentPageFlg = 1;
    log.m_nGraphPage = page;
    log.m_nGraphPageIndex = row;
    log.SetGraphProtData(&ref, doc.m_pGraph.get(), doc.m_pGraphProtStyle.get());
  }
  ref.m_nProtCountInPage = m_nProtCountInPage;
  ref.m_nLogCount = m_nLogCount;
  ref.m_nPageLayout = m_nPageLayout;
  ++doc.m_nGraphLayoutSerial;
  m_plotted = PlottedNow(doc);
}

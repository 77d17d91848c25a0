#include "document/GraphPageLayout.h"

#include "document/CTavimorDoc.h"
#include "document/GraphWindowPage.h"
#include "graph/CGraph.h"
#include "graph/CGraphREF.h"
#include "records/CLog.h"

GraphPageLayout::Key GraphPageLayout::KeyOf(const CTavimorDoc& doc) {
  const auto type = static_cast<std::size_t>(doc.m_nGraphTypeCurrent);
  return Key{doc.m_nGraphTypeCurrent, doc.m_nGraphPageCurrent[type], doc.m_pGraph->m_nLogCountPerPage,
             doc.m_LogList.size(), doc.m_pGraphREFCurrent};
}

int GraphPageLayout::LayoutAll(CTavimorDoc& doc) {
  for (auto& log : doc.m_LogList) log->ClearGraphData();
  const int pages = LayoutGraphPage(doc);
  m_entries.clear();
  for (std::size_t i = 0; i < doc.m_LogList.size(); ++i)
    if (doc.m_LogList[i]->m_nGraphCurrentPageFlg == 1) m_entries.push_back(i);
  const CGraphREF& ref = *doc.m_pGraphREFCurrent;
  m_nProtCountInPage = ref.m_nProtCountInPage;
  m_nLogCount = ref.m_nLogCount;
  m_nPageLayout = ref.m_nPageLayout;
  m_key = KeyOf(doc);
  m_bValid = true;
  return pages;
}

int GraphPageLayout::Layout(CTavimorDoc& doc) {
  if (!m_bValid || !(KeyOf(doc) == m_key)) return LayoutAll(doc);
  // The entries off the page keep what the whole layout gave them; the page's entries are cleared and
  // plotted again in order, each with the row counter the whole layout gave it.
  CGraphREF& ref = *doc.m_pGraphREFCurrent;
  const int page = m_key.nPage;
  ref.ClearProtSlots();
  ref.m_nPageLayout = page;
  int row = 0;
  for (std::size_t i : m_entries) {
    CLog& log = *doc.m_LogList[i];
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
  return doc.m_nGraphPageCount[static_cast<std::size_t>(doc.m_nGraphTypeCurrent)];
}

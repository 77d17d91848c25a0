/*
 * Holds a list of event records and answers title lookups from a hash set derived from it.
 * FindTitle and AddTitle both pass through SyncIndex, which refills the set when the remembered
 * count differs from the list's size.
 */
#include "settings/CSetteiEventFile2ForOnlyEventTitle.h"

namespace {
const SetteiStoreTexts kEvent2Texts{"CSetteiEventFile2ForOnlyEventTitle", "CTavimorDoc::RegRead()",
                                    "CTavimorDoc::RegRead()", "okiniiriEvent", /*folderTextNoBreak=*/true};
}

CSetteiEventFile2ForOnlyEventTitle::CSetteiEventFile2ForOnlyEventTitle()
    : CSetteiFileBase(kEvent2Texts, "MyEvent2.dat") {
  // Every recalculation writes it anew from the entries' titles.
  m_bRebuildable = true;
}

void CSetteiEventFile2ForOnlyEventTitle::Serialize(CArchive& ar) {
  SerializeRecordList(ar, m_SetteiEventDataList, [](CArchive& a, CSetteiEventData& r) {
    settei::Xfer(a, r.m_iOdometer);
    settei::Xfer(a, r.m_strEventTitle);
    settei::Xfer(a, r.m_dtEventDate);
  });
  // The cast gives the largest size_t, a count no list reaches, so a loaded list as long as the
  // old one is still indexed anew.
  if (ar.IsLoading()) m_indexedCount = static_cast<std::size_t>(-1);  // a new list: index it again
}

void CSetteiEventFile2ForOnlyEventTitle::SyncIndex() const {
  // The size is the only sign of change: 5 titles indexed against 7 records starts a rebuild.
  if (m_indexedCount == m_SetteiEventDataList.size()) return;
  m_titles.clear();
  for (const auto& ev : m_SetteiEventDataList) m_titles.insert(ev->m_strEventTitle);
  m_indexedCount = m_SetteiEventDataList.size();
}

bool CSetteiEventFile2ForOnlyEventTitle::FindTitle(const std::string& strTitle) const {
  SyncIndex();
  return m_titles.count(strTitle) != 0;
}

void CSetteiEventFile2ForOnlyEventTitle::AddTitle(const std::string& strTitle) {
  if (FindTitle(strTitle)) return;
  auto ev = std::make_unique<CSetteiEventData>();
  ev->m_strEventTitle = strTitle;
  m_SetteiEventDataList.push_back(std::move(ev));
  m_titles.insert(strTitle);
  // FindTitle has just synced the set, so moving the count along spares the next lookup a full
  // rebuild.
  m_indexedCount = m_SetteiEventDataList.size();
}

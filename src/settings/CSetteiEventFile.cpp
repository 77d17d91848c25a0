#include "settings/CSetteiEventFile.h"

namespace {
const SetteiStoreTexts kEventTexts{"CSetteiEventFile", "CTavimorDoc::RegRead()", "CTavimorDoc::RegRead()",
                                   "okiniiriEvent"};
// Events dated on or before the framework's day 0 are never the latest.
const COleDateTime kDayZero(0.0);
}  // namespace

CSetteiEventFile::CSetteiEventFile() : CSetteiFileBase(kEventTexts, "MyEvent.dat") {}

void CSetteiEventFile::Serialize(CArchive& ar) {
  SerializeRecordList(ar, m_SetteiEventDataList, [](CArchive& a, CSetteiEventData& r) {
    settei::Xfer(a, r.m_iOdometer);
    settei::Xfer(a, r.m_strEventTitle);
    settei::Xfer(a, r.m_dtEventDate);
  });
  if (ar.IsLoading()) m_indexedCount = static_cast<std::size_t>(-1);  // a new list: index it again
}

CSetteiEventData* CSetteiEventFile::FindByDate(const COleDateTime& dt) {
  for (auto it = m_SetteiEventDataList.rbegin(); it != m_SetteiEventDataList.rend(); ++it)
    if ((*it)->m_dtEventDate == dt) return it->get();
  return nullptr;
}

const CSetteiEventData* CSetteiEventFile::GetLatestEvent() const {
  const CSetteiEventData* latest = &m_blankEvent;
  COleDateTime latestDate = kDayZero;
  for (auto it = m_SetteiEventDataList.rbegin(); it != m_SetteiEventDataList.rend(); ++it) {
    if ((*it)->m_dtEventDate > latestDate) {
      latest = it->get();
      latestDate = (*it)->m_dtEventDate;
    }
  }
  return latest;
}

CSetteiEventData* CSetteiEventFile::GetLatestBefore(const COleDateTime& dt) {
  CSetteiEventData* found = nullptr;
  COleDateTime latestDate = kDayZero;
  for (auto it = m_SetteiEventDataList.rbegin(); it != m_SetteiEventDataList.rend(); ++it) {
    const COleDateTime& d = (*it)->m_dtEventDate;
    if (d < dt && d > latestDate) {
      found = it->get();
      latestDate = d;
    }
  }
  return found;
}

CSetteiEventData* CSetteiEventFile::FindOutOfOrderEvent(const COleDateTime& dt, int iOdometer) {
  for (auto it = m_SetteiEventDataList.rbegin(); it != m_SetteiEventDataList.rend(); ++it) {
    const CSetteiEventData& ev = **it;
    if ((ev.m_dtEventDate > dt && ev.m_iOdometer < iOdometer) || (ev.m_dtEventDate < dt && ev.m_iOdometer > iOdometer))
      return it->get();
  }
  return nullptr;
}

std::string CSetteiEventFile::Key(const std::string& strTitle, const COleDateTime& dt, int iOdometer) {
  // A date that is not valid gives -1 for each part, so two such dates match.
  return std::to_string(iOdometer) + '/' + std::to_string(dt.GetYear()) + '/' + std::to_string(dt.GetMonth()) +
         '/' + std::to_string(dt.GetDay()) + '/' + strTitle;
}

void CSetteiEventFile::SyncIndex() const {
  if (m_indexedCount == m_SetteiEventDataList.size()) return;
  m_index.clear();
  for (const auto& ev : m_SetteiEventDataList) m_index.insert(Key(ev->m_strEventTitle, ev->m_dtEventDate, ev->m_iOdometer));
  m_indexedCount = m_SetteiEventDataList.size();
}

bool CSetteiEventFile::Exists(const std::string& strTitle, const COleDateTime& dt, int iOdometer) const {
  SyncIndex();
  return m_index.count(Key(strTitle, dt, iOdometer)) != 0;
}

void CSetteiEventFile::AddIfMissing(const std::string& strTitle, const COleDateTime& dt, int iOdometer) {
  if (Exists(strTitle, dt, iOdometer)) return;
  auto ev = std::make_unique<CSetteiEventData>();
  ev->m_strEventTitle = strTitle;
  ev->m_dtEventDate = dt;
  ev->m_iOdometer = iOdometer;
  m_SetteiEventDataList.push_back(std::move(ev));
  m_index.insert(Key(strTitle, dt, iOdometer));
  m_indexedCount = m_SetteiEventDataList.size();
}

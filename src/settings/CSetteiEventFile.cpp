/*
 * Keeps a list of events and, beside it, a hash index in which entry n stands for list position n.
 * Exists and AddIfMissing first call SyncIndex, then look up by reading, title and calendar day
 * through KeyHash and FindKey. The date searches do not use the index and walk the list from its
 * tail.
 */
#include "settings/CSetteiEventFile.h"

#include <functional>

namespace {
const SetteiStoreTexts kEventTexts{"CSetteiEventFile", "CTavimorDoc::RegRead()", "CTavimorDoc::RegRead()",
                                   "okiniiriEvent"};
// Events dated on or before the framework's day 0 are never the latest.
const COleDateTime kDayZero(0.0);
}  // namespace

CSetteiEventFile::CSetteiEventFile() : CSetteiFileBase(kEventTexts, "MyEvent.dat") {
  // Rebuilt from the entries before every editor: never worth a wait for the disk, since the next editor
  // writes it anew.
  m_bRebuildable = true;
}

void CSetteiEventFile::Serialize(CArchive& ar) {
  SerializeRecordList(ar, m_SetteiEventDataList, [](CArchive& a, CSetteiEventData& r) {
    settei::Xfer(a, r.m_iOdometer);
    settei::Xfer(a, r.m_strEventTitle);
    settei::Xfer(a, r.m_dtEventDate);
  });
  // SyncIndex compares sizes only, and a loaded list may be as long as the one before. This value
  // matches no real size and so forces a rebuild.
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
    // The strict comparison keeps the first event met on a tie, which is the one nearest the tail.
    // Starting from kDayZero leaves out empty and earlier dates.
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
    // With 1000 on May 10, an event of May 12 reading 900 is out of order, and so is one of May 8
    // reading 1100. Equal dates or equal readings never count.
    if ((ev.m_dtEventDate > dt && ev.m_iOdometer < iOdometer) ||
        (ev.m_dtEventDate < dt && ev.m_iOdometer > iOdometer))
      return it->get();
  }
  return nullptr;
}

std::size_t CSetteiEventFile::KeyHash(const std::string& strTitle, const COleDateTime::DateParts& day,
                                      int iOdometer) {
  // A few mixed integers rather than a composed text: a rebuild hashes one key per entry.
  std::size_t h = std::hash<std::string>{}(strTitle);
  // Multiplying after each part makes the order matter, so March 4 and April 3 hash differently.
  for (int part : {iOdometer, day.year, day.month, day.day})
    h = (h ^ static_cast<std::size_t>(static_cast<unsigned>(part))) * 0x100000001b3ULL;
  return h;
}

std::size_t CSetteiEventFile::FindKey(const std::string& strTitle, const COleDateTime::DateParts& day,
                                      int iOdometer, std::size_t hash) const {
  // A date that is not valid gives -1 for each part, so two such dates match.
  return m_index.Find(hash, [&](std::size_t pos) {
    // Different keys can share a hash, so the fields themselves are compared. The time of day is
    // ignored: 09:00 and 17:00 on one day are the same event.
    const CSetteiEventData& ev = *m_SetteiEventDataList[pos];
    if (ev.m_iOdometer != iOdometer || ev.m_strEventTitle != strTitle) return false;
    const COleDateTime::DateParts evDay = ev.m_dtEventDate.GetDateParts();
    return evDay.year == day.year && evDay.month == day.month && evDay.day == day.day;
  });
}

void CSetteiEventFile::SyncIndex() const {
  // Equal sizes count as up to date, so code that edits a listed event's title, date or reading in
  // place must also reset m_indexedCount.
  if (m_indexedCount == m_SetteiEventDataList.size()) return;
  m_index.Clear();
  m_index.Reserve(m_SetteiEventDataList.size());
  for (const auto& ev : m_SetteiEventDataList)
    m_index.Append(KeyHash(ev->m_strEventTitle, ev->m_dtEventDate.GetDateParts(), ev->m_iOdometer));
  m_indexedCount = m_SetteiEventDataList.size();
}

bool CSetteiEventFile::Exists(const std::string& strTitle, const COleDateTime& dt, int iOdometer) const {
  SyncIndex();
  const COleDateTime::DateParts day = dt.GetDateParts();
  return FindKey(strTitle, day, iOdometer, KeyHash(strTitle, day, iOdometer)) != EventPositionIndex::npos;
}

void CSetteiEventFile::AddIfMissing(const std::string& strTitle, const COleDateTime& dt, int iOdometer) {
  // Copies the title and hands it to the overload that takes it over.
  AddIfMissing(std::string(strTitle), dt, iOdometer);
}

void CSetteiEventFile::AddIfMissing(std::string&& strTitle, const COleDateTime& dt, int iOdometer) {
  SyncIndex();
  const COleDateTime::DateParts day = dt.GetDateParts();
  // Hashed before the title is moved away, and used again for the index entry below.
  const std::size_t hash = KeyHash(strTitle, day, iOdometer);
  if (FindKey(strTitle, day, iOdometer, hash) != EventPositionIndex::npos) return;
  auto ev = std::make_unique<CSetteiEventData>();
  // Moved only once the event is known to be new, so a duplicate leaves the caller's title intact.
  ev->m_strEventTitle = std::move(strTitle);
  ev->m_dtEventDate = dt;
  ev->m_iOdometer = iOdometer;
  m_SetteiEventDataList.push_back(std::move(ev));
  // Goes with the push_back above: the new hash gets the same position as the new event, and
  // updating the count spares the next call a rebuild.
  m_index.Append(hash);
  m_indexedCount = m_SetteiEventDataList.size();
}

void CSetteiEventFile::Reserve(std::size_t nEvents) {
  // Brings the index up to date first, so that the next AddIfMissing does not clear and refill it.
  SyncIndex();
  m_SetteiEventDataList.reserve(nEvents);
  m_index.Reserve(nEvents);
}

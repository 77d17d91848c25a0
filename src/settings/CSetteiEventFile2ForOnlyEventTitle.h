#pragma once
// The event-title history, "MyEvent2.dat": each title once. Not loaded by the constructor.
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "settings/CSetteiEventData.h"
#include "settings/SetteiFileBase.h"

class CSetteiEventFile2ForOnlyEventTitle : public CSetteiFileBase {
 public:
  CSetteiEventFile2ForOnlyEventTitle();
  /// The same layout as "MyEvent.dat".
  void Serialize(CArchive& ar) override;

  /// Whether an event of the list has this title, byte for byte.
  bool FindTitle(const std::string& strTitle) const;
  /// Appends an event holding only this title unless FindTitle finds it; not saved.
  void AddTitle(const std::string& strTitle);

  std::vector<std::unique_ptr<CSetteiEventData>> m_SetteiEventDataList;

 private:
  void SyncIndex() const;
  // Titles of the list, so that rebuilding from many entries stays linear; rebuilt whenever the list
  // size no longer matches.
  mutable std::unordered_set<std::string> m_titles;
  mutable std::size_t m_indexedCount = 0;
};

#pragma once
// The dated events of the last document saved, "MyEvent.dat". Not loaded by the constructor.
#include <memory>
#include <string>
#include <vector>

#include "settings/CSetteiEventData.h"
#include "settings/CSetteiEventFileIndex.h"
#include "settings/SetteiFileBase.h"

class CSetteiEventFile : public CSetteiFileBase {
 public:
  CSetteiEventFile();
  /// WORD 1, the count, then per event the reading, the title and the date.
  void Serialize(CArchive& ar) override;

  /// From the tail, the first event dated exactly dt; null when none.
  CSetteiEventData* FindByDate(const COleDateTime& dt);
  /// The event with the latest date after 1899-12-30 (the one nearest the tail on a tie), else a blank
  /// event that belongs to the store and is not in the list.
  const CSetteiEventData* GetLatestEvent() const;
  /// The latest event dated before dt and after 1899-12-30 (the one nearest the tail on a tie); null
  /// when none.
  CSetteiEventData* GetLatestBefore(const COleDateTime& dt);
  /// From the tail, the first event dated later with a smaller reading or earlier with a larger one.
  CSetteiEventData* FindOutOfOrderEvent(const COleDateTime& dt, int iOdometer);
  /// Whether an event has this reading, this title and this calendar day.
  bool Exists(const std::string& strTitle, const COleDateTime& dt, int iOdometer) const;
  /// Appends the event unless Exists finds it; not saved.
  void AddIfMissing(const std::string& strTitle, const COleDateTime& dt, int iOdometer);
  /// The same, taking the title over.
  void AddIfMissing(std::string&& strTitle, const COleDateTime& dt, int iOdometer);
  /// Room for this many events, so that a rebuild does not grow the list and its index step by step.
  void Reserve(std::size_t nEvents);

  std::vector<std::unique_ptr<CSetteiEventData>> m_SetteiEventDataList;

 private:
  /// The hash of what Exists compares: the reading, the calendar day and the title.
  static std::size_t KeyHash(const std::string& strTitle, const COleDateTime::DateParts& day, int iOdometer);
  /// The position of an event with this reading, day and title; EventPositionIndex::npos when none.
  std::size_t FindKey(const std::string& strTitle, const COleDateTime::DateParts& day, int iOdometer,
                      std::size_t hash) const;
  void SyncIndex() const;

  CSetteiEventData m_blankEvent;
  // The positions of the listed events by KeyHash, so that rebuilding from many entries stays linear
  // without a copy of each title; rebuilt whenever the list size no longer matches.
  mutable EventPositionIndex m_index;
  mutable std::size_t m_indexedCount = 0;
};

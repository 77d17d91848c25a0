#pragma once
// Most-recently-used keeping of a favourites list: new, changed and chosen records go to the head and
// the store is saved after each change. A store derives from SetteiMruList<Store, Record> and offers
// RecordList() (its list member) and SaveSetteiFile().
#include <memory>
#include <vector>

#include "platform/DateTime.h"
#include "platform/Seams.h"
#include "settings/SetteiFileBase.h"

template <class Store, class T>
class SetteiMruList {
 public:
  /// A new record at the head: both dates now (and two random tags where the record has them); saves.
  T* AddNew(std::unique_ptr<T> rec) {
    const COleDateTime now = COleDateTime::GetCurrentTime();
    rec->m_dtKoushinNichiji = now;
    rec->m_dtTourokuNichiji = now;
    if constexpr (requires { rec->m_wRandomNo1; }) {
      // Seeded from the clock once, so that records made within the same second still differ.
      static const bool seeded =
          (platform::SeedRandom(static_cast<unsigned>(platform::NowEpochSeconds())), true);
      (void)seeded;
      rec->m_wRandomNo1 = static_cast<WORD>(platform::Random());
      rec->m_wRandomNo2 = static_cast<WORD>(platform::Random());
    }
    T* raw = settei::InsertHead(Self().RecordList(), std::move(rec));
    Self().SaveSetteiFile();
    return raw;
  }
  /// After an edit: update time now, to the head, save.
  void Changed(T* rec) {
    rec->m_dtKoushinNichiji = COleDateTime::GetCurrentTime();
    Choose(rec);
  }
  /// A record chosen with OK: to the head, save.
  void Choose(T* rec) {
    if (settei::MoveToFront(Self().RecordList(), rec)) Self().SaveSetteiFile();
  }
  /// Deletes the record and saves.
  void Delete(T* rec) {
    if (settei::Remove(Self().RecordList(), rec)) Self().SaveSetteiFile();
  }

 private:
  Store& Self() { return static_cast<Store&>(*this); }
};

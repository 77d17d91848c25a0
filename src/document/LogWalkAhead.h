#pragma once
// Walks over the entries that read ahead as they go. Each entry is a heap object of a few kilobytes,
// so a walk over thousands of them waits on memory for every entry in turn; asking for the memory of an
// entry some places ahead lets those waits overlap. Only a hint: nothing is read or changed.
//
//   for (CLog& log : logwalk::Forward(logs)) ...                  // oldest entry first
//   for (CLog& log : logwalk::Backward(logs)) ...                 // newest entry first
//   for (CLog& log : logwalk::Forward<logwalk::ReadLines>(logs))  // also the texts and money lines
//   for (auto [pos, log] : logwalk::ForwardAt(logs)) ...          // with the entry's place in the list
//
// Each step asks for the common members of the entry kAhead places on, and gives the entry kAhead / 2
// places on (whose common members were asked for before) to the walk's reader of further members.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "records/CKyuuyu.h"
#include "records/CLog.h"
#include "records/CSoukou.h"
#include "records/CTeikiOil.h"
#include "records/CTeikiSolid.h"

namespace logwalk {

// Every helper is inlined into its walk: a prefetch has no effect the compiler can see, so a helper
// left as a call of its own would be dropped as doing nothing.

inline constexpr std::size_t kAhead = 16;

/// The class pointer, the title, date, kind, numbering and money-line members of one entry.
[[gnu::always_inline]] inline void ReadEntry(const CLog& log) {
  __builtin_prefetch(&log);
  __builtin_prefetch(&log.m_strEventTitle);
  __builtin_prefetch(&log.m_nMoneyLineCount);
}

/// ReadEntry for entry i + kAhead, when there is one.
[[gnu::always_inline]] inline void ReadAhead(const std::vector<std::unique_ptr<CLog>>& logs, std::size_t i) {
  if (i + kAhead < logs.size()) ReadEntry(*logs[i + kAhead]);
}

/// ReadEntry for entry i - kAhead, when there is one.
[[gnu::always_inline]] inline void ReadBehind(const std::vector<std::unique_ptr<CLog>>& logs, std::size_t i) {
  if (i >= kAhead) ReadEntry(*logs[i - kAhead]);
}

/// The entry as a T: at once when it is exactly of class T, else through dynamic_cast (a derived class
/// or another class). The same answer as dynamic_cast, without its search in the common case.
template <class T, class Log>
inline T* EntryAs(Log& log) {
  if (typeid(log) == typeid(T)) return static_cast<T*>(&log);
  return dynamic_cast<T*>(&log);
}

/// Every cache line from one member of an object to another.
[[gnu::always_inline]] inline void ReadSpan(const void* first, const void* last) {
  const char* p = static_cast<const char*>(first);
  const char* end = static_cast<const char*>(last);
  for (; p < end; p += 64) __builtin_prefetch(p);
  __builtin_prefetch(end);
}

/// The members first to last of an entry of exactly class T (another class is left alone); the
/// entry's class pointer should have been asked for (ReadAhead) some steps before.
template <class T, class A, class B>
[[gnu::always_inline]] inline void ReadMembers(const CLog& log, A T::*first, B T::*last) {
  if (typeid(log) != typeid(T)) return;
  const T& t = static_cast<const T&>(log);
  ReadSpan(&(t.*first), &(t.*last));
}

/// The members the fuel-economy passes use, of a refuelling entry.
[[gnu::always_inline]] inline void ReadRefuelMembers(const CLog& log) {
  ReadMembers(log, &CKyuuyu::m_nMantan, &CKyuuyu::m_fEngineOilRyouZenkaiMantan);
}

/// The members the driving passes use, of a driving entry.
[[gnu::always_inline]] inline void ReadDriveMembers(const CLog& log) {
  ReadMembers(log, &CSoukou::m_nSoukouSpan, &CSoukou::m_dNenryouTankaKonkaiHeikinSoukou);
}

/// The members the fuel-economy and driving passes use, of a refuelling or a driving entry.
[[gnu::always_inline]] inline void ReadFuelMembers(const CLog& log) {
  ReadRefuelMembers(log);
  ReadDriveMembers(log);
}

/// The title text and the first money lines (category and amounts) of an entry whose members
/// ReadEntry asked for some steps before.
[[gnu::always_inline]] inline void ReadLines(const CLog& log) {
  __builtin_prefetch(log.m_strEventTitle.data());
  const int nLines = log.m_nMoneyLineCount < 4 ? log.m_nMoneyLineCount : 4;
  for (int k = 0; k < nLines; ++k) {
    const CMoneyLineData& line = log.GetMoneyLine(k);
    ReadSpan(&line, &line.m_strSyumoku + 1);
  }
}

/// The whole object of an entry whose first line ReadEntry asked for some steps before. Its size is
/// told by its kind, a member at hand, rather than by its class, whose test would read further; an
/// entry of an older class may be a little larger than its kind's, and is read as far as that.
[[gnu::always_inline]] inline void ReadWhole(const CLog& log) {
  std::size_t size = sizeof(CTeikiSolid);
  switch (log.GetLogElementType()) {
    case 0: size = sizeof(CSoukou); break;
    case 1: size = sizeof(CKyuuyu); break;
    case 2: size = sizeof(CTeikiOil); break;
    default: break;
  }
  const char* p = reinterpret_cast<const char*>(&log);
  ReadSpan(p, p + size - 1);
}

/// A walk's reader of no members beyond the common ones.
[[gnu::always_inline]] inline void ReadNoMore(const CLog&) {}

/// One step of a walk that tells the place: the entry and its position in the list.
struct At {
  std::size_t pos;
  CLog& log;
};

/// The entries of a list one by one, oldest first (kForward) or newest first, reading ahead as it goes;
/// kReadNear reads the further members of the entry kAhead / 2 places on. The list keeps its size
/// during the walk.
template <bool kForward, auto kReadNear, bool kTellPos>
class Walk {
 public:
  using Logs = std::vector<std::unique_ptr<CLog>>;

  class Iterator {
   public:
    Iterator(const Logs& logs, std::size_t next) : m_logs(&logs), m_next(next) {}

    // The reading ahead is done here, once per step, just before the entry is used.
    [[gnu::always_inline]] std::conditional_t<kTellPos, At, CLog&> operator*() const {
      const Logs& logs = *m_logs;
      const std::size_t pos = kForward ? m_next : m_next - 1;
      if constexpr (kForward) {
        ReadAhead(logs, pos);
        if (pos + kAhead / 2 < logs.size()) kReadNear(*logs[pos + kAhead / 2]);
      } else {
        ReadBehind(logs, pos);
        if (pos >= kAhead / 2) kReadNear(*logs[pos - kAhead / 2]);
      }
      if constexpr (kTellPos)
        return At{pos, *logs[pos]};
      else
        return *logs[pos];
    }
    Iterator& operator++() {
      if constexpr (kForward)
        ++m_next;
      else
        --m_next;
      return *this;
    }
    bool operator!=(const Iterator& other) const { return m_next != other.m_next; }

   private:
    const Logs* m_logs;
    std::size_t m_next;  // forward: the position of the entry; backward: one past it
  };

  explicit Walk(const Logs& logs) : m_logs(logs) {}
  Iterator begin() const { return Iterator(m_logs, kForward ? 0 : m_logs.size()); }
  Iterator end() const { return Iterator(m_logs, kForward ? m_logs.size() : 0); }

 private:
  const Logs& m_logs;
};

/// The entries oldest first.
template <auto kReadNear = ReadNoMore>
Walk<true, kReadNear, false> Forward(const std::vector<std::unique_ptr<CLog>>& logs) {
  return Walk<true, kReadNear, false>(logs);
}

/// The entries newest first.
template <auto kReadNear = ReadNoMore>
Walk<false, kReadNear, false> Backward(const std::vector<std::unique_ptr<CLog>>& logs) {
  return Walk<false, kReadNear, false>(logs);
}

/// The entries oldest first, each with its position.
template <auto kReadNear = ReadNoMore>
Walk<true, kReadNear, true> ForwardAt(const std::vector<std::unique_ptr<CLog>>& logs) {
  return Walk<true, kReadNear, true>(logs);
}

/// Frees every entry, first to last. Freeing waits on memory as any walk does: each destructor reads
/// every text member of its entry, and the allocator the blocks' neighbours.
inline void FreeAll(std::vector<std::unique_ptr<CLog>>& logs) {
  for (const At at : ForwardAt<ReadWhole>(logs)) logs[at.pos].reset();
  logs.clear();
}

}  // namespace logwalk

#pragma once
// Reading ahead in a walk over the entries. Each entry is a heap object of a few kilobytes, so a walk
// over thousands of them waits on memory for every entry in turn; asking for the memory of an entry
// some places ahead lets those waits overlap. Only a hint: nothing is read or changed.
//
//   for (std::size_t i = 0; i < logs.size(); ++i) {
//     logwalk::ReadAhead(logs, i);        // the common members of entry i + kAhead
//     logwalk::ReadLinesAhead(logs, i);   // the title text and money lines of entry i + kAhead / 2
//     ... use *logs[i] ...
//   }
// A walk from the newest entry back calls ReadBehind(logs, i) instead.
#include <cstddef>
#include <memory>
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

/// The members the fuel-economy and driving passes use, of a refuelling or a driving entry.
[[gnu::always_inline]] inline void ReadFuelMembers(const CLog& log) {
  ReadMembers(log, &CKyuuyu::m_nMantan, &CKyuuyu::m_fEngineOilRyouZenkaiMantan);
  ReadMembers(log, &CSoukou::m_nSoukouSpan, &CSoukou::m_dNenryouTankaKonkaiHeikinSoukou);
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

/// ReadLines for entry i + kAhead / 2, when there is one.
[[gnu::always_inline]] inline void ReadLinesAhead(const std::vector<std::unique_ptr<CLog>>& logs, std::size_t i) {
  if (i + kAhead / 2 < logs.size()) ReadLines(*logs[i + kAhead / 2]);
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

/// Frees every entry, first to last. Freeing waits on memory as any walk does: each destructor reads
/// every text member of its entry, and the allocator the blocks' neighbours.
inline void FreeAll(std::vector<std::unique_ptr<CLog>>& logs) {
  for (std::size_t i = 0; i < logs.size(); ++i) {
    ReadAhead(logs, i);
    if (i + kAhead / 2 < logs.size()) ReadWhole(*logs[i + kAhead / 2]);
    logs[i].reset();
  }
  logs.clear();
}

}  // namespace logwalk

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
#include <vector>

#include "records/CLog.h"

namespace logwalk {

inline constexpr std::size_t kAhead = 16;

/// The class pointer, the title, date, kind, numbering and money-line members of one entry.
inline void ReadEntry(const CLog& log) {
  __builtin_prefetch(&log);
  __builtin_prefetch(&log.m_strEventTitle);
  __builtin_prefetch(&log.m_nMoneyLineCount);
}

/// ReadEntry for entry i + kAhead, when there is one.
inline void ReadAhead(const std::vector<std::unique_ptr<CLog>>& logs, std::size_t i) {
  if (i + kAhead < logs.size()) ReadEntry(*logs[i + kAhead]);
}

/// ReadEntry for entry i - kAhead, when there is one.
inline void ReadBehind(const std::vector<std::unique_ptr<CLog>>& logs, std::size_t i) {
  if (i >= kAhead) ReadEntry(*logs[i - kAhead]);
}

/// The title text and the first money line of entry i + kAhead / 2 (whose members ReadAhead asked for).
inline void ReadLinesAhead(const std::vector<std::unique_ptr<CLog>>& logs, std::size_t i) {
  constexpr std::size_t kHalf = kAhead / 2;
  if (i + kHalf >= logs.size()) return;
  const CLog& log = *logs[i + kHalf];
  __builtin_prefetch(log.m_strEventTitle.data());
  if (log.m_nMoneyLineCount <= 0) return;
  const CMoneyLineData& line = log.GetMoneyLine(0);
  __builtin_prefetch(&line);
  __builtin_prefetch(&line.m_nGoukeiKingakuKeihiKomi);
}

}  // namespace logwalk

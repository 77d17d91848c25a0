#pragma once
// Field transfer in the archive's direction, shared by the totals records (one field list serves both
// storing and loading, so the two directions cannot drift apart).
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/Archive.h"
#include "platform/ArchiveXfer.h"
#include "platform/DateTime.h"

namespace syuukei {

using archive::Xfer;

/// A field of a row that is only ever written (a row written straight from what it is made of).
template <class T>
void Xfer(CArchive& ar, const T& value) {
  ar << value;
}

/// A text already in the archive's code page, written as it is: a text that many rows repeat is
/// converted once.
struct CodePageText {
  std::string_view bytes;
};
inline void Xfer(CArchive& ar, CodePageText text) { ar.WriteCodePageString(text.bytes); }

/// A span: int32 status, then the double of days; on loading a status or value no program writes is a
/// damaged archive, like a date's.
inline void Xfer(CArchive& ar, COleDateTimeSpan& span) {
  if (ar.IsStoring()) {
    ar << static_cast<std::int32_t>(span.m_status) << span.m_span;
    return;
  }
  std::int32_t status = 0;
  double days = 0.0;
  ar >> status;
  if (status < COleDateTimeSpan::valid || status > COleDateTimeSpan::null)
    throw ArchiveException("bad span status");
  ar >> days;
  if (!std::isfinite(days)) throw ArchiveException("bad span value");
  span.m_span = days;
  span.m_status = static_cast<COleDateTimeSpan::DateTimeSpanStatus>(status);
}

template <class T, std::size_t N>
void Xfer(CArchive& ar, std::array<T, N>& values) {
  for (T& v : values) Xfer(ar, v);
}

/// The rows of a collection's list, or none when they are read past (opening rebuilds them).
template <class T>
std::vector<std::unique_ptr<T>> ReadRows(CArchive& ar, bool bRows) {
  if (bRows) return ar.ReadObjectList<T>();
  ar.SkipObjectList<T>();
  return {};
}

/// The version word of a record: written as 1, read and ignored.
inline void XferVersion(CArchive& ar) {
  WORD version = 1;
  Xfer(ar, version);
}

}  // namespace syuukei

#pragma once
// A date span in an archive: int32 status, then the double of days, as the framework writes it.
#include <cstdint>

#include "platform/Archive.h"
#include "platform/DateTime.h"

inline void WriteDateTimeSpan(CArchive& ar, const COleDateTimeSpan& span) {
  ar << static_cast<std::int32_t>(span.m_status) << span.m_span;
}

inline void ReadDateTimeSpan(CArchive& ar, COleDateTimeSpan& span) {
  std::int32_t status = 0;
  ar >> status >> span.m_span;
  span.m_status = static_cast<COleDateTimeSpan::DateTimeSpanStatus>(status);
}

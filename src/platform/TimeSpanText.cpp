#include "platform/TimeSpanText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string SyoyouJikanText(const COleDateTimeSpan& span) {
  if (span.GetStatus() != COleDateTimeSpan::valid) return span.Format("%H時間%M分");
  if (span.GetTotalDays() == 0.0) return {};
  // Whole hours, not the hours within a day: a total of 27 hours reads 27時間, not 03時間.
  const long long seconds = std::llround(span.GetTotalSeconds());
  const long long minutes = std::llabs(seconds) / 60;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s%02lld時間%02lld分", seconds < 0 ? "-" : "", minutes / 60, minutes % 60);
  return buf;
}

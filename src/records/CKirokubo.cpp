#include "records/CKirokubo.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/ArchiveXfer.h"

TAV_IMPLEMENT_SERIAL(CKirokubo, 1)

namespace {

// Half a second in days, added away from zero before hours and minutes are cut.
constexpr double kHalfSecond = 0.5 / 86400.0;
constexpr double kMaxSpanDays = 3615897.0;

/// Truncation toward zero into an int64; values no file can hold (NaN, beyond int64) become 0 or
/// the nearest end rather than undefined behaviour.
std::int64_t TruncToInt64(double v) {
  if (std::isnan(v)) return 0;
  constexpr double kLimit = 9.0e18;
  if (v >= kLimit) return static_cast<std::int64_t>(kLimit);
  if (v <= -kLimit) return -static_cast<std::int64_t>(kLimit);
  return static_cast<std::int64_t>(v);
}

int ToInt32(std::int64_t v) {
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

}  // namespace

CKirokubo::SpanParts CKirokubo::SplitSyoyouJikan(const COleDateTimeSpan& span) {
  const double s = span.GetTotalDays();
  const double rounded = s + (s >= 0.0 ? kHalfSecond : -kHalfSecond);
  // Days are cut without rounding, hours and minutes after it: a hair under a day gives 0, 0, 0.
  SpanParts parts;
  parts.days = ToInt32(TruncToInt64(s));
  parts.hours = ToInt32(TruncToInt64(rounded * 24.0) % 24);
  parts.minutes = ToInt32(TruncToInt64(rounded * 1440.0) % 60);
  return parts;
}

COleDateTimeSpan CKirokubo::JoinSyoyouJikan(const SpanParts& parts) {
  COleDateTimeSpan span(static_cast<double>(parts.days) + static_cast<double>(parts.hours) / 24.0 +
                        static_cast<double>(parts.minutes) / (24.0 * 60.0));
  if (span.GetTotalDays() < -kMaxSpanDays || span.GetTotalDays() > kMaxSpanDays) {
    span.SetStatus(COleDateTimeSpan::invalid);
  }
  return span;
}

void CKirokubo::Serialize(CArchive& ar) {
  CLog::Serialize(ar);
  // The time required travels as its days, hours and minutes.
  SpanParts parts = ar.IsStoring() ? SplitSyoyouJikan(m_spanSyoyouJikan) : SpanParts{};
  archive::XferFields(ar, [this, &parts](auto x) {
    x(m_strShopJuusyo, m_strShopTel, m_strShopFax, m_strShopBrand, m_nShopSelf, m_strShopYuubinBangou,
      m_strShopURL, m_strShopMail, m_strShopSyubetu, m_strShopBikou, m_strShopName, m_dtShopTourokuNichiji,
      m_strOdometer, m_wLogSyubetu, m_iShopYobi, m_nOdometer, parts.days, parts.hours, parts.minutes,
      m_wKyoriTanni);
  });
  if (!ar.IsStoring()) m_spanSyoyouJikan = JoinSyoyouJikan(parts);
}

#include "platform/DateTime.h"

#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <optional>

#include "platform/Seams.h"

namespace {

using namespace std::chrono;

constexpr double kSecondsPerDay = 86400.0;
constexpr sys_days kOleEpoch{year{1899} / December / 30};
// 100-01-01 00:00:00 and 9999-12-31 23:59:59 in seconds from 1899-12-30.
constexpr long long kFirstSecond = -657434LL * 86400;
constexpr long long kLastSecond = 2958466LL * 86400 - 1;

constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The encoded value as a monotonic day count: -1.25 (1899-12-29 06:00) becomes -0.75.
double ToTimeline(double dt) {
  if (dt >= 0) return dt;
  double whole = std::ceil(dt);
  return whole - (dt - whole);
}

// The inverse: a negative day count back to "whole days back, fraction forward".
double FromTimeline(double t) {
  if (t >= 0) return t;
  double whole = std::floor(t);
  return whole + (whole - t);
}

// std::round as the comparisons need it. On the baseline x86-64 target std::round is a library call,
// and every date comparison makes two; this gives the same value inline for every finite value with a
// fraction (|x| < 2^52) and defers to the library beyond.
double RoundHalfAwayFromZero(double x) {
  if (!(std::fabs(x) < 4503599627370496.0)) return std::round(x);
  const double whole = static_cast<double>(static_cast<long long>(x));  // toward zero, exact here
  const double fraction = x - whole;                                    // exact as well
  if (fraction >= 0.5) return whole + 1.0;
  if (fraction <= -0.5) return whole - 1.0;
  return whole == 0.0 ? std::copysign(0.0, x) : whole;
}

// Milliseconds on the timeline (as a double, so NaN and huge values stay harmless), the key compared
// so that values differing only by rounding noise of their encoding are one moment.
double CompareKey(double dt) { return RoundHalfAwayFromZero(ToTimeline(dt) * kSecondsPerDay * 1000.0); }

struct Parts {
  long long dayCount;  ///< days from 1899-12-30
  int year, month, day, hour, minute, second;
};

// The date in seconds on the timeline plus one half, whose floor is the date to the nearest second.
double HalfSecondsAhead(const COleDateTime& date) {
  return ToTimeline(date.GetValue()) * kSecondsPerDay + 0.5;
}

// Whether the floor of v lies in 100-01-01 .. 9999-12-31. The bounds are whole numbers, so testing v
// itself tests its floor (NaN fails).
bool InSecondRange(double v) {
  return v >= static_cast<double>(kFirstSecond) && v < static_cast<double>(kLastSecond) + 1.0;
}

// Whether Split gives parts, without working them out.
bool Splits(const COleDateTime& date) {
  return date.GetStatus() == COleDateTime::valid && InSecondRange(HalfSecondsAhead(date));
}

// The parts of a valid date in range, rounded to the nearest second on the timeline. The weekday and
// the day of the year are left to the few callers that ask (DayOfWeek, DayOfYear): the year, month and
// day getters are called in the inner loops of the totals.
std::optional<Parts> Split(const COleDateTime& date) {
  if (date.GetStatus() != COleDateTime::valid) return std::nullopt;
  const double v = HalfSecondsAhead(date);
  if (!InSecondRange(v)) return std::nullopt;
  // floor(v), inline rather than by a library call.
  long long secs = static_cast<long long>(v);  // toward zero
  if (static_cast<double>(secs) > v) --secs;
  long long dayCount = secs / 86400;
  long long secOfDay = secs % 86400;
  if (secOfDay < 0) {
    secOfDay += 86400;
    --dayCount;
  }
  year_month_day ymd{kOleEpoch + days{dayCount}};
  Parts p{};
  p.dayCount = dayCount;
  p.year = static_cast<int>(ymd.year());
  p.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  p.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  p.hour = static_cast<int>(secOfDay / 3600);
  p.minute = static_cast<int>(secOfDay / 60 % 60);
  p.second = static_cast<int>(secOfDay % 60);
  return p;
}

// The splits of the last few dates asked about on this thread. Callers ask for the year, month and day
// of one date in a row, and the period tests of the totals ask about the same period bounds for every
// entry; a split is a pure function of the value, so a memo of it can never go stale.
class SplitMemo {
 public:
  std::optional<Parts> Get(const COleDateTime& date) {
    const auto bits = std::bit_cast<std::uint64_t>(date.GetValue());
    Slot& slot = m_slots[(bits ^ (bits >> 32) ^ (bits >> 17)) % kSlots];
    if (!slot.filled || slot.bits != bits) {
      slot.parts = Split(date);
      slot.bits = bits;
      slot.filled = true;
    }
    return slot.parts;
  }

 private:
  static constexpr std::size_t kSlots = 8;
  struct Slot {
    bool filled = false;
    std::uint64_t bits = 0;
    std::optional<Parts> parts;
  };
  std::array<Slot, kSlots> m_slots{};
};

/// Split of a date through this thread's memo; only valid dates are remembered (the others split to
/// nothing at once).
std::optional<Parts> SplitRemembered(const COleDateTime& date) {
  if (date.GetStatus() != COleDateTime::valid) return std::nullopt;
  thread_local SplitMemo memo;
  return memo.Get(date);
}

/// 1 = Sunday .. 7 = Saturday.
int DayOfWeek(const Parts& p) {
  return static_cast<int>(weekday{kOleEpoch + days{p.dayCount}}.c_encoding()) + 1;
}

/// 1 = January 1st.
int DayOfYear(const Parts& p) {
  const sys_days newYear{year{p.year} / January / 1};
  return static_cast<int>((kOleEpoch + days{p.dayCount} - newYear).count()) + 1;
}

void AppendNumber(std::string& out, long long value, int width, bool noPadding) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (value < 0) out += '-';
  if (!noPadding && static_cast<int>(digits.size()) < width)
    out.append(static_cast<std::size_t>(width) - digits.size(), '0');
  out += digits;
}

// The span formatter shared by both span types, on a signed count of whole seconds.
std::string FormatSeconds(long long total, std::string_view format) {
  std::string out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c != '%') {
      out += c;
      continue;
    }
    if (++i == format.size()) break;
    switch (format[i]) {
      case '%': out += '%'; break;
      case 'D': AppendNumber(out, total / 86400, 1, false); break;
      case 'H': AppendNumber(out, total / 3600 % 24, 2, false); break;
      case 'M': AppendNumber(out, total / 60 % 60, 2, false); break;
      case 'S': AppendNumber(out, total % 60, 2, false); break;
      default: break;
    }
  }
  return out;
}

}  // namespace

// ---- COleDateTime ----

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second) {
  SetDateTime(year, month, day, hour, minute, second);
}

COleDateTime COleDateTime::GetCurrentTime() { return platform::Now(); }

int COleDateTime::SetDateTime(int y, int mo, int d, int h, int mi, int s) {
  bool inRange = y >= 100 && y <= 9999 && mo >= 1 && mo <= 12 && d >= 1 && d <= 31 && h >= 0 && h <= 23 &&
                 mi >= 0 && mi <= 59 && s >= 0 && s <= 59;
  year_month_day ymd = year{inRange ? y : 2000} / (inRange ? mo : 1) / (inRange ? d : 1);
  if (!inRange || !ymd.ok()) {
    m_status = invalid;
    return invalid;
  }
  double dayCount = static_cast<double>((sys_days{ymd} - kOleEpoch).count());
  double fraction = (h * 3600 + mi * 60 + s) / kSecondsPerDay;
  m_dt = dayCount >= 0 ? dayCount + fraction : dayCount - fraction;
  m_status = valid;
  return valid;
}

int COleDateTime::GetYear() const {
  const auto p = SplitRemembered(*this);
  return p ? p->year : -1;
}
int COleDateTime::GetMonth() const {
  const auto p = SplitRemembered(*this);
  return p ? p->month : -1;
}
int COleDateTime::GetDay() const {
  const auto p = SplitRemembered(*this);
  return p ? p->day : -1;
}
int COleDateTime::GetHour() const {
  const auto p = SplitRemembered(*this);
  return p ? p->hour : -1;
}
int COleDateTime::GetMinute() const {
  const auto p = SplitRemembered(*this);
  return p ? p->minute : -1;
}
int COleDateTime::GetSecond() const {
  const auto p = SplitRemembered(*this);
  return p ? p->second : -1;
}
int COleDateTime::GetDayOfWeek() const {
  const auto p = SplitRemembered(*this);
  return p ? DayOfWeek(*p) : -1;
}
int COleDateTime::GetDayOfYear() const {
  const auto p = SplitRemembered(*this);
  return p ? DayOfYear(*p) : -1;
}

COleDateTime::DateParts COleDateTime::GetDateParts() const {
  const auto p = SplitRemembered(*this);
  return p ? DateParts{p->year, p->month, p->day} : DateParts{};
}

std::string COleDateTime::Format(std::string_view format) const {
  if (m_status == null) return {};
  auto p = Split(*this);
  if (!p) return "Invalid DateTime";
  std::string out;
  out.reserve(format.size() + 16);
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c != '%' || i + 1 == format.size()) {
      out += c;
      continue;
    }
    std::size_t code = i + 1;
    bool noPadding = format[code] == '#' && code + 1 < format.size();
    if (noPadding) ++code;
    switch (format[code]) {
      case 'Y': AppendNumber(out, p->year, 4, noPadding); break;
      case 'y': AppendNumber(out, p->year % 100, 2, noPadding); break;
      case 'm': AppendNumber(out, p->month, 2, noPadding); break;
      case 'd': AppendNumber(out, p->day, 2, noPadding); break;
      case 'H': AppendNumber(out, p->hour, 2, noPadding); break;
      case 'M': AppendNumber(out, p->minute, 2, noPadding); break;
      case 'S': AppendNumber(out, p->second, 2, noPadding); break;
      case 'j': AppendNumber(out, DayOfYear(*p), 3, noPadding); break;
      case 'a': out += kWeekdays[DayOfWeek(*p) - 1]; break;
      case 'b': out += kMonths[p->month - 1]; break;
      case 'p': out += p->hour < 12 ? "AM" : "PM"; break;
      case '%': out += '%'; break;
      default: out.append(format.substr(i, code + 1 - i)); break;
    }
    i = code;
  }
  return out;
}

bool COleDateTime::operator==(const COleDateTime& o) const {
  if (m_status != o.m_status) return false;
  if (m_status == null) return true;
  return m_status == valid && CompareKey(m_dt) == CompareKey(o.m_dt);
}

bool COleDateTime::operator<(const COleDateTime& o) const {
  return m_status == valid && o.m_status == valid && CompareKey(m_dt) < CompareKey(o.m_dt);
}

bool COleDateTime::operator<=(const COleDateTime& o) const {
  return m_status == valid && o.m_status == valid && CompareKey(m_dt) <= CompareKey(o.m_dt);
}

COleDateTime COleDateTime::operator+(const COleDateTimeSpan& span) const {
  COleDateTime result;
  if (m_status == null || span.GetStatus() == COleDateTimeSpan::null) {
    result.m_status = null;
  } else if (m_status == invalid || span.GetStatus() == COleDateTimeSpan::invalid) {
    result.m_status = invalid;
  } else {
    result.m_dt = FromTimeline(ToTimeline(m_dt) + span.GetTotalDays());
    if (!Splits(result)) result.m_status = invalid;
  }
  return result;
}

COleDateTime COleDateTime::operator-(const COleDateTimeSpan& span) const {
  COleDateTimeSpan negated = -span;
  negated.SetStatus(span.GetStatus());
  return *this + negated;
}

COleDateTime& COleDateTime::operator+=(const COleDateTimeSpan& span) { return *this = *this + span; }
COleDateTime& COleDateTime::operator-=(const COleDateTimeSpan& span) { return *this = *this - span; }

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& o) const {
  COleDateTimeSpan result;
  if (m_status == null || o.m_status == null)
    result.SetStatus(COleDateTimeSpan::null);
  else if (m_status == invalid || o.m_status == invalid)
    result.SetStatus(COleDateTimeSpan::invalid);
  else
    result.m_span = ToTimeline(m_dt) - ToTimeline(o.m_dt);
  return result;
}

// ---- COleDateTimeSpan ----

namespace {
// The span in whole seconds, rounded half away from zero; 0 for a span too large to count.
long long SpanSeconds(double span) {
  double s = std::round(span * kSecondsPerDay);
  return std::fabs(s) < 9.0e15 ? static_cast<long long>(s) : 0;
}
}  // namespace

COleDateTimeSpan::COleDateTimeSpan(long days, int hours, int minutes, int seconds) {
  SetDateTimeSpan(days, hours, minutes, seconds);
}

void COleDateTimeSpan::SetDateTimeSpan(long days, int hours, int minutes, int seconds) {
  m_span = static_cast<double>(days) + hours / 24.0 + minutes / (24.0 * 60.0) + seconds / kSecondsPerDay;
  m_status = valid;
}

long COleDateTimeSpan::GetDays() const { return static_cast<long>(SpanSeconds(m_span) / 86400); }
int COleDateTimeSpan::GetHours() const { return static_cast<int>(SpanSeconds(m_span) / 3600 % 24); }
int COleDateTimeSpan::GetMinutes() const { return static_cast<int>(SpanSeconds(m_span) / 60 % 60); }
int COleDateTimeSpan::GetSeconds() const { return static_cast<int>(SpanSeconds(m_span) % 60); }

std::string COleDateTimeSpan::Format(std::string_view format) const {
  if (m_status == null) return {};
  if (m_status == invalid) return "Invalid DateTimeSpan";
  return FormatSeconds(SpanSeconds(m_span), format);
}

std::string CTimeSpan::Format(std::string_view format) const { return FormatSeconds(m_seconds, format); }

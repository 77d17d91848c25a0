#pragma once
// The record book's date (an OLE day number with a status) and its spans.
#include <cstdint>
#include <string>
#include <string_view>

class COleDateTimeSpan;

/// Days since 1899-12-30 with the time of day as the fraction. Before that day the whole part counts
/// days back while the fraction is still the time of day (-1.25 is 1899-12-29 06:00).
class COleDateTime {
 public:
  enum DateTimeStatus : std::int32_t { valid = 0, invalid = 1, null = 2 };

  /// 0.0 (1899-12-30 00:00), valid.
  COleDateTime() = default;
  explicit COleDateTime(double oleDate, DateTimeStatus status = valid) : m_dt(oleDate), m_status(status) {}
  /// From parts; out of range (year 100..9999, real calendar day, 0..23:59:59) gives status invalid.
  COleDateTime(int year, int month, int day, int hour, int minute, int second);

  /// The current local time, through the clock seam.
  static COleDateTime GetCurrentTime();
  /// 100-01-01 00:00:00, the "no date" of reset records.
  static COleDateTime EmptyDate() { return COleDateTime(-657434.0); }

  /// Set from parts; returns 0 on success, 1 (status invalid) when out of range.
  int SetDateTime(int year, int month, int day, int hour, int minute, int second);
  int SetDate(int year, int month, int day) { return SetDateTime(year, month, day, 0, 0, 0); }
  int SetTime(int hour, int minute, int second) { return SetDateTime(1899, 12, 30, hour, minute, second); }

  DateTimeStatus GetStatus() const { return m_status; }
  void SetStatus(DateTimeStatus s) { m_status = s; }
  double GetValue() const { return m_dt; }

  // Parts (rounded to the nearest second first, as the framework does); -1 when not valid.
  int GetYear() const;
  int GetMonth() const;
  int GetDay() const;
  int GetHour() const;
  int GetMinute() const;
  int GetSecond() const;
  int GetDayOfWeek() const;  ///< 1 = Sunday .. 7 = Saturday
  int GetDayOfYear() const;  ///< 1 = January 1st

  /// The calendar day of the date.
  struct DateParts {
    int year = -1, month = -1, day = -1;
  };
  /// GetYear, GetMonth and GetDay from one split of the date (all -1 when not valid).
  DateParts GetDateParts() const;

  /// strftime-style: %Y %m %d %H %M %S %a (fixed English weekday "Sun".."Sat"), %y %b %j %p %%, and
  /// "#" after "%" drops leading zeros ("%#m" gives 3); other characters are copied. An invalid date
  /// (or one outside 100-01-01..9999-12-31) gives "Invalid DateTime", a null one an empty text.
  std::string Format(std::string_view format) const;

  // Comparison on the timeline to the millisecond (not on the raw double, whose negative encoding is
  // not monotonic). == holds for two valid dates at the same moment or two null dates; <, >, <=, >=
  // are false unless both dates are valid.
  bool operator==(const COleDateTime& o) const;
  bool operator!=(const COleDateTime& o) const { return !(*this == o); }
  bool operator<(const COleDateTime& o) const;
  bool operator>(const COleDateTime& o) const { return o < *this; }
  bool operator<=(const COleDateTime& o) const;
  bool operator>=(const COleDateTime& o) const { return o <= *this; }

  COleDateTime operator+(const COleDateTimeSpan& span) const;
  COleDateTime operator-(const COleDateTimeSpan& span) const;
  COleDateTime& operator+=(const COleDateTimeSpan& span);
  COleDateTime& operator-=(const COleDateTimeSpan& span);
  COleDateTimeSpan operator-(const COleDateTime& o) const;

  double m_dt = 0.0;
  DateTimeStatus m_status = valid;
};

/// A span in days (double), with a status like the date's.
class COleDateTimeSpan {
 public:
  enum DateTimeSpanStatus : std::int32_t { valid = 0, invalid = 1, null = 2 };

  COleDateTimeSpan() = default;
  explicit COleDateTimeSpan(double days) : m_span(days) {}
  COleDateTimeSpan(long days, int hours, int minutes, int seconds);

  void SetDateTimeSpan(long days, int hours, int minutes, int seconds);
  DateTimeSpanStatus GetStatus() const { return m_status; }
  void SetStatus(DateTimeSpanStatus s) { m_status = s; }

  double GetTotalDays() const { return m_span; }
  double GetTotalHours() const { return m_span * 24.0; }
  double GetTotalMinutes() const { return m_span * 24.0 * 60.0; }
  double GetTotalSeconds() const { return m_span * 24.0 * 60.0 * 60.0; }
  // Whole parts of the span rounded to the nearest second (negative spans give negative parts).
  long GetDays() const;
  int GetHours() const;
  int GetMinutes() const;
  int GetSeconds() const;

  /// %D days, %H hours within the day, %M minutes, %S seconds (two digits each), %%; other characters
  /// are copied, unknown codes dropped. A null span gives an empty text, an invalid one
  /// "Invalid DateTimeSpan".
  std::string Format(std::string_view format) const;

  COleDateTimeSpan operator+(const COleDateTimeSpan& o) const { return COleDateTimeSpan(m_span + o.m_span); }
  COleDateTimeSpan operator-(const COleDateTimeSpan& o) const { return COleDateTimeSpan(m_span - o.m_span); }
  COleDateTimeSpan operator-() const { return COleDateTimeSpan(-m_span); }
  bool operator==(const COleDateTimeSpan& o) const { return m_span == o.m_span; }
  bool operator<(const COleDateTimeSpan& o) const { return m_span < o.m_span; }
  bool operator>(const COleDateTimeSpan& o) const { return m_span > o.m_span; }
  bool operator<=(const COleDateTimeSpan& o) const { return m_span <= o.m_span; }
  bool operator>=(const COleDateTimeSpan& o) const { return m_span >= o.m_span; }

  double m_span = 0.0;
  DateTimeSpanStatus m_status = valid;
};

/// Whole seconds (the framework's CTimeSpan), int64 in memory.
class CTimeSpan {
 public:
  CTimeSpan() = default;
  explicit CTimeSpan(std::int64_t seconds) : m_seconds(seconds) {}
  CTimeSpan(long days, int hours, int minutes, int seconds)
      : m_seconds(((static_cast<std::int64_t>(days) * 24 + hours) * 60 + minutes) * 60 + seconds) {}
  std::int64_t GetTotalSeconds() const { return m_seconds; }
  std::int64_t GetTotalMinutes() const { return m_seconds / 60; }
  std::int64_t GetTotalHours() const { return m_seconds / 3600; }
  std::int64_t GetDays() const { return m_seconds / 86400; }
  int GetHours() const { return static_cast<int>((m_seconds / 3600) % 24); }
  int GetMinutes() const { return static_cast<int>((m_seconds / 60) % 60); }
  int GetSeconds() const { return static_cast<int>(m_seconds % 60); }
  CTimeSpan operator+(const CTimeSpan& o) const { return CTimeSpan(m_seconds + o.m_seconds); }
  CTimeSpan operator-(const CTimeSpan& o) const { return CTimeSpan(m_seconds - o.m_seconds); }
  CTimeSpan& operator+=(const CTimeSpan& o) {
    m_seconds += o.m_seconds;
    return *this;
  }
  bool operator==(const CTimeSpan& o) const = default;
  /// The same codes as COleDateTimeSpan::Format.
  std::string Format(std::string_view format) const;

  std::int64_t m_seconds = 0;
};

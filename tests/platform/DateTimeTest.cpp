/*
 * Pins down dates stored as a double: the whole part counts days from 1899-12-30 and the fraction,
 * taken without its sign, is the time of day. Tables of worked values go from value to parts and
 * from parts to value, and later tests cover comparison, arithmetic, spans and text. Before the
 * epoch the raw doubles do not run in time order, so many cases sit on both sides of it. A status
 * travels with each value, and a date that is not valid or lies out of range answers -1 for its
 * parts.
 */
#include "platform/DateTime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "support/TestEnv.h"

namespace {

struct Moment {
  int year, month, day, hour, minute, second;
};

// EXPECT rather than ASSERT, so one wrong part does not hide the others; the callers that loop add
// a trace naming the case.
void ExpectParts(const COleDateTime& d, const Moment& m) {
  EXPECT_EQ(d.GetYear(), m.year);
  EXPECT_EQ(d.GetMonth(), m.month);
  EXPECT_EQ(d.GetDay(), m.day);
  EXPECT_EQ(d.GetHour(), m.hour);
  EXPECT_EQ(d.GetMinute(), m.minute);
  EXPECT_EQ(d.GetSecond(), m.second);
}

// ---- the encoding: value -> parts ----

struct ValueCase {
  double value;
  Moment parts;
};

TEST(DateTime, EncodedValuesGiveTheirParts) {
  // -1.25 is day -1 (1899-12-29) plus 0.25 of a day, so 06:00, and -1.75 is 18:00 of that same
  // day. Rounding can carry into the next day, which for negative values means a whole part nearer
  // zero: -1 - 86399.6 / 86400 is the end of 12-29 and becomes 12-30 00:00, although the raw
  // number lies next to -2.
  const ValueCase cases[] = {
      {-1.25, {1899, 12, 29, 6, 0, 0}},
      {-1.75, {1899, 12, 29, 18, 0, 0}},
      {-0.5, {1899, 12, 30, 12, 0, 0}},  // the whole part -0 is 1899-12-30 itself
      {0.0, {1899, 12, 30, 0, 0, 0}},
      {-657434.0, {100, 1, 1, 0, 0, 0}},
      {2958465.99999, {9999, 12, 31, 23, 59, 59}},
      {-36522.75, {1800, 1, 1, 18, 0, 0}},
      {2.0, {1900, 1, 1, 0, 0, 0}},
      {60.0, {1900, 2, 28, 0, 0, 0}},
      {61.0, {1900, 3, 1, 0, 0, 0}},  // no 29 February 1900
      {36526.5, {2000, 1, 1, 12, 0, 0}},
      // Rounded to the nearest second before the parts are taken, on both sides of 1899-12-30.
      {45021.0 + 86399.6 / 86400.0, {2023, 4, 6, 0, 0, 0}},
      {45021.0 + 86399.4 / 86400.0, {2023, 4, 5, 23, 59, 59}},
      {-1.0 - 86399.6 / 86400.0, {1899, 12, 30, 0, 0, 0}},
      {-2.0 - 0.4 / 86400.0, {1899, 12, 28, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "value " << c.value);
    ExpectParts(COleDateTime(c.value), c.parts);
  }
}

TEST(DateTime, ValuesOutsideTheRangeHaveNoParts) {
  // The limit applies after rounding. 2958465.999999 is 86399.9 seconds into 9999-12-31 and is
  // carried into the year 10000, so it has no parts, while 2958465.99999 (86399.1 seconds) in the
  // table above still has them.
  for (double value : {2958466.0, 2958465.999999, -657435.0, -657434.5 - 1.0}) {
    SCOPED_TRACE(value);
    COleDateTime d(value);
    EXPECT_EQ(d.GetYear(), -1);
    EXPECT_EQ(d.GetDayOfWeek(), -1);
    EXPECT_EQ(d.Format("%Y"), "Invalid DateTime");
  }
  // The lower limit is a day, not a raw number: this value is below -657434.0 yet means noon of
  // the first day, so a plain comparison with -657434.0 would refuse it.
  EXPECT_EQ(COleDateTime(-657434.5).GetHour(), 12);  // still 100-01-01
}

// ---- parts -> value and back ----

struct PartsCase {
  Moment parts;
  double value;
};

TEST(DateTime, PartsGiveTheEncodedValueAndBack) {
  // Before the epoch the time of day is subtracted from the day number: 1800-01-01 18:00 is -36522
  // - 0.75 = -36522.75. From 1899-12-30 on it is added, as in 0 + 0.25 for 06:00.
  const PartsCase cases[] = {
      {{1899, 12, 29, 6, 0, 0}, -1.25},
      {{1899, 12, 29, 18, 0, 0}, -1.75},
      {{1800, 1, 1, 18, 0, 0}, -36522.75},
      {{100, 1, 1, 0, 0, 0}, -657434.0},
      {{1899, 12, 30, 0, 0, 0}, 0.0},
      {{1899, 12, 30, 6, 0, 0}, 0.25},
      {{1900, 3, 1, 0, 0, 0}, 61.0},
      {{2000, 1, 1, 12, 0, 0}, 36526.5},
      {{2023, 4, 5, 9, 7, 30}, 45021.0 + (9 * 3600 + 7 * 60 + 30) / 86400.0},
      {{9999, 12, 31, 0, 0, 0}, 2958465.0},
  };
  for (const auto& c : cases) {
    const Moment& m = c.parts;
    SCOPED_TRACE(testing::Message() << m.year << "-" << m.month << "-" << m.day << " " << m.hour);
    COleDateTime d(m.year, m.month, m.day, m.hour, m.minute, m.second);
    EXPECT_EQ(d.GetStatus(), COleDateTime::valid);
    EXPECT_DOUBLE_EQ(d.GetValue(), c.value);
    ExpectParts(d, m);
  }
}

TEST(DateTime, EverySecondOfADayRoundTripsBeforeAndAfterTheEpoch) {
  for (int y : {1850, 2023}) {
    // Most seconds have no exact binary fraction of a day, so taking the parts without rounding
    // could come out a second short. The step of 7 shares no factor with 60 and still meets each
    // minute and each second number.
    for (int s = 0; s < 86400; s += 7) {
      COleDateTime d(y, 6, 15, s / 3600, s / 60 % 60, s % 60);
      ASSERT_EQ(d.GetHour() * 3600 + d.GetMinute() * 60 + d.GetSecond(), s) << y;
      ASSERT_EQ(d.GetDay(), 15) << y << " second " << s;
    }
  }
}

TEST(DateTime, InvalidPartsGiveAnInvalidDate) {
  // Each row breaks one limit: the length of the month (1900 is not a leap year), the month
  // number, the hour, minute or second, or the years 100 to 9999. Month 257 would pass for January
  // if it were narrowed to one byte before the check.
  const Moment cases[] = {
      {2023, 2, 29, 0, 0, 0},  {1900, 2, 29, 0, 0, 0}, {2023, 13, 1, 0, 0, 0}, {2023, 0, 1, 0, 0, 0},
      {2023, 1, 0, 0, 0, 0},   {2023, 4, 31, 0, 0, 0}, {2023, 1, 1, 24, 0, 0}, {2023, 1, 1, -1, 0, 0},
      {2023, 1, 1, 0, 60, 0},  {2023, 1, 1, 0, 0, 60}, {99, 12, 31, 0, 0, 0},  {10000, 1, 1, 0, 0, 0},
      {2023, 257, 1, 0, 0, 0},
  };
  for (const auto& m : cases) {
    SCOPED_TRACE(testing::Message() << m.year << "-" << m.month << "-" << m.day << " " << m.hour << ":"
                                    << m.minute << ":" << m.second);
    COleDateTime d(m.year, m.month, m.day, m.hour, m.minute, m.second);
    EXPECT_EQ(d.GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(d.GetYear(), -1);
    COleDateTime set;
    // The setter reports failure twice, by the result 1 and by the status it leaves; success is 0,
    // as SetDate shows below.
    EXPECT_EQ(set.SetDateTime(m.year, m.month, m.day, m.hour, m.minute, m.second), 1);
    EXPECT_EQ(set.GetStatus(), COleDateTime::invalid);
  }
  COleDateTime leap;
  EXPECT_EQ(leap.SetDate(2024, 2, 29), 0);
  EXPECT_EQ(leap.GetStatus(), COleDateTime::valid);
  EXPECT_EQ(leap.GetDay(), 29);
}

// ---- calendar parts ----

TEST(DateTime, DayOfWeekAndDayOfYear) {
  struct Case {
    Moment date;
    int dayOfWeek, dayOfYear;
  };
  // Weekdays run from 1 for Sunday to 7 for Saturday, and days of the year start at 1: 2023-04-05
  // is 31 + 28 + 31 + 5 = 95. The dates before the epoch have negative day numbers, where a plain
  // C++ remainder by 7 would come out negative or zero.
  const Case cases[] = {
      {{2023, 4, 2, 0, 0, 0}, 1, 92},    {{2023, 4, 5, 0, 0, 0}, 4, 95},    {{2000, 1, 1, 0, 0, 0}, 7, 1},
      {{1970, 1, 1, 0, 0, 0}, 5, 1},     {{2024, 12, 31, 0, 0, 0}, 3, 366}, {{2023, 12, 31, 0, 0, 0}, 1, 365},
      {{1899, 12, 29, 6, 0, 0}, 6, 363}, {{1899, 12, 30, 0, 0, 0}, 7, 364}, {{100, 1, 1, 0, 0, 0}, 6, 1},
  };
  for (const auto& c : cases) {
    const Moment& m = c.date;
    SCOPED_TRACE(testing::Message() << m.year << "-" << m.month << "-" << m.day);
    COleDateTime d(m.year, m.month, m.day, m.hour, m.minute, m.second);
    EXPECT_EQ(d.GetDayOfWeek(), c.dayOfWeek);
    EXPECT_EQ(d.GetDayOfYear(), c.dayOfYear);
  }
}

TEST(DateTime, PartsOfManyDatesAskedInTurnStayTheirOwn) {
  // Many dates asked part by part in turn, as the period tests of the totals ask them: each answers
  // with its own parts, whichever dates were asked in between.
  std::vector<Moment> moments;
  // Years run from 1850 to 2123, across the epoch, and days stay within 28 so that they exist in
  // each month. Year, minute and second differ for each date, so an answer belonging to another
  // date is noticed.
  for (int i = 0; i < 40; ++i) moments.push_back({1850 + 7 * i, 1 + i % 12, 1 + i % 28, i % 24, i, 59 - i});
  std::vector<COleDateTime> dates;
  for (const Moment& m : moments) dates.emplace_back(m.year, m.month, m.day, m.hour, m.minute, m.second);
  // The second round asks dates that have all been asked before, and the days are asked from the
  // back, so the date asked just before is not always the lower neighbour.
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < dates.size(); ++i) EXPECT_EQ(dates[i].GetYear(), moments[i].year) << i;
    for (std::size_t i = 0; i < dates.size(); ++i) EXPECT_EQ(dates[i].GetMonth(), moments[i].month) << i;
    for (std::size_t i = dates.size(); i-- > 0;) EXPECT_EQ(dates[i].GetDay(), moments[i].day) << i;
    for (std::size_t i = 0; i < dates.size(); ++i) EXPECT_EQ(dates[i].GetSecond(), moments[i].second) << i;
    for (std::size_t i = 0; i < dates.size(); ++i) {
      const COleDateTime::DateParts p = dates[i].GetDateParts();
      EXPECT_EQ(p.year, moments[i].year) << i;
      EXPECT_EQ(p.month, moments[i].month) << i;
      EXPECT_EQ(p.day, moments[i].day) << i;
    }
  }
}

TEST(DateTime, PartsOfOneValueFollowTheStatusOfTheDate) {
  // 36526.5 is 2000-01-01 12:00; the same value is no date at all while its status says so.
  COleDateTime d(36526.5);
  EXPECT_EQ(d.GetYear(), 2000);
  for (auto status : {COleDateTime::invalid, COleDateTime::null}) {
    d.SetStatus(status);
    EXPECT_EQ(d.GetYear(), -1);
    EXPECT_EQ(d.GetHour(), -1);
    const COleDateTime::DateParts p = d.GetDateParts();
    EXPECT_EQ(p.year, -1);
    EXPECT_EQ(p.month, -1);
    EXPECT_EQ(p.day, -1);
  }
  // Changing the status leaves the value alone, so the old parts return once the date is valid
  // again.
  d.SetStatus(COleDateTime::valid);
  EXPECT_EQ(d.GetDay(), 1);
  EXPECT_EQ(d.GetHour(), 12);
  // Out of range: no parts either way.
  EXPECT_EQ(COleDateTime(2958466.0).GetDateParts().year, -1);
}

// ---- comparison ----

TEST(DateTime, ComparisonFollowsTheTimelineAcrossTheNegativeEncoding) {
  // Raw order -1.75 < -1.25 < -0.5 < 0.25; the moments are 12-29 18:00, 12-29 06:00, 12-30 12:00, 12-30
  // 06:00.
  std::vector<COleDateTime> dates = {COleDateTime(-1.75), COleDateTime(-1.25), COleDateTime(-0.5),
                                     COleDateTime(0.25)};
  // The place on the timeline is the whole part plus the unsigned fraction: -1.25 gives -0.75,
  // -1.75 gives -0.25, 0.25 stays and -0.5 gives 0.5. Sorting must follow these numbers, not the
  // raw doubles.
  std::sort(dates.begin(), dates.end());
  std::vector<double> order;
  for (const auto& d : dates) order.push_back(d.GetValue());
  EXPECT_EQ(order, (std::vector<double>{-1.25, -1.75, 0.25, -0.5}));

  EXPECT_TRUE(COleDateTime(-1.75) > COleDateTime(-1.25));
  EXPECT_TRUE(COleDateTime(-1.75) < COleDateTime(0.0));
  EXPECT_TRUE(COleDateTime(-0.5) == COleDateTime(0.5));  // the same moment, two encodings
  EXPECT_TRUE(COleDateTime(-1.25) <= COleDateTime(-1.25));
  EXPECT_TRUE(COleDateTime(-1.75) >= COleDateTime(-1.25));
  EXPECT_FALSE(COleDateTime(-1.25) >= COleDateTime(-1.75));
}

TEST(DateTime, ComparisonOfDatesThatAreNotValid) {
  const COleDateTime day(2023, 4, 5, 0, 0, 0);
  const COleDateTime nul(0.0, COleDateTime::null);
  const COleDateTime bad(0.0, COleDateTime::invalid);
  // Null dates are equal whatever value they carry, here 0.0 and 5.0. An invalid date is equal to
  // nothing, not even to itself, so comparing with an invalid date cannot be used to detect one;
  // the status has to be asked.
  EXPECT_TRUE(nul == COleDateTime(5.0, COleDateTime::null));
  EXPECT_FALSE(bad == bad);
  EXPECT_TRUE(bad != bad);
  EXPECT_FALSE(day == nul);
  EXPECT_FALSE(COleDateTime(0.0) == bad);
  // An alarm date that is null or invalid is never reached: every ordering answers false.
  for (const COleDateTime& other : {nul, bad}) {
    // As a result !(a < b) does not imply a >= b. Code that turns a condition round changes its
    // answer for null and invalid dates.
    EXPECT_FALSE(day >= other);
    EXPECT_FALSE(day > other);
    EXPECT_FALSE(day <= other);
    EXPECT_FALSE(day < other);
    EXPECT_FALSE(other >= day);
    EXPECT_FALSE(other <= day);
  }
}

TEST(DateTime, EqualityIgnoresEncodingNoiseButNotAMillisecond) {
  const COleDateTime d(2023, 4, 5, 9, 7, 0);
  // One ulp at this size is about 7e-12 of a day, less than a microsecond, while the millisecond
  // below is about 1.2e-8 of a day. The tolerance has to lie between the two, and < must share it
  // with ==, or a date could be both equal to and less than another.
  const double noisy = std::nextafter(d.GetValue(), 1e9);  // the same moment, encoded one ulp apart
  EXPECT_TRUE(d == COleDateTime(noisy));
  EXPECT_FALSE(d < COleDateTime(noisy));
  EXPECT_TRUE(d < COleDateTime(d.GetValue() + 0.001 / 86400.0));
}

// ---- arithmetic ----

TEST(DateTime, AddingSpansCrossesTheEpochInBothDirections) {
  const COleDateTimeSpan halfDay(0, 12, 0, 0);
  // This date is -1.75. Adding 0.5 to the raw double would give -1.25, which is twelve hours
  // earlier; on the timeline it is -0.25 + 0.5 = 0.25, the next morning.
  COleDateTime forward = COleDateTime(1899, 12, 29, 18, 0, 0) + halfDay;
  EXPECT_DOUBLE_EQ(forward.GetValue(), 0.25);
  ExpectParts(forward, {1899, 12, 30, 6, 0, 0});

  COleDateTime back = COleDateTime(0.25) - halfDay;
  EXPECT_DOUBLE_EQ(back.GetValue(), -1.75);
  ExpectParts(back, {1899, 12, 29, 18, 0, 0});

  COleDateTime d(-1.25);
  d += COleDateTimeSpan(1.0);
  EXPECT_DOUBLE_EQ(d.GetValue(), 0.25);
  // On the timeline 0.25 - 1.5 is -1.25, which lies in day -2 at 0.75 of the day, so it is encoded
  // as -2 - 0.75 = -2.75.
  d -= COleDateTimeSpan(1, 12, 0, 0);
  ExpectParts(d, {1899, 12, 28, 18, 0, 0});
  EXPECT_DOUBLE_EQ(d.GetValue(), -2.75);
}

TEST(DateTime, AddingSpansKeepsStatusAndRange) {
  COleDateTime nul(1.0, COleDateTime::null);
  EXPECT_EQ((nul + COleDateTimeSpan(1.0)).GetStatus(), COleDateTime::null);
  EXPECT_EQ((COleDateTime(1.0, COleDateTime::invalid) + COleDateTimeSpan(1.0)).GetStatus(),
            COleDateTime::invalid);
  // The span's status counts too: a valid date plus an invalid span is invalid. So is a sum that
  // leaves the supported years, as the next cases show.
  COleDateTimeSpan badSpan(1.0);
  badSpan.SetStatus(COleDateTimeSpan::invalid);
  EXPECT_EQ((COleDateTime(1.0) + badSpan).GetStatus(), COleDateTime::invalid);
  EXPECT_EQ((COleDateTime(9999, 12, 31, 12, 0, 0) + COleDateTimeSpan(1.0)).GetStatus(),
            COleDateTime::invalid);
  // EmptyDate stands at the very start of the range, so one second less falls out of it and one
  // second more is an ordinary date.
  EXPECT_EQ((COleDateTime::EmptyDate() - COleDateTimeSpan(0, 0, 0, 1)).GetStatus(), COleDateTime::invalid);
  EXPECT_EQ((COleDateTime::EmptyDate() + COleDateTimeSpan(0, 0, 0, 1)).GetSecond(), 1);
}

TEST(DateTime, DifferenceOfDatesIsMeasuredOnTheTimeline) {
  // -1.75 lies at -0.25 on the timeline, so the difference is half a day; subtracting the raw
  // doubles would give 2.0.
  EXPECT_DOUBLE_EQ((COleDateTime(0.25) - COleDateTime(-1.75)).GetTotalDays(), 0.5);
  EXPECT_DOUBLE_EQ((COleDateTime(-1.25) - COleDateTime(0.25)).GetTotalDays(), -1.0);
  EXPECT_DOUBLE_EQ((COleDateTime(2024, 3, 1, 0, 0, 0) - COleDateTime(2024, 2, 28, 0, 0, 0)).GetTotalDays(),
                   2.0);

  COleDateTimeSpan s = COleDateTime(2023, 4, 6, 1, 2, 3) - COleDateTime(2023, 4, 5, 0, 0, 0);
  EXPECT_EQ(s.GetStatus(), COleDateTimeSpan::valid);
  EXPECT_EQ(s.GetDays(), 1);
  EXPECT_EQ(s.GetHours(), 1);
  EXPECT_EQ(s.GetMinutes(), 2);
  EXPECT_EQ(s.GetSeconds(), 3);

  // A date that is not valid hands its status on to the span, whichever side of the minus it is
  // on.
  EXPECT_EQ((COleDateTime(1.0) - COleDateTime(0.0, COleDateTime::null)).GetStatus(), COleDateTimeSpan::null);
  EXPECT_EQ((COleDateTime(0.0, COleDateTime::invalid) - COleDateTime(1.0)).GetStatus(),
            COleDateTimeSpan::invalid);
}

// ---- spans ----

TEST(DateTimeSpan, PartsAreRoundedToTheSecond) {
  struct Case {
    double days;
    long d;
    int h, m, s;
  };
  // All parts of a negative span carry the minus sign, so -(1 day 2:03:04) gives -1, -2, -3, -4.
  // Rounding comes before the split: 86399.6 seconds become a full day with no hours left, not
  // 23:59:60.
  const Case cases[] = {
      {1.0 + 2 / 24.0 + 3 / 1440.0 + 4 / 86400.0, 1, 2, 3, 4},
      {-(1.0 + 2 / 24.0 + 3 / 1440.0 + 4 / 86400.0), -1, -2, -3, -4},
      {86399.6 / 86400.0, 1, 0, 0, 0},
      {86399.4 / 86400.0, 0, 23, 59, 59},
      {59.0 / 86400.0, 0, 0, 0, 59},
      {25.0 / 24.0 + 5 / 1440.0, 1, 1, 5, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.days);
    COleDateTimeSpan span(c.days);
    EXPECT_EQ(span.GetDays(), c.d);
    EXPECT_EQ(span.GetHours(), c.h);
    EXPECT_EQ(span.GetMinutes(), c.m);
    EXPECT_EQ(span.GetSeconds(), c.s);
  }
  COleDateTimeSpan fromParts(0, 23, 59, 59);
  EXPECT_EQ(fromParts.GetHours() * 3600 + fromParts.GetMinutes() * 60 + fromParts.GetSeconds(), 86399);
}

TEST(DateTimeSpan, Format) {
  EXPECT_EQ(COleDateTimeSpan(1, 2, 5, 0).Format("所要時間 %D日 %H時間 %M分"), "所要時間 1日 02時間 05分");
  EXPECT_EQ(COleDateTimeSpan(1, 1, 5, 0).Format("%H時間%M分"), "01時間05分");  // whole days are not shown
  // Hours, minutes and seconds are padded to two digits and %D is not. An unknown code such as %Q
  // vanishes here, whereas COleDateTime::Format leaves it in the text.
  EXPECT_EQ(COleDateTimeSpan(0, 3, 4, 5).Format("%H:%M:%S %% %Q"), "03:04:05 % ");
  COleDateTimeSpan nul;
  nul.SetStatus(COleDateTimeSpan::null);
  EXPECT_EQ(nul.Format("%H"), "");
  COleDateTimeSpan bad;
  bad.SetStatus(COleDateTimeSpan::invalid);
  EXPECT_EQ(bad.Format("%H"), "Invalid DateTimeSpan");
  EXPECT_EQ(CTimeSpan(0, 1, 30, 0).Format("%H 時間　%M 分"), "01 時間　30 分");
  EXPECT_EQ(CTimeSpan(2, 0, 0, 9).Format("%D/%S"), "2/09");
}

// ---- Format ----

TEST(DateTime, FormatCodes) {
  const COleDateTime d(2023, 4, 5, 9, 7, 30);
  struct Case {
    const char* format;
    const char* text;
  };
  // The # flag drops leading zeros, so %m gives 04 and %#m gives 4, and day 95 of the year is 095
  // or 95. An unknown code and a lone % at the end are copied as they stand.
  const Case cases[] = {
      {"%Y 年 %m月 %d日(%a) %H時%M分", "2023 年 04月 05日(Wed) 09時07分"},
      {"%Y 年 %m月 %d日(%a)", "2023 年 04月 05日(Wed)"},
      {"%#Y . %#m. %#d", "2023 . 4. 5"},
      {"%#Y.%#m.%#d %#H:%#M", "2023.4.5 9:7"},
      {"%y %b %j %#j %p %S %%", "23 Apr 095 95 AM 30 %"},
      {"%Q 100%", "%Q 100%"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(d.Format(c.format), c.text) << c.format;
  EXPECT_EQ(COleDateTime(2023, 12, 31, 13, 0, 0).Format("%p %j %b"), "PM 365 Dec");
  EXPECT_EQ(COleDateTime::EmptyDate().Format("%Y %#Y %a"), "0100 100 Fri");
  EXPECT_EQ(COleDateTime(-1.25).Format("%Y-%m-%d %H:%M:%S %a"), "1899-12-29 06:00:00 Fri");
}

TEST(DateTime, FormatWeekdaysAreFixedEnglish) {
  const char* names[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  // 2023-04-02 is a Sunday, so day 2 + i falls on names[i].
  for (int i = 0; i < 7; ++i) EXPECT_EQ(COleDateTime(2023, 4, 2 + i, 0, 0, 0).Format("%a"), names[i]);
}

TEST(DateTime, FormatOfDatesThatAreNotValid) {
  EXPECT_EQ(COleDateTime(0.0, COleDateTime::invalid).Format("%Y"), "Invalid DateTime");
  EXPECT_EQ(COleDateTime(2023, 2, 29, 0, 0, 0).Format("%Y"), "Invalid DateTime");
  // A null date gives an empty text, dropping even the literal characters of the format, while an
  // invalid one gives a fixed message in place of the whole format.
  EXPECT_EQ(COleDateTime(0.0, COleDateTime::null).Format("%Y 年"), "");
}

TEST(DateTime, CurrentTimeComesFromTheClock) {
  testenv::FixedClock clock(COleDateTime(2023, 4, 5, 9, 7, 30));
  EXPECT_EQ(COleDateTime::GetCurrentTime().Format("%Y-%m-%d %H:%M:%S"), "2023-04-05 09:07:30");
  // The next call must see the new time, so the first answer may not be kept. The value is
  // compared exactly, in its negative encoding.
  clock.Set(COleDateTime(-1.25));
  EXPECT_EQ(COleDateTime::GetCurrentTime().GetValue(), -1.25);
}

}  // namespace

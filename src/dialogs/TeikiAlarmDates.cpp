/*
 * Works out an alarm's two dates: months are counted as one running total, split back into year
 * and month, and the day is cut to the month's length.
 */
#include "dialogs/TeikiAlarmDates.h"

#include <algorithm>

namespace teiki_alarm {
namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

COleDateTime WarningDate(const COleDateTime& event, int years, int months) {
  if (event.GetStatus() != COleDateTime::valid) return event;
  // Counted in months from year 0, so any number of months wraps into the right year.
  const long total = (static_cast<long>(event.GetYear()) + years) * 12 + (event.GetMonth() - 1) + months;
  // Rounds down for negative totals too, which keeps the month within 1 to 12: -1 gives year -1,
  // month 12.
  const int year = static_cast<int>(total >= 0 ? total / 12 : (total - 11) / 12);
  const int month = static_cast<int>(total - static_cast<long>(year) * 12) + 1;
  COleDateTime warning;
  const int day = event.GetDay();
  if (year < 100 || year > 9999) {
    warning.SetStatus(COleDateTime::invalid);
    return warning;
  }
  // 31 January 2024 plus one month: total 24289, year 2024, month 2, day min(31, 29) = 29.
  warning.SetDate(year, month, std::min(day, DaysInMonth(year, month)));
  return warning;
}

COleDateTime CautionDate(const COleDateTime& warning, int days) {
  return warning - COleDateTimeSpan(static_cast<long>(days), 0, 0, 0);
}

}  // namespace teiki_alarm

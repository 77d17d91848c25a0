// The maintenance alarm's date rule: years and months ahead, month ends and leap years, caution days.
#include "dialogs/TeikiAlarmDates.h"

#include <gtest/gtest.h>

namespace {

COleDateTime Date(int y, int m, int d, int hour = 0) {
  COleDateTime t;
  t.SetDateTime(y, m, d, hour, 0, 0);
  return t;
}

// Years and months are added as calendar units and the day is cut to the target month's last day:
// 2024-01-31 plus one month gives 02-29, the same in 2023 gives 02-28.
TEST(TeikiAlarmDates, WarningDateByYearsAndMonths) {
  struct Case {
    COleDateTime event;
    int years, months;
    COleDateTime warning;
  } const cases[] = {
      {Date(2024, 12, 10, 15), 1, 0, Date(2025, 12, 10)},  // the time of day is dropped
      {Date(2024, 6, 15), 0, 6, Date(2024, 12, 15)},
      {Date(2024, 6, 15), 0, 7, Date(2025, 1, 15)},
      {Date(2024, 1, 31), 0, 1, Date(2024, 2, 29)},
      {Date(2023, 1, 31), 0, 1, Date(2023, 2, 28)},
      {Date(2024, 3, 31), 0, 1, Date(2024, 4, 30)},
      {Date(2024, 2, 29), 1, 0, Date(2025, 2, 28)},
      {Date(2024, 2, 29), 4, 0, Date(2028, 2, 29)},
      {Date(2024, 11, 30), 0, 25, Date(2026, 12, 30)},  // more than a year of months
      {Date(2024, 3, 15), 0, -3, Date(2023, 12, 15)},   // a spin below zero
  };
  for (const Case& c : cases) {
    const COleDateTime warning = teiki_alarm::WarningDate(c.event, c.years, c.months);
    // The full text with the time is compared, so the first case, an event at 15:00, fails unless
    // the result is at midnight.
    EXPECT_EQ(warning.Format("%Y-%m-%d %H:%M:%S"), c.warning.Format("%Y-%m-%d %H:%M:%S"))
        << c.event.Format("%Y-%m-%d") << " +" << c.years << "y " << c.months << "m";
  }
}

TEST(TeikiAlarmDates, CautionDateAndInvalidDates) {
  EXPECT_EQ(teiki_alarm::CautionDate(Date(2025, 12, 10), 30).Format("%Y-%m-%d"), "2025-11-10");
  // 2025 is no leap year, so one day before March 1 is February 28.
  EXPECT_EQ(teiki_alarm::CautionDate(Date(2025, 3, 1), 1).Format("%Y-%m-%d"), "2025-02-28");
  COleDateTime bad;
  bad.SetStatus(COleDateTime::invalid);
  EXPECT_NE(teiki_alarm::WarningDate(bad, 1, 0).GetStatus(), COleDateTime::valid);
  // One year on would be the year 10000, past COleDateTime's last date of 9999-12-31, and the
  // result must say so in its status.
  EXPECT_NE(teiki_alarm::WarningDate(Date(9999, 6, 1), 1, 0).GetStatus(), COleDateTime::valid);
}

}  // namespace

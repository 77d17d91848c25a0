// Dates as users type them into a date field.
#include "dialogs/DateInput.h"

#include <gtest/gtest.h>

#include "support/TestEnv.h"

namespace {

TEST(TypedDate, TheFormsUsersWriteAreTaken) {
  struct Case {
    const char* typed;
    int year, month, day;
  } const cases[] = {
      {"2026/12/01", 2026, 12, 1},           {"2026-12-01", 2026, 12, 1},
      {"2026.12.01", 2026, 12, 1},           {"2026/1/5", 2026, 1, 5},
      {"2026年12月01日", 2026, 12, 1},       {"2026年1月5", 2026, 1, 5},
      {"２０２６／１２／０１", 2026, 12, 1},  // full-width digits and marks
      {"２０２６－１２－０１", 2026, 12, 1}, {"２０２６年１２月１日", 2026, 12, 1},
      {"  2026/12/01 ", 2026, 12, 1},        {"　2026/12/01　", 2026, 12, 1},  // full-width spaces
      {"2024/02/29", 2024, 2, 29},           {"20261201", 2026, 12, 1},
      {"２０２６１２０１", 2026, 12, 1},     {"1000/01/01", 1000, 1, 1},
      {"9999/12/31", 9999, 12, 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::optional<COleDateTime> date = ParseTypedDate(c.typed);
    ASSERT_TRUE(date.has_value());
    const COleDateTime::DateParts parts = date->GetDateParts();
    EXPECT_EQ(parts.year, c.year);
    EXPECT_EQ(parts.month, c.month);
    EXPECT_EQ(parts.day, c.day);
    EXPECT_EQ(date->GetHour(), 0);
  }
}

TEST(TypedDate, OtherTextAndDaysNotInTheCalendarGiveNothing) {
  const char* const refused[] = {"",
                                 "   ",
                                 "abc",
                                 "2026",
                                 "2026/12",
                                 "2026/12/",
                                 "2026/12-01",
                                 "2026-12/01",
                                 "12/01/2026",
                                 "26/12/01",
                                 "02026/12/01",
                                 "2026/123/01",
                                 "2026/12/001",
                                 "2026/13/01",
                                 "2026/00/10",
                                 "2026/02/29",
                                 "2026/04/31",
                                 "2026/12/00",
                                 "2026/12/01x",
                                 "2026 12 01",
                                 "2026年12月",
                                 "2026年12日01月",
                                 "2026/12/01/02",
                                 "２０２６／１２",
                                 "20261301",
                                 "2026121",
                                 "202612011"};
  for (const char* typed : refused) EXPECT_FALSE(ParseTypedDate(typed).has_value()) << typed;
}

TEST(TypedDate, TextOfNoDateSaysWhichFormIsExpected) {
  testenv::MessageRecorder messages;
  EXPECT_FALSE(CheckTypedDate("12月1日").has_value());
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.texts[0], "日付は「2026/12/01」のように年、月、日の順に入力してください。");
  EXPECT_TRUE(CheckTypedDate("2026-12-01").has_value());
  EXPECT_EQ(messages.texts.size(), 1u) << "a date is taken without a word";
}

}  // namespace

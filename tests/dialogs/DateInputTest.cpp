// Dates as users type them into a date field.
#include "dialogs/DateInput.h"

#include <gtest/gtest.h>

#include <string>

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
  const char* const refused[] = {
      "", "   ", "abc", "2026", "2026/12", "2026/12/", "2026/12-01", "2026-12/01", "12/01/2026", "26/12/01",
      "02026/12/01", "2026/123/01", "2026/12/001", "2026/13/01", "2026/00/10", "2026/02/29", "2026/04/31",
      "2026/12/00", "2026/12/01x", "2026 12 01", "2026年12月", "2026年12日01月", "2026/12/01/02",
      "２０２６／１２", "20261301", "2026121", "202612011",
      // runs of digits far longer than any field holds
      "2026/12/12345678901", "2026/12/1234567890123456789012345678901234567890",
      "2026/1234567890123456789012345678901234567890/01", "1234567890123456789012345678901234567890/12/01",
      "1234567890123456789012345678901234567890年1月1日"};
  for (const char* typed : refused) EXPECT_FALSE(ParseTypedDate(typed).has_value()) << typed;
}

// The field's own form is the locale's short date, shown with the century; it is read by the same
// judge, and a year of fewer than four digits is no date in it either (the field's own reading took
// "24年1月6日" as the year 24).
TEST(TypedDate, TheFieldsOwnFormIsReadWithAFourDigitYearOnly) {
  struct Case {
    const char* form;
    const char* typed;
    int year, month, day;  ///< year 0: no date
  } const cases[] = {
      {"%m/%d/%y", "06/01/2025", 2025, 6, 1},
      {"%m/%d/%Y", "6/1/2025", 2025, 6, 1},
      {"%d.%m.%Y", "01.06.2025", 2025, 6, 1},
      {"%Y年%m月%d日", "2025年06月01日", 2025, 6, 1},
      {"%d/%m/%Y", "１/６/２０２５", 2025, 6, 1},
      {"%e.%m.%Y", " 1.06.2025", 2025, 6, 1},
      {"%m/%d/%Y", "2025/06/01", 2025, 6, 1},  // the forms users type stay taken
      {"%m/%d/%y", "06/01/25", 0, 0, 0},
      {"%m/%d/%Y", "6/1/24", 0, 0, 0},
      {"%m/%d/%Y", "06/01/024", 0, 0, 0},
      {"%m/%d/%Y", "06/01/0024", 0, 0, 0},
      {"%d.%m.%Y", "1.6.24", 0, 0, 0},
      {"%Y年%m月%d日", "24年1月6日", 0, 0, 0},
      {"%Y年%m月%d日", "２４年１月６日", 0, 0, 0},
      {"%Y年%m月%d日", "024年01月06日", 0, 0, 0},
      {"%m/%d/%Y", "13/01/2025", 0, 0, 0},
      {"%m/%d/%Y", "02/30/2024", 0, 0, 0},
      {"%m/%d/%Y", "06/01/2025x", 0, 0, 0},
      {"%m/%d/%Y", "06-01-2025", 0, 0, 0},
      {"%m/%d/%Y", "06/01", 0, 0, 0},
      {"%b %d %Y", "Jun 01 2025", 0, 0, 0},
      {"%x", "06/01/2025", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.form) + " " + c.typed);
    const std::optional<COleDateTime> date = ParseTypedDate(c.typed, c.form);
    ASSERT_EQ(date.has_value(), c.year != 0);
    if (!date) continue;
    EXPECT_EQ(date->GetYear(), c.year);
    EXPECT_EQ(date->GetMonth(), c.month);
    EXPECT_EQ(date->GetDay(), c.day);
  }
}

TEST(TypedDate, AYearOfFewerThanFourDigitsIsNoDateInAnyForm) {
  for (const char* typed : {"24/1/6", "24-1-6", "24.1.6", "24年1月6日", "２４年１月６日", "240106",
                            "024/01/06", "0024/01/06", "0999/12/31", "00240106"})
    EXPECT_FALSE(ParseTypedDate(typed, "%Y年%m月%d日").has_value()) << typed;
}

// A field emptied through an input method holds full-width spaces: it is as empty as one cleared.
TEST(TypedDate, SpacesOfAnyWidthAreAnEmptiedField) {
  for (const char* blank : {"", " ", "   ", "\t", "　", "　 　"}) EXPECT_TRUE(IsBlankDate(blank)) << blank;
  for (const char* text : {"0", " 2026/12/01", "　x", "/", "年"}) EXPECT_FALSE(IsBlankDate(text)) << text;
}

// The field's own form reads its numbers the same way: no length of digits overflows it.
TEST(TypedDate, ARunOfDigitsInTheFieldsOwnFormIsNoDate) {
  const std::string digits(40, '9');
  for (const std::string& typed : {"06/" + digits + "/2025", digits + "/01/2025", "06/01/" + digits})
    EXPECT_FALSE(ParseTypedDate(typed, "%m/%d/%Y").has_value()) << typed;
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

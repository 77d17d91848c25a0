// The widths of the lists' date columns: a date with its weekday in Latin letters, and the row icon in
// front of the first column, fit whole, whatever the font's letters against its digits.
#include "widgets/ListDateColumns.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// A made-up font: digits 6 pixels (ten take 60, the classic font's), full-width characters 12, a blank
// 3, brackets 4, lower-case letters `lower`, the capital W `wide` and other capitals 8.
ListTextWidth FakeFont(int lower, int wide) {
  return [lower, wide](std::string_view text) {
    int width = 0;
    for (std::size_t i = 0; i < text.size();) {
      const auto c = static_cast<unsigned char>(text[i]);
      if (c >= 0x80) {  // one multi-byte character, all full-width here
        width += 12;
        i += c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        continue;
      }
      ++i;
      if (c >= '0' && c <= '9')
        width += 6;
      else if (c == ' ')
        width += 3;
      else if (c == '(' || c == ')')
        width += 4;
      else if (c >= 'a' && c <= 'z')
        width += lower;
      else if (c == 'W')
        width += wide;
      else
        width += 8;
    }
    return width;
  };
}

TEST(ListDateColumns, TheWidestWeekdayIsMeasuredForDateColumnsOnly) {
  // Wed is the widest at this font: W is the widest capital.
  EXPECT_EQ(WidestDateCell("日付", FakeFont(6, 12)), "2026 年 12月 23日 (Wed)");
  EXPECT_EQ(WidestDateCell("警報設定日付", FakeFont(6, 12)), "2026 年 12月 23日 (Wed)");
  EXPECT_EQ(WidestDateCell("出庫日時", FakeFont(6, 12)), "2026 年 12月 23日(Wed) 23時58分");
  EXPECT_EQ(WidestDateCell("金額", FakeFont(6, 12)), "");
  EXPECT_EQ(WidestDateCell("ｲﾍﾞﾝﾄﾀｲﾄﾙ", FakeFont(6, 12)), "");
}

TEST(ListDateColumns, ADateColumnHoldsItsWholeDateBesideTheCellsPadding) {
  struct Case {
    const char* what;
    const char* title;
    int classic, lower, wide, padding, expected;
  };
  // "2026 年 12月 23日 (Wed)": 8 digits 48 + 4 blanks 12 + 3 full-width 36 + brackets 8 + "Wed".
  // "2026 年 12月 23日(Wed) 23時58分": 12 digits 72 + 4 blanks 12 + 5 full-width 60 + brackets 8 + "Wed".
  const Case cases[] = {
      {"the classic width holds a narrow date", "日付", 150, 6, 12, 8, 150},            // 128 + 8
      {"the row icon widens the first column", "日付", 150, 6, 12, 8 + 16 + 5, 157},    // 128 + 29
      {"wide Latin letters widen it", "支払日", 140, 12, 18, 8, 154},                   // 146 + 8
      {"a date and time", "出庫日時", 200, 6, 12, 8, 200},                              // 176 + 8
      {"a date and time in wide letters", "日付 （ 入庫日時 ）", 200, 12, 18, 8, 202},  // 194 + 8
      {"other columns keep the scaled width", "ｲﾍﾞﾝﾄﾀｲﾄﾙ", 110, 12, 18, 8 + 16 + 5, 110},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ListColumnWidthFor(c.classic, c.title, FakeFont(c.lower, c.wide), c.padding), c.expected)
        << c.what;
}

TEST(ListDateColumns, ABiggerFontScalesTheClassicWidthFirst) {
  // Digits of 8 pixels scale 150 to 200, which holds the date (whose digits the fake font keeps at 6).
  const ListTextWidth font = [](std::string_view text) {
    return text == "0123456789" ? 80 : FakeFont(6, 12)(text);
  };
  EXPECT_EQ(ListColumnWidthFor(150, "日付", font, 29), 200);
}

TEST(ListDateColumns, AHeaderHoldsItsWholeTitleAndAHiddenColumnStaysHidden) {
  struct Case {
    const char* what;
    int width;
    const char* title;
    int expected;
  };
  // Full-width characters 12 pixels, digits 6; the header's padding 16.
  const Case cases[] = {
      {"a wide column keeps its width", 200, "消費税(外税)", 200},
      {"a title wider than its column widens it", 60, "合計金額経費",
       6 * 12 + 16},  // cut "合計金額経" before
      {"brackets and letters are measured too", 50, "消費税(外税)", 5 * 12 + 2 * 4 + 16},
      {"a hidden column stays hidden", 0, "車名（通称）", 0},
      {"a column without a title keeps its width", 40, "", 40},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ListColumnWidthWithTitle(c.width, c.title, FakeFont(6, 12), 16), c.expected) << c.what;
}

}  // namespace

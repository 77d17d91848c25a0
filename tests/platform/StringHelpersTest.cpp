/*
 * Checks the text helpers through tables of inputs and expected results: formatting numbers,
 * reading numbers typed in full-width or half-width characters, comparing list cells and escaping
 * markup. The two readers report bad input as -1, which cannot be mistaken for a result because
 * they refuse a sign. The tables lean on the edges, where rounding, overflow, empty text or a
 * mixed width decides the answer.
 */
#include "platform/StringHelpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

TEST(StringHelpers, IntegerTexts) {
  const std::vector<std::pair<long, std::string>> cases = {{0, "0"},
                                                           {7, "7"},
                                                           {-5, "-5"},
                                                           {1234567, "1234567"},
                                                           {INT_MIN, "-2147483648"},
                                                           {LONG_MAX, std::to_string(LONG_MAX)}};
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(GetStrFromLong(value), text);
    EXPECT_EQ(LongToStr(value), text);
    // Where long has 64 bits LONG_MAX does not fit an int, so the cast would change the value;
    // that row skips IntToStr.
    if (value >= INT_MIN && value <= INT_MAX) {
      EXPECT_EQ(IntToStr(static_cast<int>(value)), text);
    }
  }
}

// The text drops the sign and the zero before the point, so -0.5 gives .50. Halves round away from
// zero as the decimal is written: 1.005 gives 1.01 although the stored double lies just below it.
// A non-zero value that rounds to nothing gives asterisks, as NaN and the infinities do.
struct DoubleCase {
  double value;
  const char* text;
};

// Every non-zero value formats the same with both functions.
const std::vector<DoubleCase> kTwoDecimals = {
    {0.004, "****"},
    {0.0049, "****"},
    {1e-300, "****"},
    {0.005, ".01"},
    {0.006, ".01"},
    {0.05, ".05"},
    {0.5, ".50"},
    {0.994, ".99"},
    {0.995, "1.00"},
    {10.0, "10.00"},
    {35.2, "35.20"},
    {1234.5, "1234.50"},
    {0.125, ".13"},
    {1.005, "1.01"},
    {2.675, "2.68"},
    {9.995, "10.00"},
    {99.999, "100.00"},
    {-12.345, "12.35"},
    {-0.5, ".50"},
    {1e15, "1000000000000000.00"},
    {123456789.125, "123456789.13"},
    {std::numeric_limits<double>::quiet_NaN(), "****"},
    {std::numeric_limits<double>::infinity(), "****"},
    {-std::numeric_limits<double>::infinity(), "****"},
};

TEST(StringHelpers, FormatDouble2) {
  // An exact zero is kept apart from a value too small to show: 0.0 gives dashes, 0.004 asterisks.
  // Negative zero compares equal to zero and takes the dashes too.
  EXPECT_EQ(FormatDouble2(0.0), "--.--");
  EXPECT_EQ(FormatDouble2(-0.0), "--.--");
  for (const auto& c : kTwoDecimals) EXPECT_EQ(FormatDouble2(c.value), c.text) << c.value;
}

// Only the text for zero differs from FormatDouble2, so both share one table.
TEST(StringHelpers, FormatDouble2Zero) {
  EXPECT_EQ(FormatDouble2Zero(0.0), ".00");
  EXPECT_EQ(FormatDouble2Always(0.0), ".00");
  for (const auto& c : kTwoDecimals) EXPECT_EQ(FormatDouble2Zero(c.value), c.text) << c.value;
}

TEST(StringHelpers, FormatDouble2HugeValuesKeepEveryDigit) {
  const std::string text = FormatDouble2(1e300);
  // 1e300 has 301 digits before the point, and ".00" adds three: 304 characters, more than a small
  // fixed buffer holds.
  EXPECT_EQ(text.size(), 301u + 3u);
  EXPECT_EQ(text.substr(0, 1), "1");
  EXPECT_EQ(text.substr(text.size() - 3), ".00");
}

// Digits of both widths may mix in one text. An empty text counts as 0, not as an error, while a
// sign, a space or a point makes the whole text -1.
TEST(StringHelpers, StrToIntZenkaku) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"", 0},
      {"１２", 12},
      {"12", 12},
      {"1２", 12},
      {"007", 7},
      {"０", 0},
      {"12a", -1},
      {"-3", -1},
      {"+3", -1},
      {" 1", -1},
      {"1 ", -1},
      {"1.0", -1},
      {"１．０", -1},
      {"一", -1},
      {"2147483647", INT_MAX},
      {"99999999999", -1},  // does not fit an int
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(StrToIntZenkaku(text), value) << text;
}

// Exactly one point is required, so "12" fails while "." alone reads as 0. Unlike the integer
// reader, this one refuses an empty text. Too large a value fails, but one too small for a float
// becomes 0.
TEST(StringHelpers, StrToDoubleZenkaku) {
  const std::vector<std::pair<std::string, float>> cases = {
      {"１２．５", 12.5f},
      {"12.5", 12.5f},
      {"１２.５", 12.5f},
      {".5", 0.5f},
      {"5.", 5.0f},
      {".", 0.0f},
      {"．", 0.0f},
      {"0.1", 0.1f},
      {"12", -1.0f},
      {"1.2.3", -1.0f},
      {"", -1.0f},
      {"-1.0", -1.0f},
      {" 1.0", -1.0f},
      {"1.0 ", -1.0f},
      {"1e5", -1.0f},
      {"1,5", -1.0f},
      {"１２。５", -1.0f},
      {std::string(50, '9') + ".0", -1.0f},  // beyond a float
      {"." + std::string(60, '0') + "1", 0.0f},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(StrToDoubleZenkaku(text), value) << text;
}

TEST(StringHelpers, StrToDoubleZenkakuRoundsToSinglePrecision) {
  const float value = StrToDoubleZenkaku("0.1");
  // The float nearest 0.1 is about 0.1000000015 once widened, so comparing a result with a double
  // constant can fail.
  EXPECT_NE(static_cast<double>(value), 0.1);
  EXPECT_EQ(value, 0.1f);
}

// True only for the visible ASCII characters from ! to ~. Space, tab and DEL fall outside, and so
// does half-width katakana, although it is half-width.
TEST(StringHelpers, IsHankakuString) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"", true},      {"abc!~", true}, {"AZaz09/:@[`{", true}, {"a b", false}, {"a\tb", false},
      {"\x7F", false}, {"ｱ", false},    {"あ", false},          {"Ａ", false},  {"a亜", false},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(IsHankakuString(text), expected) << text;
}

TEST(StringHelpers, CompareListColumn) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  };
  // Two whole numbers compare as numbers, then two decimals, and any other pair as texts. "10" has
  // no point and so is no decimal beside "9.5"; as texts, 1 comes before 9. In the Japanese code
  // page １ (82 4F) comes before 亜 (88 9F), the reverse of their Unicode order.
  const std::vector<Case> cases = {
      {"2", "10", -1},  // whole numbers, where text order would say otherwise
      {"１０", "9", 1},    {"7", "７", 0},    {"", "5", -1},       // an empty cell reads as 0
      {"9.5", "10.5", -1},                                         // decimals
      {"．５", "0.5", 0},  {"10", "9.5", -1},                      // one whole, one not a decimal: texts
      {"abc", "ABD", -1},                                          // texts ignore ASCII case
      {"B", "a", 1},       {"Abc", "aBC", 0}, {"１号", "亜", -1},  // code page order
  };
  // Only the sign is promised, so the size of the result is reduced to -1, 0 or 1.
  const auto sign = [](int v) { return (v > 0) - (v < 0); };
  for (const auto& c : cases) {
    EXPECT_EQ(sign(CompareListColumn(c.a, c.b)), c.sign) << c.a << " " << c.b;
    // Swapping the cells must turn the sign round, or a sort by the column would have no
    // consistent order.
    EXPECT_EQ(sign(CompareListColumn(c.b, c.a)), -c.sign) << c.b << " " << c.a;
  }
}

// The ampersands that escaping adds must not be escaped again: < becomes &lt;, not &amp;lt;. The
// full-width ＆ is an ordinary character and stays.
TEST(StringHelpers, EscapeXml) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""},
      {"給油 ＆ 洗車", "給油 ＆ 洗車"},
      {"a&b", "a&amp;b"},
      {"&lt;", "&amp;lt;"},  // an entity already in the text is escaped again
      {"<a href='x' title=\"y\">", "&lt;a href=&apos;x&apos; title=&quot;y&quot;&gt;"},
  };
  for (const auto& [text, escaped] : cases) EXPECT_EQ(EscapeXml(text), escaped) << text;
}

}  // namespace

TEST(EscapeHtml, ConvertsAsEscapeXmlButTheApostropheByNumber) {
  EXPECT_EQ(EscapeHtml("a&b<c>'d\"&amp;"), "a&amp;b&lt;c&gt;&#39;d&quot;&amp;amp;");
  EXPECT_EQ(EscapeXml("'"), "&apos;");
}

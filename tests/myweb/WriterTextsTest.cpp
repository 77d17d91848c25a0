// The time and period texts of the page, group and site-map writers, and the web file-name rules.
#include <gtest/gtest.h>

#include <string>

#include "myweb/CHTMLFileMyWebBase.h"
#include "myweb/WebFileName.h"

namespace {

// Adds up the parts as a fraction of days, so that seconds may have decimals, as in 59.6. Most
// such sums are not exact in binary: 3 h 7 min is about 0.12986 days.
COleDateTimeSpan Span(long days, int hours, int minutes, double seconds) {
  return COleDateTimeSpan(days + hours / 24.0 + minutes / 1440.0 + seconds / 86400.0);
}

TEST(SyoyouJikanText, RoundsToTheSecondBeforeSplittingIntoDaysHoursAndMinutes) {
  // 59.4 s rounds to 59 s, less than a minute, and gives no text; 59.6 s rounds to 60 s and gives
  // 01分. Whole seconds left over are cut, so 1 min 40 s is 01分 as well.
  struct Case {
    COleDateTimeSpan span;
    const char* text;
  } const cases[] = {
      {Span(1, 2, 5, 0), "所要時間 1日 02時間 05分"},
      {Span(2, 0, 30, 0), "所要時間 2日 00時間 30分"},
      {Span(0, 3, 7, 0), "所要時間 03時間 07分"},
      {Span(0, 3, 0, 0), "所要時間 03時間 00分"},
      {Span(0, 0, 1, 40), "所要時間 01分"},
      {Span(0, 0, 0, 59.4), ""},
      {Span(0, 0, 0, 59.6), "所要時間 01分"},
      {Span(0, 0, 0, 0), ""},
      // A fraction of a second short of a whole day is that day (it used to lose the day and read empty).
      {Span(0, 23, 59, 59.7), "所要時間 1日 00時間 00分"},
      {Span(1, 23, 59, 59.6), "所要時間 2日 00時間 00分"},
  };
  for (const Case& c : cases) EXPECT_EQ(CHTMLFileMyWebBase::GetSyoyouJikanText(c.span), c.text) << c.text;
  // The value is a whole day, so the empty text can only come from the null status.
  COleDateTimeSpan null(1.0);
  null.SetStatus(COleDateTimeSpan::null);
  EXPECT_EQ(CHTMLFileMyWebBase::GetSyoyouJikanText(null), "");
}

TEST(KikanText, GivesTheMonthOrTheRangeAndNothingForUnsetDates) {
  const COleDateTime unsetFirst(9999, 12, 31, 23, 59, 59), unsetLast(1899, 12, 30, 0, 0, 0);
  // Only year and month count: 2 to 28 March gives one month, while 30 December to 2 January gives
  // a range. One unset end is enough for an empty text.
  struct Case {
    COleDateTime first, last;
    const char* text;
  } const cases[] = {
      {COleDateTime(2005, 3, 2, 0, 0, 0), COleDateTime(2005, 3, 28, 0, 0, 0), "2005 . 3 "},
      {COleDateTime(2005, 12, 30, 0, 0, 0), COleDateTime(2006, 1, 2, 0, 0, 0), "2005 . 12～2006 . 1"},
      {COleDateTime(2006, 11, 1, 0, 0, 0), COleDateTime(2007, 3, 1, 0, 0, 0), "2006 . 11～2007 . 3"},
      {unsetFirst, unsetLast, ""},
      {unsetFirst, COleDateTime(2005, 3, 2, 0, 0, 0), ""},
      {COleDateTime(2005, 3, 2, 0, 0, 0), unsetLast, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CHTMLFileMyWebBase::GetKikanText(c.first, c.last), c.text) << c.text;
}

TEST(CheckWebFileName, RefusesMarkupAndPathCharactersAndWholeDeviceNames) {
  // A dot is allowed only in the top page's name, which carries its own extension. So "nul.html"
  // fails as a web name for its dot but passes as a top page, where a device name is refused only
  // when it is the whole name. The full-width space passes, the ASCII space and the tab do not.
  struct Case {
    const char* name;
    bool web, top;
  } const cases[] = {
      {"oil", true, true},       {"整備記録", true, true},   {"a.html", false, true},
      {"a#b", false, false},     {"a%b", false, false},      {"a&b", false, false},
      {"a*b", false, false},     {"a|b", false, false},      {"a\\b", false, false},
      {"a:b", false, false},     {"a\"b", false, false},     {"a<b", false, false},
      {"a>b", false, false},     {"a?b", false, false},      {"../x", false, false},
      {"a b", false, false},     {"ａ　ｂ", true, true},     {"nul", false, false},
      {"NUL", false, false},     {"Con", true, true},        {"con1", true, true},
      {"com9", false, false},    {"LPT1", false, false},     {"prn", false, false},
      {"nul.html", false, true}, {"index", true, true},      {"a\tb", false, false},
      {"a\x7F", false, false},   {"\x8E\xD4", false, false}, {"\xC0\xAF", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckWebFileName(c.name), c.web) << c.name;
    EXPECT_EQ(CheckTopPageFileName(c.name), c.top) << c.name;
  }
}

TEST(EncodeWebFileName, PercentEncodesWhatWouldEndOrChangeThePath) {
  // The "%" has to be escaped only once: a second pass over "%23" would give "%2523". The space
  // stays as it is.
  EXPECT_EQ(EncodeWebFileName("oil#1 100%?.jpg"), "oil%231 100%25%3F.jpg");
  EXPECT_EQ(EncodeWebFileName("写真.jpg"), "写真.jpg");
}

}  // namespace

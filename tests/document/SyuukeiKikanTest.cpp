// The periods the three totals share: their order, texts, kind numbers and dates, the period tests with
// the whole last day, and the lookups that stand in for testing every period.
#include "document/SyuukeiKikan.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <random>
#include <string>
#include <vector>

#include "document/ShiteiKikanSlots.h"
#include "settings/CSetteiEventFile2ForOnlyEventTitle.h"
#include "support/TestEnv.h"

using syuukei::KikanGroup;
using syuukei::SyuukeiSyurui;

namespace {

// Time parts left out are zero, so a period end written as D(2006, 12, 31) is the first moment of
// that day. The tests on the whole last day depend on this.
COleDateTime D(int y, int m, int d, int h = 0, int mi = 0, int s = 0) {
  return COleDateTime(y, m, d, h, mi, s);
}

// Holds a set of user period slots and a fixed present moment, and builds the period lists from
// them. With entries from 2005-03-01 to 2007-01-02 a list has 22 periods: the whole period, 3
// years, 4 quarters, 12 months and the 2 slots that count as used.
class SyuukeiKikanTest : public ::testing::Test {
 protected:
  // Only slots 0 and 3 are expected in the lists: a name alone, a used value of 2 and slot 6 give
  // no period. Slot 3 keeps its empty name, so its text is the bare label.
  SyuukeiKikanTest() {
    // Slots 0 and 3 used; slot 1 has a name but is off; slot 2 has the used value 2 (not 1); slot 6 on.
    slots.m_bShiteiKikanYuukou[0] = 1;
    slots.m_strShiteiKikanName[0] = "夏休み";
    slots.m_timeShiteiKikanKaishi[0] = D(2006, 7, 20);
    slots.m_timeShiteiKikanSyuuryou[0] = D(2006, 8, 31);
    slots.m_strShiteiKikanName[1] = "使わない";
    slots.m_bShiteiKikanYuukou[2] = 2;
    slots.m_bShiteiKikanYuukou[3] = 1;
    slots.m_timeShiteiKikanKaishi[3] = D(2005, 5, 10);
    slots.m_timeShiteiKikanSyuuryou[3] = D(2005, 5, 10);
    slots.m_bShiteiKikanYuukou[6] = 1;
  }
  // The finder of each totals kind against testing every period of the series from oldest on.
  void ExpectFinderAnswersAsEveryPeriod(const COleDateTime& oldest, const std::vector<COleDateTime>& dates) {
    // The three kinds differ in their period tests, so a finder that is right for one may still
    // fail for another.
    for (SyuukeiSyurui syurui : {SyuukeiSyurui::nenpi, SyuukeiSyurui::money, SyuukeiSyurui::soukou}) {
      const auto list = syuukei::MakeSyuukeiKikanList(syurui, oldest, D(2007, 1, 2, 9), now, slots);
      // One finder and one result vector serve the whole run of dates, so a result left over from
      // the date before would show up as a mismatch.
      syuukei::SyuukeiKikanFinder finder(syurui, list);
      std::vector<int> found;
      for (const COleDateTime& date : dates) {
        std::vector<int> expected;
        for (std::size_t k = 0; k < list.size(); ++k) {
          const auto& p = list[k];
          // The fuel test compares with the end it is given and needs timeSyuuryouMatch, which
          // already reaches the end of the last day. The money and driving test takes timeSyuuryou
          // and adds the last day itself. Their whole period takes in every date, even an invalid
          // one, while the fuel totals test it like any other period.
          const bool in = syurui == SyuukeiSyurui::nenpi
                              ? syuukei::IsInNenpiKikan(date, p.timeKaishi, p.timeSyuuryouMatch)
                              : (p.group == KikanGroup::zenkikan ||
                                 syuukei::IsInSyuukeiKikan(date, p.timeKaishi, p.timeSyuuryou));
          // Indices are gathered in list order, so the finder must return them ascending and
          // without repeats.
          if (in) expected.push_back(static_cast<int>(k));
        }
        finder.Find(date, found);
        // The raw value is printed with 17 digits, enough to rebuild the exact double, because the
        // formatted time hides differences below a second.
        ASSERT_EQ(found, expected) << static_cast<int>(syurui) << " " << date.Format("%Y-%m-%d %H:%M:%S")
                                   << " " << std::setprecision(17) << date.GetValue();
      }
    }
  }
  std::vector<syuukei::SyuukeiKikan> List(SyuukeiSyurui syurui) {
    return syuukei::MakeSyuukeiKikanList(syurui, D(2005, 3, 1, 8), D(2007, 1, 2, 9), now, slots);
  }

  // Members are constructed in this order, so the private home and the fixed clock are in place
  // before slots is built.
  testenv::TempHome home;
  testenv::FixedClock clock{COleDateTime(2008, 6, 1, 12, 0, 0)};
  COleDateTime now = D(2008, 6, 1, 12);
  ShiteiKikanSlots slots;
};

std::vector<std::string> Names(const std::vector<syuukei::SyuukeiKikan>& list) {
  std::vector<std::string> out;
  for (const auto& k : list) out.push_back(k.strKikanName);
  return out;
}

TEST_F(SyuukeiKikanTest, EachTotalsKindHasItsOwnTextsInSeriesOrder) {
  const std::vector<std::string> months = {"　１月", "　２月", "　３月", "　４月", "　５月", "　６月",
                                           "　７月", "　８月", "　９月", "１０月", "１１月", "１２月"};
  // The label in front of each group, plus the texts that follow no common rule. kiLast is
  // separate because the money totals put a wide space before the last quarter and the other two
  // do not.
  struct Case {
    SyuukeiSyurui syurui;
    std::string zen, nen, ki, tsuki, kiLast, shitei0, shitei3;
  };
  const Case cases[] = {
      {SyuukeiSyurui::nenpi, "全期間集計", "年別集計", "季別集計", "月別集計", "１０月～１２月",
       "指定期間集計夏休み", "指定期間集計"},
      {SyuukeiSyurui::money, "全期間", "年別", "季別", "月別", "　１０月～１２月", "指定期間：夏休み",
       "指定期間："},
      {SyuukeiSyurui::soukou, "全期間", "年別", "季別", "月別", "１０月～１２月", "指定期間夏休み",
       "指定期間"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> expected = {c.zen,
                                         c.nen + "　2005年",
                                         c.nen + "　2006年",
                                         c.nen + "　2007年",
                                         c.ki + "　１月～　３月",
                                         c.ki + "　４月～　６月",
                                         c.ki + "　７月～　９月",
                                         c.ki + c.kiLast};
    for (const std::string& m : months) expected.push_back(c.tsuki + m);
    // Slot 0 has a name that follows the label; slot 3 has none and ends with the label.
    expected.push_back(c.shitei0);
    expected.push_back(c.shitei3);
    EXPECT_EQ(Names(List(c.syurui)), expected);
  }
}

// The same group has a different number per totals kind: years are 2 in the fuel and driving
// totals but 1 in the money totals, which count from 0.
TEST_F(SyuukeiKikanTest, KindNumbersFollowTheTotalsKind) {
  // Returns the kind numbers of one group's periods, not how many there are.
  const auto count = [](const std::vector<syuukei::SyuukeiKikan>& list, KikanGroup g) {
    std::vector<int> kinds;
    for (const auto& k : list)
      if (k.group == g) kinds.push_back(k.nSyuukeiKind);
    return kinds;
  };
  const auto nenpi = List(SyuukeiSyurui::nenpi);
  const auto money = List(SyuukeiSyurui::money);
  const auto soukou = List(SyuukeiSyurui::soukou);
  // The array order matters, as the expected numbers are computed from the index g.
  const KikanGroup groups[] = {KikanGroup::zenkikan, KikanGroup::nen, KikanGroup::ki, KikanGroup::tsuki,
                               KikanGroup::shitei};
  for (int g = 0; g < 5; ++g) {
    for (int kind : count(nenpi, groups[g])) EXPECT_EQ(kind, g + 1);
    for (int kind : count(money, groups[g])) EXPECT_EQ(kind, g);
    for (int kind : count(soukou, groups[g])) EXPECT_EQ(kind, g + 1);
  }
}

// Positions in the list: 0 is the whole period, 1 to 3 the years 2005 to 2007, 4 to 7 the
// quarters, 8 to 19 the months, 20 and 21 the slots. Index 9 is therefore February and 19
// December.
TEST_F(SyuukeiKikanTest, PeriodDatesAreThoseTheRowsRecord) {
  const auto list = List(SyuukeiSyurui::nenpi);
  ASSERT_EQ(list.size(), 1u + 3 + 4 + 12 + 2);
  // The whole period starts at the oldest entry's own time, 08:00, and is not moved to midnight.
  EXPECT_EQ(list[0].timeKaishi, D(2005, 3, 1, 8));
  EXPECT_EQ(list[0].timeSyuuryou, now);
  EXPECT_EQ(list[0].timeSyuuryouMatch, now);  // the whole period ends at the moment of the calculation
  EXPECT_EQ(list[2].timeKaishi, D(2006, 1, 1));
  EXPECT_EQ(list[2].timeSyuuryou, D(2006, 12, 31));
  // Quarters and months recur in every year and carry the year 400 as the mark of that.
  EXPECT_EQ(list[7].timeKaishi, D(400, 10, 1));
  EXPECT_EQ(list[7].timeSyuuryou, D(400, 12, 31));
  EXPECT_EQ(list[9].timeSyuuryou, D(400, 2, 29));  // February of the year 400, a leap year
  EXPECT_EQ(list[19].timeKaishi, D(400, 12, 1));
  EXPECT_EQ(list[20].nSlot, 0);
  EXPECT_EQ(list[20].timeKaishi, D(2006, 7, 20));
  EXPECT_EQ(list[21].nSlot, 3);
  EXPECT_EQ(list[21].timeSyuuryou, D(2005, 5, 10));
  // The recorded end stays at midnight for the row, while the end used for matching reaches the
  // last moment of the same day.
  EXPECT_EQ(list[21].timeSyuuryouMatch, syuukei::EndOfDay(D(2005, 5, 10)));
}

// Without a valid oldest date there is no span of years to list. The other groups do not depend on
// it and stay, which leaves 19 periods.
TEST_F(SyuukeiKikanTest, NoYearsWithoutValidEntryDates) {
  COleDateTime bad;
  bad.SetStatus(COleDateTime::invalid);
  const auto list = syuukei::MakeSyuukeiKikanList(SyuukeiSyurui::money, bad, D(2007, 1, 1), now, slots);
  for (const auto& k : list) EXPECT_NE(k.group, KikanGroup::nen);
  EXPECT_EQ(list.size(), 1u + 4 + 12 + 2);
}

TEST(SyuukeiKikanEndOfDay, IsTheLastMillisecondOfTheDay) {
  const COleDateTime end = syuukei::EndOfDay(D(2006, 5, 10, 7, 30));
  EXPECT_TRUE(D(2006, 5, 10, 23, 59, 59) < end);
  EXPECT_TRUE(end < D(2006, 5, 11));
  // COleDateTime's range ends with this day, and here the result is its last whole second.
  EXPECT_EQ(syuukei::EndOfDay(D(9999, 12, 31)), D(9999, 12, 31, 23, 59, 59));
  COleDateTime null;
  null.SetStatus(COleDateTime::null);
  // A null date comes back null instead of being turned into some day's end.
  EXPECT_EQ(syuukei::EndOfDay(null).GetStatus(), COleDateTime::null);
}

// Ordinary periods compare full dates and count the last day whole, so 18:30 on a one-day period
// is inside. Periods in the year 400 compare only month and day. If such a period starts later in
// the year than it ends, it wraps: December 1 to February 28 takes December 15 and February 28 but
// not February 29. A reversed period in a real year does not wrap and holds nothing.
TEST(SyuukeiKikanTests, MoneyAndDrivingPeriodTest) {
  COleDateTime invalid;
  invalid.SetStatus(COleDateTime::invalid);
  COleDateTime null;
  null.SetStatus(COleDateTime::null);
  struct Case {
    COleDateTime date, start, end;
    bool in;
  } cases[] = {
      {D(2006, 5, 10), D(2006, 5, 10), D(2006, 5, 10), true},
      {D(2006, 5, 10, 18, 30), D(2006, 5, 10), D(2006, 5, 10), true},  // the whole last day
      {D(2006, 12, 31, 23, 59, 59), D(2006, 1, 1), D(2006, 12, 31), true},
      {D(2007, 1, 1), D(2006, 1, 1), D(2006, 12, 31), false},
      {D(2006, 5, 9, 23, 59, 59), D(2006, 5, 10), D(2006, 5, 10), false},
      {D(1999, 5, 20, 15), D(400, 4, 1), D(400, 6, 30), true},  // every year
      {D(1999, 7, 1), D(400, 4, 1), D(400, 6, 30), false},
      {D(2004, 2, 29, 10), D(400, 2, 1), D(400, 2, 29), true},
      {D(2004, 2, 29), D(400, 3, 1), D(400, 3, 31), false},
      {D(2006, 12, 15), D(400, 12, 1), D(400, 2, 28), true},  // over the year end: either side
      {D(2007, 2, 28, 20), D(400, 12, 1), D(400, 2, 28), true},
      {D(2008, 2, 29), D(400, 12, 1), D(400, 2, 28), false},
      {D(2006, 11, 30), D(400, 12, 1), D(400, 2, 28), false},
      {D(2006, 6, 1), D(400, 12, 1), D(400, 2, 28), false},
      {invalid, D(2006, 1, 1), D(2006, 12, 31), false},
      {null, null, null, true},
      {D(2006, 5, 10), D(2006, 6, 1), D(2006, 5, 1), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(syuukei::IsInSyuukeiKikan(c.date, c.start, c.end), c.in) << c.date.Format("%Y-%m-%d %H:%M:%S");
}

// Unlike the money and driving test, this one does not extend the last day: 18:00 on December 31
// is outside a period ending at D(2006, 12, 31) and inside only when the end went through
// EndOfDay. In the year 400 the months decide, also over the year end.
TEST(SyuukeiKikanTests, FuelPeriodTest) {
  COleDateTime invalid;
  invalid.SetStatus(COleDateTime::invalid);
  struct Case {
    COleDateTime date, start, end;
    bool in;
  } cases[] = {
      {D(2006, 5, 20), D(400, 4, 1), D(400, 6, 30), true},
      {D(2006, 3, 31, 23), D(400, 4, 1), D(400, 6, 30), false},
      {D(2006, 1, 5), D(400, 11, 1), D(400, 2, 28), true},  // months over the year end
      {D(2006, 12, 31, 18), D(2006, 1, 1), syuukei::EndOfDay(D(2006, 12, 31)), true},
      {D(2006, 12, 31, 18), D(2006, 1, 1), D(2006, 12, 31), false},
      {invalid, D(2006, 1, 1), D(2006, 12, 31), true},  // a date that is not valid is not excluded
      {invalid, D(400, 1, 1), D(400, 3, 31), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(syuukei::IsInNenpiKikan(c.date, c.start, c.end), c.in) << c.date.Format("%Y-%m-%d %H:%M:%S");
}

TEST_F(SyuukeiKikanTest, FinderAnswersAsTestingEveryPeriod) {
  // A slot in the year 400 over the year end, to reach the fuel test's month rule as well.
  slots.m_bShiteiKikanYuukou[4] = 1;
  // November to February wraps, so a January date must be found although its month number is below
  // the start's.
  slots.m_timeShiteiKikanKaishi[4] = D(400, 11, 1);
  slots.m_timeShiteiKikanSyuuryou[4] = D(400, 2, 28);
  // And one of every year within a year, which the money and driving totals match by month and day.
  slots.m_bShiteiKikanYuukou[3] = 1;
  slots.m_timeShiteiKikanKaishi[3] = D(400, 3, 15);
  slots.m_timeShiteiKikanSyuuryou[3] = D(400, 9, 10);
  // A fixed seed keeps the dates the same from run to run, so a failure can be repeated.
  std::mt19937 rng(7);
  std::vector<COleDateTime> dates;
  for (int i = 0; i < 3000; ++i) {
    // The range begins a week before 2005, the first listed year, so some dates lie outside all
    // the year periods.
    std::uniform_real_distribution<double> days(D(2004, 12, 25).GetValue(), D(2007, 1, 5).GetValue());
    dates.push_back(COleDateTime(days(rng)));
  }
  // Edges: midnight and the last second of year ends and of the user periods' last days.
  for (int y = 2004; y <= 2008; ++y) {
    dates.push_back(D(y, 12, 31, 23, 59, 59));
    dates.push_back(D(y, 1, 1));
  }
  dates.push_back(D(2005, 5, 10, 23, 59, 59));
  // Noon on slot 0's last day is inside only if that day counts whole.
  dates.push_back(D(2006, 8, 31, 12));
  // These four stand on both sides of the March 15 to September 10 slot. By month and day the
  // first and third are inside, the second and fourth outside.
  dates.push_back(D(2006, 3, 15));
  dates.push_back(D(2006, 3, 14, 23, 59, 59));
  dates.push_back(D(2006, 9, 10, 23, 59, 59));
  dates.push_back(D(2006, 9, 11));
  COleDateTime invalid;
  invalid.SetStatus(COleDateTime::invalid);
  dates.push_back(invalid);
  // Valid values beyond the calendar's years (a damaged file holds any double): no month or day.
  dates.push_back(COleDateTime(3.0e6));
  dates.push_back(COleDateTime(-7.0e5));
  ExpectFinderAnswersAsEveryPeriod(D(2005, 3, 1, 8), dates);
}

TEST_F(SyuukeiKikanTest, FinderAnswersAsTestingEveryPeriodAtMillisecondEdges) {
  // Bounds with times of day, before 1899-12-30 (stored counting back), in the year 400 with a time,
  // and one that is not valid; dates a fraction of a millisecond to a second either side of them.
  slots.m_timeShiteiKikanKaishi[3] = D(2005, 5, 10, 13, 30, 15);
  // The end has a time of 06:00, yet the edge tested below is the end of that day.
  slots.m_timeShiteiKikanSyuuryou[3] = D(2005, 6, 1, 6);
  slots.m_bShiteiKikanYuukou[1] = 1;
  // Stored as -1.75: the whole part counts days back from 1899-12-30, while the fraction still
  // runs forward through the day.
  slots.m_timeShiteiKikanKaishi[1] = D(1899, 12, 29, 18);
  slots.m_timeShiteiKikanSyuuryou[1] = D(1900, 1, 2);
  slots.m_bShiteiKikanYuukou[2] = 1;
  slots.m_timeShiteiKikanKaishi[2] = D(400, 3, 15, 12);
  slots.m_timeShiteiKikanSyuuryou[2] = D(400, 3, 20);
  slots.m_bShiteiKikanYuukou[4] = 1;
  slots.m_timeShiteiKikanKaishi[4].SetStatus(COleDateTime::invalid);
  slots.m_timeShiteiKikanSyuuryou[4] = D(2006, 2, 1);
  std::vector<COleDateTime> edges = {D(2005, 5, 10, 13, 30, 15),
                                     syuukei::EndOfDay(D(2005, 6, 1)),
                                     D(1899, 12, 29, 18),
                                     syuukei::EndOfDay(D(1900, 1, 2)),
                                     D(1899, 12, 30),
                                     D(2006, 2, 1)};
  for (int y = 2005; y <= 2007; ++y) {
    edges.push_back(D(y, 1, 1));
    edges.push_back(syuukei::EndOfDay(D(y - 1, 12, 31)));
  }
  // One millisecond as a fraction of a day, the unit of the stored value.
  const double kMs = 1.0 / 86400000.0;
  std::vector<COleDateTime> dates;
  for (const COleDateTime& edge : edges) {
    for (double ms :
         {-1000.0, -87.0, -86.0, -1.0, -0.6, -0.5, -0.4, 0.0, 0.4, 0.5, 0.6, 1.0, 86.0, 87.0, 1000.0}) {
      // Stored values count whole days back before 1899-12-30: step on the timeline as the span does.
      dates.push_back(edge + COleDateTimeSpan(ms * kMs));
      // Adding to the raw value is a different step before 1899-12-30: a millisecond added to
      // -1.75 gives a time just before 18:00, not after it. Both forms are tested.
      dates.push_back(COleDateTime(edge.GetValue() + ms * kMs));
    }
  }
  dates.push_back(D(400, 3, 15));
  dates.push_back(D(400, 3, 20, 23, 59, 59));
  for (int d = 14; d <= 21; ++d) dates.push_back(D(2006, 3, d, 23, 59, 59));
  // An oldest date in 1899 makes the year list start there, which brings in year bounds with
  // negative stored values.
  ExpectFinderAnswersAsEveryPeriod(D(1899, 6, 1), dates);
}

// Positions 0 and 4 hold the all-titles condition and answer to every title. The equal title's
// position is merged in ascending order, so "旅行" at 3 falls between them. An empty title matches
// only the empty entry, and out is replaced on each call.
TEST(SyuukeiTitleFinder, FindsTheAllTitlesConditionAndTheEqualTitle) {
  const std::vector<std::string> titles = {"全イベント対象", "通勤", "", "旅行", "全イベント対象"};
  syuukei::SyuukeiTitleFinder finder(titles);
  std::vector<int> out;
  finder.Find("旅行", out);
  EXPECT_EQ(out, (std::vector<int>{0, 3, 4}));
  finder.Find("", out);
  EXPECT_EQ(out, (std::vector<int>{0, 2, 4}));
  finder.Find("通勤 ", out);  // byte for byte
  EXPECT_EQ(out, (std::vector<int>{0, 4}));
}

// The store is saved and gone before the titles are loaded, so they can come only from the file.
// An empty title is kept as an entry of its own.
TEST(SyuukeiEventTitles, AreReadFromTheHistoryInItsOrder) {
  testenv::TempHome home;
  {
    CSetteiEventFile2ForOnlyEventTitle store;
    for (const char* t : {"通勤", "旅行", ""}) store.AddTitle(t);
    ASSERT_TRUE(store.SaveSetteiFile());
  }
  EXPECT_EQ(syuukei::LoadSyuukeiEventTitles(), (std::vector<std::string>{"通勤", "旅行", ""}));
}

}  // namespace

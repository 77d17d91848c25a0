// The time required of an entry, stored as three ints (days, hours, minutes) without seconds.
#include <gtest/gtest.h>

#include "EntryLayout.h"
#include "records/CKirokubo.h"

namespace {

// The three ints sit just before the entry's last field, the 2-byte distance unit.
constexpr std::size_t kSpanFromEnd = 2 + 12;

// Cuts the span out of a stored entry by counting back 14 bytes from the end and taking 12. The
// length of the fields before it does not matter, but a field added after it would shift the
// window and kSpanFromEnd would have to follow.
std::string SpanBytesOf(double days) {
  CKirokubo entry;
  entry.m_spanSyoyouJikan = COleDateTimeSpan(days);
  const std::string bytes = StoreOne(entry);
  return bytes.substr(bytes.size() - kSpanFromEnd, 12);
}

// Builds the expected bytes without going through CKirokubo, so width and order of the three ints
// are checked too.
std::string Ints(int d, int h, int m) { return testenv::Bytes().i32(d).i32(h).i32(m).data(); }

TEST(SyoyouJikanArchive, StoredAsDaysHoursMinutes) {
  struct Case {
    const char* what;
    double days;
    std::string stored;
  };
  // A negative span carries its sign in each non-zero part. Just under a day gives 0, 0, 0: the
  // hours round up to a full day and wrap to 0, while the cut day count stays 0.
  const Case cases[] = {
      {"1 day 2 h 30 min", 1.0 + 2.0 / 24.0 + 30.0 / 1440.0, Ints(1, 2, 30)},
      {"a hair under a day: days are cut, hours and minutes rounded", 0.99999999, Ints(0, 0, 0)},
      {"minus 2 h 15 min", -(2.0 / 24.0 + 15.0 / 1440.0), Ints(0, -2, -15)},
      {"seconds are dropped, not rounded into minutes", 50.0 / 86400.0, Ints(0, 0, 0)},
      {"zero", 0.0, Ints(0, 0, 0)},
      {"3 days 23 h 59 min 40 s", 3.0 + (23.0 * 3600 + 59 * 60 + 40) / 86400.0, Ints(3, 23, 59)},
  };
  for (const Case& c : cases) EXPECT_EQ(SpanBytesOf(c.days), c.stored) << c.what;
}

TEST(SyoyouJikanArchive, ReadBackAsDaysPlusHoursPlusMinutes) {
  CKirokubo entry;
  // The extra 10 seconds must be gone after loading, as the archive has no place for them.
  entry.m_spanSyoyouJikan = COleDateTimeSpan(1.0 + 2.0 / 24.0 + 30.0 / 1440.0 + 10.0 / 86400.0);
  auto loaded = LoadOne<CKirokubo>(StoreOne(entry));
  ASSERT_TRUE(loaded);
  EXPECT_DOUBLE_EQ(loaded->m_spanSyoyouJikan.GetTotalDays(), 1.0 + 2.0 / 24.0 + 30.0 / 1440.0);
  EXPECT_EQ(loaded->m_spanSyoyouJikan.GetStatus(), COleDateTimeSpan::valid);
}

TEST(SyoyouJikanArchive, ASpanBeyondTheFrameworksRangeReadsAsInvalid) {
  struct Case {
    int days;
    COleDateTimeSpan::DateTimeSpanStatus status;
  };
  // 3615897 days is the last valid span. One day more still loads and keeps its number; only the
  // status changes, in both directions.
  for (const Case c : {Case{3615897, COleDateTimeSpan::valid}, Case{3615898, COleDateTimeSpan::invalid},
                       Case{-3615898, COleDateTimeSpan::invalid}}) {
    CKirokubo entry;
    entry.m_spanSyoyouJikan = COleDateTimeSpan(static_cast<double>(c.days));
    auto loaded = LoadOne<CKirokubo>(StoreOne(entry));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->m_spanSyoyouJikan.GetStatus(), c.status) << c.days;
    EXPECT_EQ(loaded->m_spanSyoyouJikan.GetTotalDays(), static_cast<double>(c.days));
  }
}

}  // namespace

// The dated events ("MyEvent.dat") and the event-title history ("MyEvent2.dat").
#include "settings/CSetteiEventFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "settings/CSetteiEventFile2ForOnlyEventTitle.h"
#include "support/TestEnv.h"

using testenv::Bytes;

namespace {

COleDateTime At(int y, int mo, int d, int h = 0, int mi = 0) { return COleDateTime(y, mo, d, h, mi, 0); }

// Appends straight to the list, past the duplicate test of AddIfMissing, so a test decides the
// exact order and may hold several events with the same date.
void Add(CSetteiEventFile& store, const char* title, const COleDateTime& dt, int odo) {
  auto ev = std::make_unique<CSetteiEventData>();
  ev->m_strEventTitle = title;
  ev->m_dtEventDate = dt;
  ev->m_iOdometer = odo;
  store.m_SetteiEventDataList.push_back(std::move(ev));
}

}  // namespace

TEST(CSetteiEventFile, ConstructorDoesNotLoadAndMissingFileIsWrittenEmpty) {
  testenv::TempHome home;
  const std::string path = home.DataFolder() + "MyEvent.dat";
  testenv::MessageRecorder rec;
  CSetteiEventFile store;
  EXPECT_FALSE(std::filesystem::exists(path));

  // A missing file counts as a successful load: the result is true, no message appears, and a file
  // with version word 1 and a count of 0 is created.
  EXPECT_TRUE(store.LoadSetteiFile());
  EXPECT_TRUE(store.m_SetteiEventDataList.empty());
  EXPECT_EQ(testenv::ReadFile(path), Bytes().u16(1).i32(0).data());
  EXPECT_TRUE(rec.texts.empty());
}

TEST(CSetteiEventFile, LayoutIsReadingTitleDate) {
  testenv::TempHome home;
  const std::string path = home.DataFolder() + "MyEvent.dat";
  // The second record holds edge values that must survive the round trip: a reading of -1, an
  // empty title and the empty date, day -657434.
  const std::string file = Bytes()
                               .u16(1)
                               .i32(2)
                               .i32(12000)
                               .str("\x92\xca\x8b\xce")
                               .date(38504.5)  // 通勤
                               .i32(-1)
                               .str("")
                               .date(-657434.0)
                               .data();
  testenv::WriteFile(path, file);

  CSetteiEventFile store;
  ASSERT_TRUE(store.LoadSetteiFile());
  ASSERT_EQ(store.m_SetteiEventDataList.size(), 2u);
  // Titles are CP932 bytes in the file and are converted on load, so they compare equal to the
  // literals here.
  EXPECT_EQ(store.m_SetteiEventDataList[0]->m_strEventTitle, "通勤");
  EXPECT_EQ(store.m_SetteiEventDataList[0]->m_iOdometer, 12000);
  // Day 38504 is 2005-06-01 and the fraction .5 is noon.
  EXPECT_EQ(store.m_SetteiEventDataList[0]->m_dtEventDate, At(2005, 6, 1, 12));
  EXPECT_EQ(store.m_SetteiEventDataList[1]->m_iOdometer, -1);

  ASSERT_TRUE(store.SaveSetteiFile());
  EXPECT_EQ(testenv::ReadFile(path), file);
}

TEST(CSetteiEventFile, SearchesOverAnEmptyList) {
  testenv::TempHome home;
  CSetteiEventFile store;
  // On an empty list GetLatestEvent still returns an object, a blank event with the empty date and
  // reading 0, while the three other searches return null. Callers therefore can't use null to
  // detect that there is no latest event.
  const CSetteiEventData* latest = store.GetLatestEvent();
  ASSERT_NE(latest, nullptr);
  EXPECT_EQ(latest->m_strEventTitle, "");
  EXPECT_EQ(latest->m_dtEventDate, COleDateTime::EmptyDate());
  EXPECT_EQ(latest->m_iOdometer, 0);
  EXPECT_EQ(store.GetLatestBefore(At(2005, 1, 1)), nullptr);
  EXPECT_EQ(store.FindByDate(At(2005, 1, 1)), nullptr);
  EXPECT_EQ(store.FindOutOfOrderEvent(At(2005, 1, 1), 100), nullptr);
}

TEST(CSetteiEventFile, SearchByDate) {
  testenv::TempHome home;
  CSetteiEventFile store;
  Add(store, "a", At(2005, 5, 1, 9), 100);
  Add(store, "b", At(2005, 7, 1, 9), 300);  // latest, nearer the head
  Add(store, "c", At(2005, 6, 1, 9), 200);
  Add(store, "d", At(2005, 7, 1, 9), 310);  // latest, nearer the tail
  Add(store, "e", At(1899, 12, 29), 5);     // before day 0: never the latest
  const auto& l = store.m_SetteiEventDataList;

  EXPECT_EQ(store.GetLatestEvent(), l[3].get());
  // Events 1 and 3 share the same date and time, and the one nearer the tail wins, in this search
  // as in GetLatestEvent.
  EXPECT_EQ(store.FindByDate(At(2005, 7, 1, 9)), l[3].get());
  EXPECT_EQ(store.FindByDate(At(2005, 7, 1, 10)), nullptr);
  // The bound is exclusive: both events of 1 July at 09:00 drop out, which leaves "c" of 1 June as
  // the latest.
  EXPECT_EQ(store.GetLatestBefore(At(2005, 7, 1, 9)), l[2].get());
  EXPECT_EQ(store.GetLatestBefore(At(2005, 8, 1)), l[3].get());
  // Only "e" is earlier than this date, and it lies before day 0, so the result is null and not
  // "e".
  EXPECT_EQ(store.GetLatestBefore(At(2005, 5, 1, 9)), nullptr);
}

TEST(CSetteiEventFile, FindOutOfOrderEventSearchesFromTheTail) {
  testenv::TempHome home;
  CSetteiEventFile store;
  Add(store, "early", At(2005, 5, 1), 12500);
  Add(store, "late", At(2005, 7, 1), 11000);
  Add(store, "same", At(2005, 6, 1, 10), 99999);  // the same date and time never contradicts
  const auto& l = store.m_SetteiEventDataList;
  // Seen from the tail, "same" is skipped for its equal time, then "late" contradicts: it is
  // later, yet its 11000 is below 12000. "early" contradicts too, with 12500 at an earlier date,
  // but it is reached after "late".
  EXPECT_EQ(store.FindOutOfOrderEvent(At(2005, 6, 1, 10), 12000), l[1].get());
  // On 1 August "same" is no longer at the same time. It is earlier with 99999, above 12600, so
  // the tail element itself is returned.
  EXPECT_EQ(store.FindOutOfOrderEvent(At(2005, 8, 1), 12600), l[2].get());
  // An equal reading is no contradiction: "late" has 11000 as well and is passed over, so the
  // search goes on to "early", whose 12500 is too high for an earlier date.
  EXPECT_EQ(store.FindOutOfOrderEvent(At(2005, 6, 1, 10), 11000), l[0].get());
  // All three events are later and have higher readings than 10000, so nothing contradicts.
  EXPECT_EQ(store.FindOutOfOrderEvent(At(2005, 4, 1), 10000), nullptr);
  // A date that is not valid can't be ordered against the events, and the result is null.
  EXPECT_EQ(store.FindOutOfOrderEvent(COleDateTime(0.0, COleDateTime::invalid), 0), nullptr);
}

TEST(CSetteiEventFile, AddIfMissingKeepsOneEventPerTitleReadingAndDay) {
  testenv::TempHome home;
  CSetteiEventFile store;
  // The key is title, reading and calendar day. The second call differs only in the hour and is
  // dropped; each of the next three changes one part of the key and is kept, which makes four
  // events.
  store.AddIfMissing("給油", At(2005, 6, 1, 8), 1000);
  store.AddIfMissing("給油", At(2005, 6, 1, 20), 1000);  // another time of the same day
  store.AddIfMissing("給油", At(2005, 6, 2, 8), 1000);
  store.AddIfMissing("給油", At(2005, 6, 1, 8), 1001);
  store.AddIfMissing("洗車", At(2005, 6, 1, 8), 1000);
  COleDateTime bad;
  bad.SetStatus(COleDateTime::invalid);
  // The stored value 123.0 differs from that of the first bad date, but the status decides: the
  // second "x" is a duplicate, so the total is five.
  COleDateTime otherBad(123.0, COleDateTime::invalid);
  store.AddIfMissing("x", bad, 0);
  store.AddIfMissing("x", otherBad, 0);  // two dates that are not valid match

  ASSERT_EQ(store.m_SetteiEventDataList.size(), 5u);
  // The event added first stays as it was; the later 20:00 entry does not update its time.
  EXPECT_EQ(store.m_SetteiEventDataList[0]->m_dtEventDate, At(2005, 6, 1, 8));
  EXPECT_TRUE(store.Exists("給油", At(2005, 6, 1, 23), 1000));
  EXPECT_FALSE(store.Exists("給油", At(2005, 6, 3), 1000));
}

TEST(CSetteiEventFile2ForOnlyEventTitle, TitlesOnceInOrderOfFirstAppearance) {
  testenv::TempHome home;
  const std::string path = home.DataFolder() + "MyEvent2.dat";
  {
    CSetteiEventFile2ForOnlyEventTitle store;
    // Six calls leave four titles. Comparison is exact, so the full-width and the half-width AB
    // are two different titles.
    for (const char* t : {"通勤", "洗車", "通勤", "ＡＢ", "AB", "洗車"}) store.AddTitle(t);
    ASSERT_TRUE(store.SaveSetteiFile());
  }
  // Each title is stored as a complete event record in the same layout as the dated events, with
  // reading 0 and the empty date as fillers.
  const std::string expected = Bytes()
                                   .u16(1)
                                   .i32(4)
                                   .i32(0)
                                   .str("\x92\xca\x8b\xce")
                                   .date(-657434.0)
                                   .i32(0)
                                   .str("\x90\xf4\x8e\xd4")
                                   .date(-657434.0)
                                   .i32(0)
                                   .str("\x82\x60\x82\x61")
                                   .date(-657434.0)
                                   .i32(0)
                                   .str("AB")
                                   .date(-657434.0)
                                   .data();
  EXPECT_EQ(testenv::ReadFile(path), expected);

  CSetteiEventFile2ForOnlyEventTitle store;
  ASSERT_TRUE(store.LoadSetteiFile());
  EXPECT_TRUE(store.FindTitle("ＡＢ"));
  EXPECT_FALSE(store.FindTitle("ab"));
  EXPECT_EQ(store.m_SetteiEventDataList[1]->m_dtEventDate, COleDateTime::EmptyDate());
  // Letter case counts, so "ab" is added next to the loaded "AB" and the list grows from four to
  // five.
  store.AddTitle("ab");
  EXPECT_EQ(store.m_SetteiEventDataList.size(), 5u);
}

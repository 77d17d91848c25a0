// The editors' reading of "MyEvent.dat": the event-title list, the recent-event box, the same-date
// preset and the conflict lookup, over small hand-built event files.
#include "dialogs/EditorEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/CDataFuseigouDlgModel.h"
#include "dialogs/CEditKyuuyuDlgModel.h"
#include "settings/CSetteiEventFile.h"
#include "support/TestEnv.h"

namespace {

// The tests write small event lists to a file in a temporary home with Write, then open
// EditorEvents on it and pass its File() to the code under test. Three readers are covered: the
// title list builder, the refuelling model's opening, and the conflict check. Ev order becomes
// file order, which decides some of the results, so the rows of a list cannot be shuffled freely.
// Write has to come before EditorEvents is used.
struct Ev {
  const char* title;
  COleDateTime date;
  int odometer;
};

// The hour defaults to midnight, so two events of one day can still differ as date-times. The
// preset test relies on this.
COleDateTime Day(int y, int m, int d, int h = 0) { return COleDateTime(y, m, d, h, 0, 0); }

class EditorEventsTest : public ::testing::Test {
 protected:
  // The ASSERT_TRUE at the end leaves only this helper when saving fails; the calling test still
  // runs on.
  void Write(const std::vector<Ev>& events) {
    CSetteiEventFile file;
    for (const Ev& e : events) {
      auto rec = std::make_unique<CSetteiEventData>();
      rec->m_strEventTitle = e.title;
      rec->m_dtEventDate = e.date;
      rec->m_iOdometer = e.odometer;
      file.m_SetteiEventDataList.push_back(std::move(rec));
    }
    ASSERT_TRUE(file.SaveSetteiFile());
  }
  static std::vector<std::string> Titles(const std::vector<EventTitleItem>& items) {
    std::vector<std::string> titles;
    for (const EventTitleItem& i : items) titles.push_back(i.title);
    return titles;
  }
  // Three distinct texts, so that an item's failureText shows which group of the list it came
  // from.
  static const EventTitleFailureTexts kTexts;
  static constexpr const char* kPresets[] = {"通勤", "給油", "洗車"};

  testenv::TempHome home;
  testenv::MessageRecorder messages;
};

const EventTitleFailureTexts EditorEventsTest::kTexts{"own", "latest", "preset"};

TEST_F(EditorEventsTest, TitleListPutsOwnSameDayLatestAndPresetTitlesOnceEach) {
  // 洗車 is also a preset, 遠出 occurs twice, 近所 lies on another day without being the latest, and 最新
  // has the latest date.
  Write({{"洗車", Day(2005, 3, 1, 9), 900},
         {"遠出", Day(2005, 3, 1), 1000},
         {"近所", Day(2005, 2, 1), 800},
         {"最新", Day(2005, 4, 1), 1200},
         {"遠出", Day(2005, 3, 1), 1010}});
  EditorEvents events;
  std::string title = "自分";
  int odometer = 5;
  auto items = BuildEventTitleList(events.File(), false, Day(2005, 3, 1), title, odometer, kPresets, kTexts);
  // After the entry's own title come 洗車 and 遠出 of the same day (洗車 at 9:00 still counts), the
  // latest event, then the presets. The second 遠出 and the preset 洗車 are dropped as repeats, and 近所
  // does not appear.
  EXPECT_EQ(Titles(items), (std::vector<std::string>{"自分", "洗車", "遠出", "最新", "通勤", "給油"}));
  // Item 1 is a same-day event, so those share the failure text of the entry's own title.
  EXPECT_STREQ(items[1].failureText, "own");
  EXPECT_STREQ(items[3].failureText, "latest");
  EXPECT_STREQ(items[5].failureText, "preset");
  EXPECT_EQ(title, "自分") << "an existing entry keeps its title";
  EXPECT_EQ(odometer, 5);

  // A new entry takes the last same-day event not yet listed.
  title.clear();
  items = BuildEventTitleList(events.File(), true, Day(2005, 3, 1), title, odometer, kPresets, kTexts);
  EXPECT_EQ(Titles(items), (std::vector<std::string>{"洗車", "遠出", "最新", "通勤", "給油"}));
  EXPECT_EQ(title, "遠出");
  // The reading is that of the first 遠出. The second one, at 1010, repeats a listed title and so
  // does not replace it.
  EXPECT_EQ(odometer, 1000);
}

TEST_F(EditorEventsTest, LongTitlesAreComparedWhole) {
  const std::string common(90, 'a');  // alike in their first 80 bytes and more
  const std::string first = common + "1", second = common + "2";
  // Ev keeps bare pointers, so both strings must be named variables that outlive this call.
  Write({{first.c_str(), Day(2005, 3, 1), 1}, {second.c_str(), Day(2005, 3, 1), 2}});
  EditorEvents events;
  std::string title;
  int odometer = 0;
  const auto items = BuildEventTitleList(events.File(), true, Day(2005, 3, 1), title, odometer, {}, kTexts);
  EXPECT_EQ(Titles(items), (std::vector<std::string>{first, second}));
  // If only the first 80 bytes were compared, the second title would pass for a repeat and the
  // preset would stay at the first.
  EXPECT_EQ(title, second);
}

TEST_F(EditorEventsTest, RefuellingPresetsPreferTheExactDateThenTheLatestEarlierEvent) {
  // Both 朝 and 当日 fall on 1 March, but only 当日 is at midnight, the time the cases use. For 2 March
  // the order is by time, so 朝 at 8:00 supplies 1000 although 当日 stands later in the file.
  Write({{"朝", Day(2005, 3, 1, 8), 1000}, {"前日", Day(2005, 2, 28), 990}, {"当日", Day(2005, 3, 1), 1005}});
  struct Case {
    COleDateTime date;
    const char* title;
    int odometer;
    bool box;
  };
  const Case cases[] = {
      {Day(2005, 3, 1), "当日", 1005, true},  // exact date wins over the earlier event
      {Day(2005, 3, 2), "給油", 1000, true},  // the latest earlier event, by date and time
      {Day(2005, 2, 1), "給油", 42, false},   // before every event: the document's reading stays
  };
  for (const Case& c : cases) {
    // A fresh model and event reader for each case, so no preset carries over from the one before.
    CEditKyuuyuDlgModel m;
    m.m_bShinki = 1;
    m.m_strGendoukiSyurui = "ガソリン";
    m.m_strEventTitle = "給油";
    // The reading and title set here are what must remain wherever no event supplies one: 給油 stays
    // in two cases, 42 in one.
    m.m_nOdometer = 42;
    m.m_timeHiduke = c.date;
    EditorEvents events;
    m.OnInitDialog(events);
    SCOPED_TRACE(c.date.Format("%Y/%m/%d"));
    EXPECT_EQ(m.m_strEventTitle, c.title);
    EXPECT_EQ(m.m_nOdometer, c.odometer);
    EXPECT_EQ(m.m_aSaikinEvent.shown, c.box);
  }
  CEditKyuuyuDlgModel m;
  m.m_bShinki = 1;
  m.m_strGendoukiSyurui = "ガソリン";
  m.m_timeHiduke = Day(2005, 3, 2);
  EditorEvents events;
  m.OnInitDialog(events);
  // The box shows the date without the 8:00 that made this event the latest.
  EXPECT_EQ(m.m_aSaikinEvent.m_strSaikinEventHiduke, "2005/03/01");
  EXPECT_EQ(m.m_aSaikinEvent.m_strSaikinEventTitle, "朝");
  EXPECT_EQ(m.m_aSaikinEvent.m_nSaikinEventOdometer, 1000);
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(EditorEventsTest, ConflictLookupTakesTheNearestEventToTheEndOnly) {
  Write({{"古い", Day(2005, 1, 1), 500}, {"後A", Day(2005, 5, 1), 900}, {"後B", Day(2005, 6, 1), 950}});
  EditorEvents events;
  // The later events read 900 and 950. Neither is below 900, so there is no conflict.
  EXPECT_FALSE(CDataFuseigouDlgModel::Check(events.File(), Day(2005, 3, 1), 900, "Km"))
      << "an equal reading passes";
  // 古い reads 500, well above 100, but lies on the checked day itself and is left out of the
  // comparison.
  EXPECT_FALSE(CDataFuseigouDlgModel::Check(events.File(), Day(2005, 1, 1), 100, "Km"))
      << "the same day passes";
  // Both 後A (900) and 後B (950) are below 1000; the one nearer the end of the file is reported. The
  // unit is handed through from the caller.
  const auto conflict = CDataFuseigouDlgModel::Check(events.File(), Day(2005, 3, 1), 1000, "Mile");
  ASSERT_TRUE(conflict);
  EXPECT_EQ(conflict->m_strEventTitle, "後B");
  EXPECT_EQ(conflict->m_strHiduke, "2005/06/01");
  EXPECT_EQ(conflict->m_nOdometer, 950);
  EXPECT_EQ(conflict->m_strKyoriTanni, "Mile");
  // Here 後B and 後A are above 600 and pass, and the check still goes on to find 古い at 500.
  const auto earlier = CDataFuseigouDlgModel::Check(events.File(), Day(2004, 12, 1), 600, "Km");
  ASSERT_TRUE(earlier);
  EXPECT_EQ(earlier->m_strEventTitle, "古い") << "a later event below the reading";
}

TEST_F(EditorEventsTest, AnEmptyEventFileLetsEverythingPass) {
  EditorEvents events;
  EXPECT_FALSE(CDataFuseigouDlgModel::Check(events.File(), Day(2005, 3, 1), 123456, "Km"));
  std::string title;
  int odometer = 7;
  const auto items =
      BuildEventTitleList(events.File(), true, Day(2005, 3, 1), title, odometer, kPresets, kTexts);
  // The blank row comes from the latest-event step, not from the empty own title: the earlier test
  // also starts a new entry with an empty title and gets no such row.
  EXPECT_EQ(Titles(items), (std::vector<std::string>{"", "通勤", "給油", "洗車"}))
      << "the latest of none is blank";
  EXPECT_EQ(odometer, 7);
}

}  // namespace

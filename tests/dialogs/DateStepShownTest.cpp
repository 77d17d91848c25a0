// What a date's step changes of what the editor shows (its title, reading and recent-event box): where
// it changes any, OK stops, so that what it stores is what the user saw (the window judges that from its
// controls). The events file holds an event before the dates and one on a date of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/CEditKyuuyuDlgModel.h"
#include "dialogs/CEditSoukouDlgModel.h"
#include "settings/CSetteiEventFile.h"
#include "support/TestEnv.h"

namespace {

class DateStepShownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CSetteiEventFile file;
    file.AddIfMissing("前回", COleDateTime(2005, 2, 20, 0, 0, 0), 5000);
    file.AddIfMissing("洗車", COleDateTime(2005, 3, 5, 0, 0, 0), 5100);
    ASSERT_TRUE(file.SaveSetteiFile());
  }
  testenv::TempHome home;
  testenv::MessageRecorder messages;
};

struct Case {
  const char* name;
  COleDateTime before;  ///< the date the editor showed, with its step run
  COleDateTime typed;
  int reading;  ///< the reading the user typed after that
  bool shown;
};
// The first step puts the box of the earlier event in, and its reading; the reading typed after it is
// what the dialog shows.
const Case kCases[] = {
    {"another day after the same event, the reading as it was", COleDateTime(2005, 3, 1, 0, 0, 0),
     COleDateTime(2005, 3, 2, 0, 0, 0), 5000, false},
    {"a day with an event of its own: its title and reading", COleDateTime(2005, 3, 1, 0, 0, 0),
     COleDateTime(2005, 3, 5, 0, 0, 0), 5000, true},
    {"another day after the same event puts its reading over the one typed",
     COleDateTime(2005, 3, 1, 0, 0, 0), COleDateTime(2005, 3, 2, 0, 0, 0), 5020, true},
    {"before every event: the box goes", COleDateTime(2005, 3, 1, 0, 0, 0), COleDateTime(2005, 1, 1, 0, 0, 0),
     5000, true},
};

TEST_F(DateStepShownTest, Refuelling) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    CEditKyuuyuDlgModel m;
    m.m_bShinki = 1;
    m.m_strGendoukiSyurui = "ガソリン";
    m.m_timeHiduke = c.before;
    EditorEvents events;
    m.OnDateChanged(events);
    m.m_nOdometer = c.reading;
    m.m_timeHiduke = c.typed;
    const auto shown = [&] {
      return std::vector<std::string>{m.m_strEventTitle, std::to_string(m.m_nOdometer),
                                      m.m_aSaikinEvent.ShownText()};
    };
    const std::vector<std::string> before = shown();
    m.OnDateChanged(events);
    EXPECT_EQ(shown() != before, c.shown);
  }
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(DateStepShownTest, Driving) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    CEditSoukouDlgModel m;
    m.m_bShinki = 1;
    m.m_bHeikinSoukou = 1;
    m.m_timeSyukkoHiduke = m.m_timeNyuukoHiduke = c.before;
    EditorEvents events;
    m.OnSyukkoHidukeChanged(events);
    m.m_nOdometerSyukko = c.reading;
    m.m_nOdometerNyuuko = c.reading + 10;
    m.m_timeSyukkoHiduke = c.typed;
    const auto shown = [&] {
      return std::vector<std::string>{m.m_strEventTitle, std::to_string(m.m_nOdometerSyukko),
                                      std::to_string(m.m_nOdometerNyuuko), m.m_aSaikinEvent.ShownText(),
                                      m.m_timeNyuukoHiduke.Format("%Y-%m-%d")};
    };
    const std::vector<std::string> before = shown();
    m.OnSyukkoHidukeChanged(events);
    // The arrival date follows the departure's: a day that moves nothing else still moves it.
    EXPECT_NE(shown(), before);
    EXPECT_EQ(m.m_timeNyuukoHiduke, c.typed);
  }
  EXPECT_TRUE(messages.texts.empty());
}

}  // namespace

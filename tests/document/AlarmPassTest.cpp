// The alarm pass: the warning and caution of the newest entry of each maintenance spot, raised by the
// largest odometer reading of the book and by date; the alarm-list counters; the acknowledgement toggle.
#include <gtest/gtest.h>

#include <string>

#include "DocFixture.h"
#include "SpotEntries.h"

namespace {

using spotentries::Day;

// Each test fills a book through the spotentries helpers, gives the maintenance entries their
// alarm settings and then runs the pass. The pass leaves its result in two places: the raised
// flags and condition code of the entries, and four counters of the document. The tests therefore
// keep references to the entries they added and compare both afterwards. Most tests go through Run
// with a date of their own; two call RecalculateLogs, which shows that the pass is part of it and
// where it gets today from.
const COleDateTime kNull(0.0, COleDateTime::null);
// Both constants hold the day value 0.0, which as a plain date would be long past and so already
// reached. Only the status says that there is no date to compare with.
const COleDateTime kInvalid(0.0, COleDateTime::invalid);

// Kind 0 looks at the distances only, 1 at the dates only and 2 at both; 3 stands for no alarm.
// The distances are odometer readings to be reached by the largest one in the book, not kilometres
// driven since the entry.
struct AlarmSettings {
  int syubetu;
  int chuuiKyori, keihouKyori;
  COleDateTime chuuiDate, keihouDate;
};

void Apply(CTeiki& e, const AlarmSettings& s) {
  e.m_iAlarmSyubetu = s.syubetu;
  e.m_nAlarmChuuihouSetteiKyori = s.chuuiKyori;
  e.m_nAlarmKeihouSetteiKyori = s.keihouKyori;
  e.m_dtAlarmChuuihouSetteiHiduke = s.chuuiDate;
  e.m_dtAlarmKeihouSetteiHiduke = s.keihouDate;
}

class AlarmPassTest : public DocTest {
 protected:
  void SetUp() override { doc = NewDoc(); }

  /// The newest entry of a spot with these settings, numbered as the recalculation does.
  CTeikiOil& AddSpot(const COleDateTime& date, const std::string& spot, const AlarmSettings& s) {
    CTeikiOil& e = spotentries::AddOil(*doc, date, spot, "", 5000);
    Apply(e, s);
    return e;
  }

  // The numbering has to come first: the pass evaluates only the newest entry of each spot, and
  // entries added by a test have not been numbered yet.
  void Run(const COleDateTime& today) {
    doc->CheckLogMostNewItem2();
    doc->CheckAlarm(today);
  }

  // The order is acknowledged warnings, open warnings, acknowledged cautions, open cautions; the
  // braced expectations below rely on it.
  struct Counters {
    int keihouKakuninzumi, keihou, chuuihouKakuninzumi, chuuihou;
    bool operator==(const Counters&) const = default;
  };
  Counters CountersOf() const {
    return {doc->m_nKeihouKakuninzumiCount, doc->m_nKeihouCount, doc->m_nChuuihouKakuninzumiCount,
            doc->m_nChuuihouCount};
  }

  std::unique_ptr<CTavimorDoc> doc;
};

TEST_F(AlarmPassTest, RaisesByKindDistanceAndDate) {
  const COleDateTime today(2005, 3, 4, 12, 0, 0);
  const COleDateTime past = Day(2005, 3, 1), future = Day(2005, 3, 10);
  struct Case {
    const char* name;
    int largestOdometer;
    AlarmSettings s;
    COleDateTime today;
    // The condition code is 1 for distance, 2 for date and 3 for both together, 0 when nothing is
    // raised and 10 for kind 3. If caution and warning are raised by different measures, it is the
    // warning's: 8700 km with a past warning date gives 2.
    int keihou, chuuihou, jouken;
  };
  // Distances 8500 (caution) and 9000 (warning); the readings of the other settings of each case are
  // reached on purpose, so that a kind that looked at them would show.
  const Case cases[] = {
      {"distance: caution", 8700, {0, 8500, 9000, past, past}, today, 0, 1, 1},
      {"distance: warning at the reading", 9000, {0, 8500, 9000, past, past}, today, 1, 0, 1},
      {"distance: below both", 8499, {0, 8500, 9000, past, past}, today, 0, 0, 0},
      {"date: caution", 9999, {1, 8500, 9000, past, future}, today, 0, 1, 2},
      {"date: warning", 9999, {1, 8500, 9000, past, past}, today, 1, 0, 2},
      {"date: today is the warning date",
       9999,
       {1, 8500, 9000, past, Day(2005, 3, 4)},
       Day(2005, 3, 4),
       1,
       0,
       2},
      {"date: a second before the warning date",
       9999,
       {1, 8500, 9000, future, Day(2005, 3, 4)},
       COleDateTime(2005, 3, 3, 23, 59, 59),
       0,
       0,
       0},
      {"date: null and invalid dates", 9999, {1, 8500, 9000, kInvalid, kNull}, Day(2030, 1, 1), 0, 0, 0},
      {"both: caution by distance, warning by date", 8700, {2, 8500, 9000, future, past}, today, 1, 1, 2},
      {"both: warning by distance and date", 9000, {2, 8500, 9000, future, past}, today, 1, 0, 3},
      {"both: warning by distance only", 9000, {2, 8500, 9000, future, future}, today, 1, 0, 1},
      {"both: caution by distance and date", 8700, {2, 8500, 9000, past, future}, today, 0, 1, 3},
      {"both: caution by date only", 100, {2, 8500, 9000, past, future}, today, 0, 1, 2},
      {"both: null dates, distance below", 100, {2, 8500, 9000, kNull, kNull}, today, 0, 0, 0},
      {"no alarm", 9999, {3, 8500, 9000, past, past}, today, 0, 0, 10},
      {"unknown kind", 9999, {4, 8500, 9000, past, past}, today, 0, 0, 0},
  };
  // At 8700 the caution reading 8500 is reached and the warning reading 9000 is not, so only the
  // caution is raised. At 9000 the warning takes its place instead of joining it. In this table
  // both flags are up together only where the distance raises the caution and the date the
  // warning.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing destroys the entry of the previous case, so the reference to it must not outlive
    // its round of the loop.
    doc->m_LogList.clear();
    // The largest reading is on an older drive; the newest entry, a refuelling, reads less.
    spotentries::AddDrive(*doc, Day(2004, 6, 1), "", c.largestOdometer);
    CTeikiOil& oil = AddSpot(Day(2004, 7, 1), "エンジンオイル", c.s);
    spotentries::AddKyuuyu(*doc, Day(2004, 8, 1), "", 50);
    // Flags of an earlier pass must not survive.
    oil.m_nAlarmKeihouFlg = oil.m_nAlarmChuuihouFlg = 1;
    // No case expects 7, so a condition code that the pass failed to write would show in every one
    // of them.
    oil.m_nAlarmHatureiJouken = 7;

    Run(c.today);

    EXPECT_EQ(oil.m_nAlarmKeihouFlg, c.keihou);
    EXPECT_EQ(oil.m_nAlarmChuuihouFlg, c.chuuihou);
    EXPECT_EQ(oil.m_nAlarmHatureiJouken, c.jouken);
  }
  // Even the unknown kind 4 passes without a message to the user.
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(AlarmPassTest, OnlyTheNewestEntryOfASpotIsEvaluated) {
  // The reading 20000 is past the older entry's warning at 2000 but short of the newer one's
  // caution at 30000. The older entry would raise a warning if it were evaluated.
  spotentries::AddDrive(*doc, Day(2004, 1, 1), "", 20000);
  CTeikiOil& older = AddSpot(Day(2004, 2, 1), "エンジンオイル", {0, 1000, 2000, kNull, kNull});
  CTeikiOil& newer = AddSpot(Day(2004, 3, 1), "エンジンオイル", {0, 30000, 40000, kNull, kNull});
  // Stale results are planted here because the pass must clear superseded entries too, not just
  // skip them.
  older.m_nAlarmKeihouFlg = 1;
  older.m_nAlarmHatureiJouken = 1;

  Run(Day(2005, 3, 4));

  EXPECT_EQ(older.m_nAlarmKeihouFlg, 0);
  EXPECT_EQ(older.m_nAlarmChuuihouFlg, 0);
  EXPECT_EQ(older.m_nAlarmHatureiJouken, 0);
  EXPECT_EQ(newer.m_nAlarmKeihouFlg, 0);
  EXPECT_EQ(newer.m_nAlarmChuuihouFlg, 0);
  EXPECT_EQ(CountersOf(), (Counters{0, 0, 0, 0}));
}

// An entry is sorted by its highest raised level, and only the acknowledgement of that level
// counts. Warnings: A is acknowledged, B and E are open. Cautions: C is acknowledged, D and G are
// open. That makes 1, 2, 1, 2.
TEST_F(AlarmPassTest, CountersSortTheNewestEntriesByLevelAndAcknowledgement) {
  spotentries::AddDrive(*doc, Day(2004, 1, 1), "", 8700);  // caution readings 8500 reached, warning 9000 not
  const AlarmSettings warning{0, 100, 200, kNull, kNull};
  const AlarmSettings caution{0, 8500, 9000, kNull, kNull};
  const AlarmSettings both{2, 8500, 9000, kNull, Day(2005, 1, 1)};  // caution by distance, warning by date
  // An older acknowledged warning of spot A: not the newest, so not counted.
  AddSpot(Day(2004, 2, 1), "A", warning).m_nAlarmKeihouKakuninFlg = 1;
  AddSpot(Day(2004, 3, 1), "A", warning).m_nAlarmKeihouKakuninFlg = 1;    // warning, acknowledged
  AddSpot(Day(2004, 3, 2), "B", warning).m_nAlarmChuuihouKakuninFlg = 1;  // warning, not acknowledged
  AddSpot(Day(2004, 3, 3), "C", caution).m_nAlarmChuuihouKakuninFlg = 1;  // caution, acknowledged
  CTeikiOil& d = AddSpot(Day(2004, 3, 4), "D", caution);                  // caution, not acknowledged
  d.m_nAlarmKeihouKakuninFlg = 1;
  AddSpot(Day(2004, 3, 4), "G", caution).m_nAlarmKeihouKakuninFlg = 1;  // caution, not acknowledged
  CTeikiOil& e = AddSpot(Day(2004, 3, 5), "E", both);  // both raised: counts once, as a warning
  e.m_nAlarmChuuihouKakuninFlg = 1;
  AddSpot(Day(2004, 3, 6), "F", {3, 0, 0, kNull, kNull}).m_nAlarmKeihouKakuninFlg = 1;  // no alarm
  // A leftover count shows that the pass starts from zero instead of adding to the old value.
  doc->m_nKeihouCount = 99;

  Run(Day(2005, 3, 4));

  EXPECT_EQ(CountersOf(), (Counters{1, 2, 1, 2}));
  // The pass leaves the acknowledgements alone.
  EXPECT_EQ(d.m_nAlarmKeihouKakuninFlg, 1);
  EXPECT_EQ(e.m_nAlarmChuuihouKakuninFlg, 1);
  EXPECT_EQ(host.calls.back(), "update");
}

TEST_F(AlarmPassTest, EmptyBookHasNoAlarms) {
  // With no entry to visit, the counters must still be reset, or the alarm list would keep the
  // numbers of an earlier state.
  doc->m_nKeihouKakuninzumiCount = doc->m_nKeihouCount = doc->m_nChuuihouKakuninzumiCount =
      doc->m_nChuuihouCount = 3;
  doc->RecalculateLogs();
  EXPECT_EQ(CountersOf(), (Counters{0, 0, 0, 0}));
}

TEST_F(AlarmPassTest, RecalculationTakesTodayFromTheClock) {
  // The fixture's clock reads 2005-03-04 17:45:12.
  CTeikiOil& due = AddSpot(Day(2004, 1, 1), "A", {1, 0, 0, kNull, Day(2005, 3, 4)});
  // The warning time is one second after the clock's, so only the caution, due since midnight, is
  // raised. The distances of 0 would count as reached at any reading, but kind 1 ignores them.
  CTeikiOil& notYet =
      AddSpot(Day(2004, 1, 2), "B", {1, 0, 0, Day(2005, 3, 4), COleDateTime(2005, 3, 4, 17, 45, 13)});
  doc->RecalculateLogs();
  EXPECT_EQ(due.m_nAlarmKeihouFlg, 1);
  EXPECT_EQ(notYet.m_nAlarmKeihouFlg, 0);
  EXPECT_EQ(notYet.m_nAlarmChuuihouFlg, 1);
  EXPECT_EQ(CountersOf(), (Counters{0, 1, 0, 1}));
}

TEST_F(AlarmPassTest, AcknowledgingTogglesTheWarningElseTheCaution) {
  spotentries::AddDrive(*doc, Day(2004, 1, 1), "", 8700);
  CTeikiOil& both = AddSpot(Day(2004, 2, 1), "A", {2, 8500, 9000, kNull, Day(2005, 1, 1)});
  CTeikiOil& caution = AddSpot(Day(2004, 2, 2), "B", {0, 8500, 9000, kNull, kNull});
  Run(Day(2005, 3, 4));
  ASSERT_EQ(CountersOf(), (Counters{0, 1, 0, 1}));

  // The argument is a position in the entry list, counted from 0 in the order of adding: the drive
  // is 0, spot A is 1 and spot B is 2.
  doc->SetAlarmKakuninzumi(1);
  EXPECT_EQ(both.m_nAlarmKeihouKakuninFlg, 1);
  EXPECT_EQ(both.m_nAlarmChuuihouKakuninFlg, 0);  // the warning's, not the caution's
  doc->SetAlarmKakuninzumi(2);
  EXPECT_EQ(caution.m_nAlarmChuuihouKakuninFlg, 1);
  EXPECT_EQ(caution.m_nAlarmKeihouKakuninFlg, 0);
  // A further pass sorts the entries by their new acknowledgements: both move from the open to the
  // acknowledged counters, and the second pair of calls moves them back.
  Run(Day(2005, 3, 4));
  EXPECT_EQ(CountersOf(), (Counters{1, 0, 1, 0}));

  doc->SetAlarmKakuninzumi(1);
  doc->SetAlarmKakuninzumi(2);
  EXPECT_EQ(both.m_nAlarmKeihouKakuninFlg, 0);
  EXPECT_EQ(caution.m_nAlarmChuuihouKakuninFlg, 0);
  Run(Day(2005, 3, 4));
  EXPECT_EQ(CountersOf(), (Counters{0, 1, 0, 1}));
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(AlarmPassTest, AcknowledgingAnEntryWithNothingRaisedOnlyTellsTheUser) {
  CTeikiOil& quiet = AddSpot(Day(2004, 2, 1), "A", {0, 8500, 9000, kNull, kNull});
  spotentries::AddDrive(*doc, Day(2004, 3, 1), "", 100);
  // Both acknowledgements start at 1, so a toggle made in spite of the message would show as 0.
  quiet.m_nAlarmKeihouKakuninFlg = 1;
  quiet.m_nAlarmChuuihouKakuninFlg = 1;
  Run(Day(2005, 3, 4));

  doc->SetAlarmKakuninzumi(0);
  doc->SetAlarmKakuninzumi(1);  // a drive holds no alarm either

  const std::string text =
      "void CTavimorDoc::SetAlarmKakuninzumi(POSITION aLogListPos ,bool bKakuninzumiFlg, bool bAlarmFlg)\n"
      "警報、注意報が出ていないﾛｸﾞのﾎﾟｼﾞｼｮﾝが与えられています。開発者へ連絡してください。";
  EXPECT_EQ(messages.texts, (std::vector<std::string>{text, text}));
  EXPECT_EQ(quiet.m_nAlarmKeihouKakuninFlg, 1);
  EXPECT_EQ(quiet.m_nAlarmChuuihouKakuninFlg, 1);
  EXPECT_EQ(quiet.m_nAlarmKeihouFlg, 0);
  EXPECT_EQ(quiet.m_nAlarmChuuihouFlg, 0);
}

}  // namespace

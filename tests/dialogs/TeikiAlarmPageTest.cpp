// The alarm page of the maintenance wizard without its window: dates, distance checks against the
// newest reading, the shown controls, acknowledgements, spins, and the spot defaults of
// "AlarmData.dat" for new, newest and older entries (with the mended faults).
#include <gtest/gtest.h>

#include "TeikiWizardFixture.h"
#include "settings/CSeibiSyumokuAlarmDlgModel.h"

namespace {

const COleDateTime kDay(2024, 12, 10, 0, 0, 0);
const char kMissingSpot[] =
    "当該「整備箇所」のアラームに関するデータが見つかりません。\n\n新規に作成します。";
const char kKeihouPast[] = "警報設定距離が過去の距離になっています。";
const char kChuuiPast[] = "注意報設定距離が過去の距離になっています。";
// The blank at the end belongs to the message; the tests compare whole strings.
const char kChuuiBefore[] = "注意報設定距離が当該イベントの距離より以前の距離になっています。 ";

// Walks a wizard to its alarm page, for a new oil entry or an existing water entry. Each helper
// calls Open, which replaces the sheet, so a reference taken from Alarm() before the call is no
// longer valid after it. The helpers return void because ASSERT_TRUE leaves the function with a
// plain return.
class TeikiAlarmPageTest : public TeikiWizardTest {
 protected:
  /// A new oil entry on day with reading odometer, shown up to the alarm page for the oil type.
  void NewOilUpToAlarm(const COleDateTime& day, int odometer, const char* oilType = "エンジンオイル") {
    Open(Entry(0, 0, true, day, odometer));
    Event().m_nOdometer = odometer;  // typed over what the events preset
    ASSERT_TRUE(Next(Page::event));
    // The oil page refuses Next without an oil type, and the type is also the name under which the
    // alarm page finds its defaults.
    sheet->m_pageOil.m_strOilType = oilType;
    ASSERT_TRUE(Next(Page::oil));
  }
  /// An existing water entry with its own alarm values, shown up to the alarm page.
  void ExistingUpToAlarm(bool bSaisin, int kind = 2, int ackKeihou = 0) {
    EditTeikiPages pages = Entry(1, 0, false, kDay, 50000, bSaisin);
    pages.m_aSeibiPage.m_strSeibiKasyo = "ラジエタークーラント";
    EditTeikiAlarmPage& a = pages.m_aAlarmPage;
    // Kind 0 warns by distance, 1 by date, 2 by both and 3 by neither.
    a.m_iAlarmSyubetu = kind;
    a.m_nAlarmNen = 3;
    a.m_nAlarmKyori = 3000;
    a.m_nChuuihouKyori = 300;
    a.m_nChuuihouNissuu = 30;
    a.m_bAlarmKeihouKakuninFlg = ackKeihou;
    Open(pages);
    ASSERT_TRUE(Next(Page::event));
    ASSERT_TRUE(Next(Page::seibi));
  }
};

TEST_F(TeikiAlarmPageTest, ANewEntryTakesItsSpotsDefaultsAndComputesDatesAndDistances) {
  NewOilUpToAlarm(COleDateTime(2024, 6, 15, 0, 0, 0), 50000);
  const CEditTeikiAlarmPPageModel& a = Alarm();
  EXPECT_EQ(a.m_iAlarmSyubetu, 2);
  EXPECT_EQ(a.m_nAlarmTuki, 6);
  EXPECT_EQ(a.m_nAlarmKyori, 3000);
  EXPECT_EQ(a.m_nChuuihouNissuu, 15);
  EXPECT_EQ(a.m_nChuuihouKyori, 300);
  // Six months after 2024-06-15 is 12-15, and 15 days before that is 11-30. The distances go the
  // same way: 50000 + 3000 = 53000, less 300 = 52700.
  EXPECT_EQ(a.m_strAlarmKeihouSetteiHiduke, "2024年 12月 15日 （Sun）");
  EXPECT_EQ(a.m_strAlarmChuuihouSetteiHiduke, "2024年 11月 30日 （Sat）");
  EXPECT_EQ(a.m_nAlarmKeihouSetteiKyori, 53000);
  EXPECT_EQ(a.m_nAlarmChuuihouSetteiKyori, 52700);
  EXPECT_EQ(a.m_strKyoriTanniAto, "Km 後");
  EXPECT_TRUE(messages.texts.empty()) << "an empty event file makes the newest reading 0";
}

TEST_F(TeikiAlarmPageTest, TheWarningDateFollowsMonthEndsAndLeapYears) {
  struct Case {
    COleDateTime day;
    int years, months;
    const char* warning;
  };
  const Case cases[] = {
      {COleDateTime(2024, 12, 10, 0, 0, 0), 1, 0, "2025年 12月 10日 （Wed）"},
      {COleDateTime(2024, 6, 15, 0, 0, 0), 0, 7, "2025年 01月 15日 （Wed）"},
      {COleDateTime(2024, 1, 31, 0, 0, 0), 0, 1, "2024年 02月 29日 （Thu）"},
      {COleDateTime(2023, 1, 31, 0, 0, 0), 0, 1, "2023年 02月 28日 （Tue）"},
  };
  for (const Case& c : cases) {
    NewOilUpToAlarm(c.day, 0);
    Alarm().m_nAlarmNen = c.years;
    Alarm().m_nAlarmTuki = c.months;
    Alarm().m_nChuuihouNissuu = 30;
    // The caution date is counted back from the warning date, so the warning date is computed
    // first.
    Alarm().CalKeihouDate();
    Alarm().CalChuuihouDate();
    EXPECT_EQ(Alarm().m_strAlarmKeihouSetteiHiduke, c.warning);
  }
  NewOilUpToAlarm(kDay, 0);
  Alarm().m_nAlarmNen = 1;
  Alarm().m_nAlarmTuki = 0;
  Alarm().m_nChuuihouNissuu = 30;
  Alarm().CalKeihouDate();
  Alarm().CalChuuihouDate();
  EXPECT_EQ(Alarm().m_timeAlarmChuuihouSetteiHiduke, COleDateTime(2025, 11, 10, 0, 0, 0));
}

TEST_F(TeikiAlarmPageTest, DistancesAreCheckedAgainstTheNewestReadingAndOnlyWarn) {
  Events(
      {{COleDateTime(2024, 1, 1, 0, 0, 0), 49500, "a"}, {COleDateTime(2023, 6, 1, 0, 0, 0), 49800, "older"}});
  NewOilUpToAlarm(kDay, 50000);
  EXPECT_EQ(Alarm().m_nLatestOdometer, 49500) << "the latest date, not the largest reading";
  messages.texts.clear();
  // The warning falls at 50000 + 3000 = 53000 and the caution at 53000 - 3500 = 49500, which lies
  // below the entry's own 50000. The value is kept all the same; the page gives the message and
  // points the focus at the caution distance.
  Alarm().OnEnChangeKyori(3000, 3500);
  EXPECT_EQ(messages.texts, std::vector<std::string>{kChuuiBefore});
  EXPECT_EQ(Alarm().m_nAlarmChuuihouSetteiKyori, 49500);
  EXPECT_EQ(Alarm().m_nFocusId, CEditTeikiAlarmPPageModel::kIdChuuihouKyori);

  Events({{COleDateTime(2025, 1, 1, 0, 0, 0), 60000, "newest"}});
  // Cleared before the page is opened, because showing it already runs the check: 53000 and 52700
  // both lie below the newest reading of 60000.
  messages.texts.clear();
  NewOilUpToAlarm(kDay, 50000);
  EXPECT_EQ(messages.texts, (std::vector<std::string>{kKeihouPast, kChuuiPast}));
  messages.texts.clear();
  ExistingUpToAlarm(false);
  EXPECT_EQ(Alarm().m_nAlarmKeihouSetteiKyori, 53000);
  EXPECT_TRUE(messages.texts.empty()) << "an older entry is not warned";
}

TEST_F(TeikiAlarmPageTest, ShownControlsByEntryAndKind) {
  struct Case {
    bool saisin;
    int kind, ack;
    AlarmPageShown shown;
  };
  // The third flag is on for kinds 0 and 2 and the fourth for kinds 1 and 2, but an older entry
  // has both off even with kind 2. The fifth follows the acknowledged warning.
  const Case cases[] = {
      {false, 2, 1, {true, false, false, false, true, false}},
      {true, 0, 0, {false, true, true, false, false, false}},
      {true, 1, 0, {false, true, false, true, false, false}},
      {true, 2, 1, {false, true, true, true, true, false}},
      {true, 3, 0, {false, true, false, false, false, false}},
  };
  for (const Case& c : cases) {
    ExistingUpToAlarm(c.saisin, c.kind, c.ack);
    EXPECT_EQ(Alarm().m_shown, c.shown) << "newest " << c.saisin << " kind " << c.kind;
  }
}

TEST_F(TeikiAlarmPageTest, AnAcknowledgementCanBeWithdrawnNotSetAndBlocksTheKind) {
  ExistingUpToAlarm(true, 2, 1);
  // A single Cancel is queued, so the first click leaves the acknowledgement at 1 and the kind
  // stays locked until the second click withdraws it.
  messages.answers = {platform::IDCANCEL};
  Alarm().OnBnClickedCheckKakunin(true);
  EXPECT_EQ(Alarm().m_bAlarmKeihouKakuninFlg, 1);
  EXPECT_EQ(messages.icons.back(), platform::MB_ICONERROR);
  Alarm().OnBnClickedRadioAlarmSyubetu(3);
  EXPECT_EQ(Alarm().m_iAlarmSyubetu, 2) << "refused while acknowledged";
  EXPECT_EQ(messages.texts.back(), "注意報または警報が既に確認済みです。\nこの項目の変更はできません。");
  Alarm().OnBnClickedCheckKakunin(true);  // answered OK
  EXPECT_EQ(Alarm().m_bAlarmKeihouKakuninFlg, 0);
  EXPECT_FALSE(Alarm().m_shown.keihouCheck);
  Alarm().OnBnClickedRadioAlarmSyubetu(3);
  EXPECT_EQ(Alarm().m_iAlarmSyubetu, 3);
}

TEST_F(TeikiAlarmPageTest, SpinsStopAtTheirBoundsAndMoveTheDates) {
  NewOilUpToAlarm(COleDateTime(2024, 1, 31, 0, 0, 0), 0);
  CEditTeikiAlarmPPageModel& a = Alarm();  // 0 years, 6 months, 15 days
  // The position is handed in with the step, so a bound can be tried while the fields hold other
  // values: 0 - 1, 11 + 1 and 100 + 1 are all refused, and the date stays at 01-31 plus six
  // months, 07-31.
  a.OnDeltaposSpinNen(0, -1);
  a.OnDeltaposSpinTuki(11, 1);
  a.OnDeltaposSpinNissuu(100, 1);
  EXPECT_EQ(a.m_strAlarmKeihouSetteiHiduke, "2024年 07月 31日 （Wed）") << "nothing at the bounds";
  // Five months from January 31 lands in June, cut to the 30th. One more year gives 2025-06-30,
  // and 15 caution days bring 06-15.
  a.OnDeltaposSpinTuki(6, -1);
  EXPECT_EQ(a.m_nAlarmTuki, 5);
  EXPECT_EQ(a.m_timeAlarmKeihouSetteiHiduke, COleDateTime(2024, 6, 30, 0, 0, 0));
  a.OnDeltaposSpinNen(0, 1);
  EXPECT_EQ(a.m_timeAlarmKeihouSetteiHiduke, COleDateTime(2025, 6, 30, 0, 0, 0));
  EXPECT_EQ(a.m_timeAlarmChuuihouSetteiHiduke, COleDateTime(2025, 6, 15, 0, 0, 0));
  // The step may be larger than one. Zero caution days are allowed and put the caution date on the
  // warning date.
  a.OnDeltaposSpinNissuu(15, -15);
  EXPECT_EQ(a.m_nChuuihouNissuu, 0);
  EXPECT_EQ(a.m_timeAlarmChuuihouSetteiHiduke, COleDateTime(2025, 6, 30, 0, 0, 0));
}

TEST_F(TeikiAlarmPageTest, LeavingStoresTheDefaultsForNewAndNewestEntriesOnly) {
  NewOilUpToAlarm(kDay, 0);
  Alarm().m_nAlarmKyori = 4000;
  ASSERT_TRUE(Back(Page::alarm)) << "Back stores as Next does";
  // StoredSpot opens the file anew, so this sees what was saved and not what the page holds.
  EXPECT_EQ(StoredSpot("エンジンオイル")->m_iKoukanKyori, 4000);

  ExistingUpToAlarm(true);
  Alarm().m_nAlarmKyori = 7000;
  ASSERT_TRUE(Next(Page::alarm));
  EXPECT_EQ(StoredSpot("ラジエタークーラント")->m_iKoukanKyori, 7000);
  EXPECT_EQ(StoredSpot("ラジエタークーラント")->m_iKoukanNen, 3);
}

// Mended: paging through an older entry (whose alarm controls are hidden) overwrote the spot defaults.
TEST_F(TeikiAlarmPageTest, AnOlderEntryLeavesTheSpotDefaultsAlone) {
  const int before = StoredSpot("ラジエタークーラント")->m_iKoukanKyori;
  ExistingUpToAlarm(false);
  ASSERT_TRUE(Next(Page::alarm));
  EXPECT_EQ(StoredSpot("ラジエタークーラント")->m_iKoukanKyori, before);
}

// Mended: a spot missing from "AlarmData.dat" replaced the typed caution values by 500 and 30.
TEST_F(TeikiAlarmPageTest, AMissingSpotIsMadeWithThePagesValues) {
  ExistingUpToAlarm(true);
  // The name is set on the alarm page itself, past page 2, so that leaving the page looks up a
  // spot the file does not have.
  Alarm().m_strSeibiKasyo = "新しい箇所";
  Alarm().m_nChuuihouKyori = 800;
  Alarm().m_nChuuihouNissuu = 45;
  ASSERT_TRUE(Next(Page::alarm));
  EXPECT_EQ(messages.texts.back(), kMissingSpot);
  EXPECT_EQ(Alarm().m_nChuuihouKyori, 800);
  EXPECT_EQ(Alarm().m_nChuuihouNissuu, 45);
  const auto spot = StoredSpot("新しい箇所");
  ASSERT_TRUE(spot);
  EXPECT_EQ(spot->m_iChuuihouKyori, 800);
  EXPECT_EQ(spot->m_iChuuihouNissuu, 45);
  // 3000 comes from the entry built by ExistingUpToAlarm, so the new spot takes the distance as
  // well as the caution values.
  EXPECT_EQ(spot->m_iKoukanKyori, 3000);
}

// A date changed on page 1 while the alarm page follows it: the alarm dates count from the new date and
// the alarm distances from the reading that came with it, so the two pages always agree.
TEST_F(TeikiAlarmPageTest, ADateChangedOnPageOneMovesTheAlarmDatesAndDistancesWithIt) {
  Events({{COleDateTime(2024, 8, 1, 0, 0, 0), 51000, "前回"},
          {COleDateTime(2024, 10, 5, 0, 0, 0), 52000, "当日"}});
  NewOilUpToAlarm(COleDateTime(2024, 6, 15, 0, 0, 0), 50000);
  ASSERT_TRUE(Back(Page::alarm));
  ASSERT_TRUE(Back(Page::oil));
  ASSERT_EQ(Event().m_bAlarmPPageLinked, 1);
  struct Case {
    COleDateTime day;
    int odometer;
    const char *keihou, *chuuihou;
  } const cases[] = {
      {COleDateTime(2024, 9, 1, 0, 0, 0), 51000, "2025年 03月 01日", "2025年 02月 14日"},  // the event before
      {COleDateTime(2024, 10, 5, 0, 0, 0), 52000, "2025年 04月 05日",
       "2025年 03月 21日"},  // an event that day
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keihou);
    // September 1 has no event, so the reading comes from August 1, 51000; six months on is
    // 2025-03-01 and 15 days earlier 02-14. The warning distance becomes 51000 + 3000 = 54000 and
    // the caution 53700. Both exceed the newest reading, 52000, so no message appears.
    Event().OnDatetimechangeHiduke(c.day);
    EXPECT_EQ(Event().m_nOdometer, c.odometer);
    EXPECT_EQ(Alarm().m_timeEventHiduke, c.day);
    // rfind with position 0 is a prefix test; the weekday after the date is left out.
    EXPECT_EQ(Alarm().m_strAlarmKeihouSetteiHiduke.rfind(c.keihou, 0), 0u)
        << Alarm().m_strAlarmKeihouSetteiHiduke;
    EXPECT_EQ(Alarm().m_strAlarmChuuihouSetteiHiduke.rfind(c.chuuihou, 0), 0u)
        << Alarm().m_strAlarmChuuihouSetteiHiduke;
    EXPECT_EQ(Alarm().m_nAlarmKeihouSetteiKyori, c.odometer + 3000);
    EXPECT_EQ(Alarm().m_nAlarmChuuihouSetteiKyori, c.odometer + 3000 - 300);
  }
  EXPECT_TRUE(messages.texts.empty());
}

// Mended: switching the kind computed nothing, so Finish could store a warning date never computed.
TEST_F(TeikiAlarmPageTest, AKindChangeComputesTheDatesAndChecksTheDistances) {
  ExistingUpToAlarm(true, 0);
  // Kind 0 has no date part, so three years from the entry's date must not be there yet; the
  // switch to kind 1 is what computes it.
  EXPECT_NE(Alarm().m_timeAlarmKeihouSetteiHiduke, COleDateTime(2027, 12, 10, 0, 0, 0)) << "distance only";
  Alarm().OnBnClickedRadioAlarmSyubetu(1);
  EXPECT_EQ(Alarm().m_timeAlarmKeihouSetteiHiduke, COleDateTime(2027, 12, 10, 0, 0, 0));
  EXPECT_EQ(Alarm().m_timeAlarmChuuihouSetteiHiduke, COleDateTime(2027, 11, 10, 0, 0, 0));
  EXPECT_TRUE(Alarm().m_shown.date);
}

// Mended: after page 1's Next, a spot changed on page 2 left the alarm page showing (and storing)
// the previous spot's values.
TEST_F(TeikiAlarmPageTest, ANewEntryShowsTheDefaultsOfTheSpotChosenLastOnPageTwo) {
  Open(Entry(1, 0, true, kDay, 0));
  ASSERT_TRUE(Next(Page::event));
  sheet->m_pageSeibi.m_strSeibiKasyo = "ラジエタークーラント";
  sheet->m_pageSeibi.m_nSeibiKasyoSyubetu = 1;
  ASSERT_TRUE(Next(Page::seibi));
  ASSERT_TRUE(Back(Page::alarm));
  ASSERT_TRUE(Back(Page::seibi));
  ASSERT_TRUE(Next(Page::event));  // the link ends here
  ASSERT_TRUE(Next(Page::seibi));  // initialised again, defaults already loaded
  ASSERT_TRUE(Back(Page::alarm));
  // The spot is changed after the alarm page was initialised a second time, when defaults had
  // already been loaded once. Next must show the new spot's six months: 2024-12-10 becomes
  // 2025-06-10.
  sheet->m_pageSeibi.OnBnClickedButtonSeibiKasyo([](CSeibiSyumokuAlarmDlgModel& dlg) {
    dlg.OnInitDialog();
    dlg.SetSelection({1});  // ウインドウｫッシャー液: date alarm, 6 months
    return dlg.OnOK();
  });
  ASSERT_TRUE(Next(Page::seibi));
  EXPECT_EQ(Alarm().m_strLoadedSeibiKasyo, "ウインドウｫッシャー液");
  EXPECT_EQ(Alarm().m_iAlarmSyubetu, 1);
  EXPECT_EQ(Alarm().m_nAlarmTuki, 6);
  EXPECT_EQ(Alarm().m_strAlarmKeihouSetteiHiduke, "2025年 06月 10日 （Tue）");
}

}  // namespace

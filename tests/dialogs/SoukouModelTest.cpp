// The driving dialog's model: times typed in the combos, the section distance, the pattern presets and
// distributions with their messages, the average speed, the expense lines and the OK sequence.
#include <gtest/gtest.h>

#include "dialogs/CEditSoukouDlgModel.h"
#include "settings/CSetteiDefFile.h"
#include "settings/CSetteiEventFile.h"
#include "support/TestEnv.h"

namespace {

// Drives the dialog model without a window: a test fills public fields as a user would, calls the
// handler a control would trigger, then reads back the fields and the recorded messages. Most
// tests start from the same drive that OK accepts and change one thing, so a failure points at
// that change. Events and defaults reach the model through setting files, so a test has to save
// them before it calls the model. Expense lines are edited through a list object that works on the
// model's own data.
class SoukouModelTest : public ::testing::Test {
 protected:
  // A drive that passes OK: 1000 to 1045 on 2005-03-01 from 09:00 to 10:30.
  static CEditSoukouDlgModel Valid() {
    // Only inputs are set here. Section distance, pattern split and speed are not worked out, so a
    // test that needs them must call the method that computes them.
    CEditSoukouDlgModel m;
    m.m_timeSyukkoHiduke = m.m_timeNyuukoHiduke = COleDateTime(2005, 3, 1, 0, 0, 0);
    m.m_timeSyukkoJikan = COleDateTime(2005, 3, 1, 9, 0, 0);
    m.m_timeNyuukoJikan = COleDateTime(2005, 3, 1, 10, 30, 0);
    m.m_nOdometerSyukko = 1000;
    m.m_nOdometerNyuuko = 1045;
    m.m_bHeikinSoukou = 1;
    return m;
  }
  // gtest builds a new fixture object for each TEST_F, so nothing recorded in one test reaches the
  // next. Loops within one test share these members and must clear the texts themselves.
  testenv::TempHome home;
  testenv::MessageRecorder messages;
};

TEST_F(SoukouModelTest, TimeCombosTakeFullWidthDigitsAndRefuseTheRest) {
  // One bad or good text for one combo; a null message means that nothing may be reported.
  struct Case {
    int id;
    const char* text;
    bool ok;
    const char* message;
  };
  const Case cases[] = {
      {CEditSoukouDlgModel::kIdSyukkoJi, "０８", true, nullptr},
      {CEditSoukouDlgModel::kIdSyukkoJi, "12a", false, "出庫時間（時）が不正な値です。修正してください。"},
      {CEditSoukouDlgModel::kIdSyukkoFun, "60", false, "出庫時間（分）が不正な値です。修正してください。"},
      {CEditSoukouDlgModel::kIdNyuukoJi, "24", false, "入庫時間（時）が不正な値です。修正してください。"},
      {CEditSoukouDlgModel::kIdNyuukoFun, "-1", false, "入庫時間（分）が不正な値です。修正してください。"},
      {CEditSoukouDlgModel::kIdJissoukouJi, "x", false, "実走行時間（時）が不正な値です。修正してください。"},
      {CEditSoukouDlgModel::kIdJissoukouFun, "61", false,
       "実走行時間（分）が不正な値です。修正してください。"},
  };
  for (const Case& c : cases) {
    messages.texts.clear();
    CEditSoukouDlgModel m = Valid();
    // Runs before the one combo is overwritten, so that the text under test replaces whatever this
    // call put there.
    m.SetJikanComboText();
    std::string* texts[] = {&m.m_strSyukkoJi,  &m.m_strSyukkoFun,   &m.m_strNyuukoJi,
                            &m.m_strNyuukoFun, &m.m_strJissoukouJi, &m.m_strJissoukouFun};
    // The table lists the four departure and arrival combos first, then the two actual time
    // combos. Ids below kIdJissoukouJi index from kIdSyukkoJi, the others from 4, so
    // kIdJissoukouJi gives 0 + 4 = 4. This relies on the ids being consecutive within each group
    // and in the order of the table.
    const int first = CEditSoukouDlgModel::kIdSyukkoJi;
    *texts[c.id < CEditSoukouDlgModel::kIdJissoukouJi ? c.id - first
                                                      : c.id - CEditSoukouDlgModel::kIdJissoukouJi + 4] =
        c.text;
    EXPECT_EQ(m.OnKillfocusJikan(c.id), c.ok) << c.text;
    EXPECT_EQ(messages.texts, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
  }
  CEditSoukouDlgModel m = Valid();
  // 11:00 is a valid hour but lies after the arrival at 10:30 on the same day. The return value
  // judges the combo's text alone, so it stays true while the order of the two times is reported
  // by message.
  m.m_strSyukkoJi = "１１";
  ASSERT_TRUE(m.OnKillfocusJikan(CEditSoukouDlgModel::kIdSyukkoJi)) << "the combo itself is fine";
  EXPECT_EQ(m.m_timeSyukkoJikan, COleDateTime(2005, 3, 1, 11, 0, 0));
  EXPECT_EQ(messages.texts.back(), "入庫時間が出庫時間より過去です。修正してください。");
  // Hour and minute are handled by separate calls. After both, departure is 10:30, equal to the
  // arrival, which has a message of its own.
  m.m_strSyukkoJi = "10";
  m.m_strSyukkoFun = "30";
  ASSERT_TRUE(m.OnKillfocusJikan(CEditSoukouDlgModel::kIdSyukkoJi));
  ASSERT_TRUE(m.OnKillfocusJikan(CEditSoukouDlgModel::kIdSyukkoFun));
  EXPECT_EQ(messages.texts.back(), "入庫時間と出庫時間が同じ時間です。修正してください。");
  const auto hours = CEditSoukouDlgModel::HourItems();
  const auto minutes = CEditSoukouDlgModel::MinuteItems();
  // First item, last item and count are joined into one string: hours give "1", "23" and 23 items,
  // minutes "00", "55" and 12 items, which fits steps of five.
  EXPECT_EQ(hours.front() + hours.back() + std::to_string(hours.size()), "12323");
  EXPECT_EQ(minutes.front() + minutes.back() + std::to_string(minutes.size()), "005512");
}

TEST_F(SoukouModelTest, SpeedFollowsTheActualTime) {
  CEditSoukouDlgModel m = Valid();
  // The section is 1045 - 1000 = 45 and the time 1 h 30 min, so the speed is 45 / 1.5 = 30. The
  // total of 90 minutes shows that the second call keeps the hour entered by the first.
  m.m_strJissoukouJi = "1";
  m.m_strJissoukouFun = "30";
  ASSERT_TRUE(m.OnKillfocusJikan(CEditSoukouDlgModel::kIdJissoukouJi));
  ASSERT_TRUE(m.OnKillfocusJikan(CEditSoukouDlgModel::kIdJissoukouFun));
  EXPECT_EQ(m.m_tsJissoukouJikan.GetTotalMinutes(), 90);
  EXPECT_EQ(m.m_dHeikinSokudo, 30.0);
  EXPECT_EQ(m.m_strHeikinSokudo, "30.00");
  // Only the reading changes, so the speed has to come from the current readings: 1 over 2 hours
  // is 0.5, shown without a leading zero.
  m.m_nOdometerNyuuko = 1001;
  m.m_tsJissoukouJikan = CTimeSpan(0, 2, 0, 0);
  m.CalHeikinSokudo();
  EXPECT_EQ(m.m_strHeikinSokudo, ".50");
  // A zero time has no speed; the text becomes empty and the number 0 instead of a division by
  // zero.
  m.m_tsJissoukouJikan = CTimeSpan();
  m.CalHeikinSokudo();
  EXPECT_EQ(m.m_strHeikinSokudo, "");
  EXPECT_EQ(m.m_dHeikinSokudo, 0.0);
}

TEST_F(SoukouModelTest, ReadingsKeepTheSectionPositive) {
  CEditSoukouDlgModel m = Valid();
  // The departure is above the arrival, so leaving the departure field lifts the arrival to
  // departure plus the default distance, 1200 + 10 = 1210. The single ticked pattern takes all 10,
  // and no message appears because the readings were put in order.
  m.m_nOdometerNyuuko = 1100;
  m.m_nOdometerSyukko = 1200;
  m.OnKillfocusOdometerSyukko();
  EXPECT_EQ(m.m_nOdometerNyuuko, 1210);
  EXPECT_EQ(m.m_nKukanSoukouKyori, 10);
  EXPECT_EQ(m.m_nHeikinSoukouKyori, 10);
  EXPECT_TRUE(messages.texts.empty());
  // Unlike the handler above, this check only judges and reports. Equal and smaller arrivals have
  // different messages, and both stay in the recorder because it is not cleared between the calls.
  m.m_nOdometerNyuuko = 1200;
  EXPECT_FALSE(m.CheckOdoMeterKyori());
  m.m_nOdometerNyuuko = 1190;
  EXPECT_FALSE(m.CheckOdoMeterKyori());
  EXPECT_EQ(messages.texts,
            (std::vector<std::string>{"ｵﾄﾞﾒｰﾀｰ距離で入庫時が出庫時と同距離です。修正してください。",
                                      "ｵﾄﾞﾒｰﾀｰ距離で入庫時が出庫時より少ない距離です。修正してください。"}));
}

TEST_F(SoukouModelTest, PatternPresetsSplitTheSectionOverTheTickedPatterns) {
  // Ticks a, e and u stand for the average, Kou and Aku patterns in that order, and d is the
  // section to split. The last ticked pattern gets the rest and each ticked one before it gets 1,
  // so 1,1,1 over 50 gives 1, 1 and 48.
  struct Case {
    int a, e, u, d;
    int heikin, kou, aku;
    int ticksAfter;  // a*100 + e*10 + u
    const char* message;
  };
  const char* kShort =
      "当該区間走行距離が短いため、各走行パターンに割り振りができません。\n\nチェックを解除します。";
  const char* kNone = "走行パターンのチェックボックスは最低１箇所チェックが必要です。";
  // The last two rows are the fallbacks. Three patterns do not fit in a section of 2, and no tick
  // at all is not allowed; both end with only the average pattern ticked, holding the whole
  // section.
  const Case cases[] = {
      {1, 0, 0, 50, 50, 0, 0, 100, nullptr}, {0, 1, 0, 50, 0, 50, 0, 10, nullptr},
      {0, 0, 1, 50, 0, 0, 50, 1, nullptr},   {1, 1, 0, 50, 1, 49, 0, 110, nullptr},
      {1, 1, 1, 50, 1, 1, 48, 111, nullptr}, {1, 0, 1, 50, 1, 0, 49, 101, nullptr},
      {0, 1, 1, 50, 0, 1, 49, 11, nullptr},  {1, 1, 1, 2, 2, 0, 0, 100, kShort},
      {0, 0, 0, 50, 50, 0, 0, 100, kNone},
  };
  for (const Case& c : cases) {
    messages.texts.clear();
    CEditSoukouDlgModel m = Valid();
    m.m_bHeikinSoukou = c.a;
    m.m_bKouNenpiSoukou = c.e;
    m.m_bAkuNenpiSoukou = c.u;
    m.m_nOdometerNyuuko = m.m_nOdometerSyukko + c.d;
    // A leftover value that no row expects, so rows with 0 here prove that an unticked pattern's
    // distance is cleared.
    m.m_nKouNenpiSoukouKyori = 99;
    m.SetSoukouPatternDefault();
    SCOPED_TRACE(testing::Message() << c.a << c.e << c.u << " over " << c.d);
    EXPECT_EQ(m.m_nHeikinSoukouKyori, c.heikin);
    EXPECT_EQ(m.m_nKouNenpiSoukouKyori, c.kou);
    EXPECT_EQ(m.m_nAkuNenpiSoukouKyori, c.aku);
    // Packs the three ticks into one number, so 1,1,0 becomes 110 and a single comparison covers
    // them all.
    EXPECT_EQ(m.m_bHeikinSoukou * 100 + m.m_bKouNenpiSoukou * 10 + m.m_bAkuNenpiSoukou, c.ticksAfter);
    EXPECT_EQ(messages.texts, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
  }
}

TEST_F(SoukouModelTest, TypedPatternDistancesGiveTheRestToTheLastTicked) {
  // heikinIn and kouIn are the typed distances; the three after them are the expected split. The
  // Aku distance has no input, since it can only be the last pattern and receive the rest.
  struct Case {
    int a, e, u;
    int heikinIn, kouIn;
    int heikin, kou, aku;
    const char* message;
  };
  const char* kKouZero =
      "高燃費走行距離が０になってしまいます。\n\n値を修正するか、高燃費走行のチェックをはずしてください。";
  const char* kAkuZero =
      "低燃費走行距離が０になってしまいます。\n\n値を修正するか、低燃費走行のチェックをはずしてください。";
  // Typed values stand while they leave something for the last ticked pattern: 30 of 100 leaves
  // 70. If they use up the section (100) or exceed it (120), a message appears and the split
  // returns to the preset, 1 and 99. A lone pattern ignores its typed value, so 5 becomes 100.
  const Case cases[] = {
      {1, 1, 0, 30, 0, 30, 70, 0, nullptr},
      {1, 1, 0, 100, 0, 1, 99, 0, kKouZero},
      {1, 1, 0, 120, 0, 1, 99, 0,
       "平均的走行パターンの距離が当該区間走行を超えています。値を修正してください。"},
      {1, 1, 1, 30, 20, 30, 20, 50, nullptr},
      {1, 1, 1, 50, 50, 1, 1, 98, kAkuZero},
      {1, 1, 1, 90, 50, 1, 1, 98,
       "３走行パターンの合計が当該区間走行を超えています。正しい値を入力してください。"},
      {1, 0, 1, 40, 0, 40, 0, 60, nullptr},
      {1, 0, 1, 100, 0, 1, 0, 99, kAkuZero},
      {1, 0, 1, 101, 0, 1, 0, 99, "平均的走行パターンが当該区間走行を超えています。値を修正してください。"},
      {0, 1, 1, 0, 40, 0, 40, 60, nullptr},
      {0, 1, 1, 0, 100, 0, 1, 99, kAkuZero},
      {0, 1, 1, 0, 130, 0, 1, 99, "高燃費走行パターンが当該区間走行を超えています。値を修正してください。"},
      {0, 1, 0, 0, 5, 0, 100, 0, nullptr},
  };
  for (const Case& c : cases) {
    messages.texts.clear();
    CEditSoukouDlgModel m = Valid();
    // A section of 100 makes the expected rest simply 100 less the typed distances.
    m.m_nOdometerNyuuko = m.m_nOdometerSyukko + 100;
    m.m_bHeikinSoukou = c.a;
    m.m_bKouNenpiSoukou = c.e;
    m.m_bAkuNenpiSoukou = c.u;
    m.m_nHeikinSoukouKyori = c.heikinIn;
    m.m_nKouNenpiSoukouKyori = c.kouIn;
    m.SetSoukouPatternKyori();
    SCOPED_TRACE(testing::Message() << c.a << c.e << c.u << " " << c.heikinIn << "/" << c.kouIn);
    EXPECT_EQ(m.m_nHeikinSoukouKyori, c.heikin);
    EXPECT_EQ(m.m_nKouNenpiSoukouKyori, c.kou);
    EXPECT_EQ(m.m_nAkuNenpiSoukouKyori, c.aku);
    EXPECT_EQ(messages.texts, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
  }
  // With no tick the typed distance of 7 is left alone and only an error is reported, whereas the
  // preset method ticks the average pattern itself.
  CEditSoukouDlgModel none = Valid();
  none.m_bHeikinSoukou = 0;
  none.m_nHeikinSoukouKyori = 7;
  none.SetSoukouPatternKyori();
  EXPECT_EQ(none.m_nHeikinSoukouKyori, 7);
  EXPECT_EQ(messages.texts.back(),
            "エラー：CCEditSoukouDlg::SetSoukouPatternKyori(void) ﾁｪｯｸは最低１箇所必要です。");
}

TEST_F(SoukouModelTest, PatternEditsShowForTickedAndTheLastTakesTheRest) {
  CEditSoukouDlgModel m;
  // Indexes 0, 1 and 2 follow the tick order average, Kou, Aku. With 0 and 2 ticked, 2 is the last
  // and takes the rest, so it cannot be typed into.
  m.m_bHeikinSoukou = 1;
  m.m_bAkuNenpiSoukou = 1;
  EXPECT_TRUE(m.IsPatternShown(0));
  EXPECT_FALSE(m.IsPatternShown(1));
  EXPECT_TRUE(m.IsPatternEditable(0));
  EXPECT_FALSE(m.IsPatternEditable(2));
  m.m_bAkuNenpiSoukou = 0;
  EXPECT_FALSE(m.IsPatternEditable(0)) << "a single pattern takes the whole section";
}

TEST_F(SoukouModelTest, OkRefusesInOrderWithItsMessageAndField) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing; each gets a fresh
    // valid drive to spoil.
    void (*change)(CEditSoukouDlgModel&);
    const char* message;
    int focus;
  };
  // The first row spoils both the date and the reading, yet only the date is reported, which pins
  // the order of the checks. The last row turns on the actual time without giving one.
  const Case cases[] = {
      {"arrival day first",
       [](CEditSoukouDlgModel& m) {
         m.m_timeNyuukoHiduke = COleDateTime(2005, 2, 28, 0, 0, 0);
         m.m_nOdometerNyuuko = 0;
       },
       "入庫日付が出庫日付より過去です。修正してください。", CEditSoukouDlgModel::kIdNyuukoHiduke},
      {"equal times", [](CEditSoukouDlgModel& m) { m.m_timeNyuukoJikan = m.m_timeSyukkoJikan; },
       "入庫時間と出庫時間が同じ時間です。修正してください。", CEditSoukouDlgModel::kIdNyuukoJi},
      {"same reading", [](CEditSoukouDlgModel& m) { m.m_nOdometerNyuuko = 1000; },
       "ｵﾄﾞﾒｰﾀｰ距離で入庫時が出庫時と同距離です。修正してください。", CEditSoukouDlgModel::kIdOdometerNyuuko},
      {"no actual time", [](CEditSoukouDlgModel& m) { m.m_bJissoukouJikan = 1; },
       "実走行時間が ' 00 ' 時間　 ' 00 ' 分です。 修正してください。", CEditSoukouDlgModel::kIdJissoukouJi},
  };
  for (const Case& c : cases) {
    messages.texts.clear();
    CEditSoukouDlgModel m = Valid();
    c.change(m);
    EditorEvents events;
    const EditorOk ok = m.OnOK(events);
    EXPECT_EQ(ok.kind, EditorOk::Kind::refused) << c.what;
    EXPECT_EQ(ok.focusId, c.focus) << c.what;
    // Comparing the whole list, not just its last text, shows that OK stops at the first refusal.
    EXPECT_EQ(messages.texts, std::vector<std::string>{c.message}) << c.what;
  }
}

TEST_F(SoukouModelTest, ArrivalConflictIsLookedUpFirstAndOneDialogAtMost) {
  CSetteiEventFile file;
  file.AddIfMissing("出発より前", COleDateTime(2005, 2, 1, 0, 0, 0), 1020);  // conflicts with both readings
  file.AddIfMissing("到着より後", COleDateTime(2005, 4, 1, 0, 0, 0),
                    1010);  // conflicts with the arrival only
  // The model is never handed this object, so it can find the events only once they are saved.
  ASSERT_TRUE(file.SaveSetteiFile());
  // The arrival of 1045 on March 1 is above the 1010 recorded for April, and the departure of 1000
  // is below the 1020 recorded for February. Both ends conflict, but the result carries one event,
  // the arrival's.
  CEditSoukouDlgModel m = Valid();
  m.m_strKyoriTanni = "Km";
  EditorEvents events;
  const EditorOk ok = m.OnOK(events);
  ASSERT_EQ(ok.kind, EditorOk::Kind::conflict);
  EXPECT_EQ(ok.conflict->m_strEventTitle, "到着より後");

  CEditSoukouDlgModel departure = Valid();
  departure.m_timeNyuukoHiduke = COleDateTime(2005, 5, 1, 0, 0, 0);  // after both events: the arrival passes
  const EditorOk second = departure.OnOK(events);
  ASSERT_EQ(second.kind, EditorOk::Kind::conflict);
  EXPECT_EQ(second.conflict->m_strEventTitle, "出発より前") << "the departure lookup when the arrival passes";
  // Conflicts are handed back in the result for the caller to show, not reported as messages.
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(SoukouModelTest, OkWithoutActualTimeClearsTimeAndSpeed) {
  CEditSoukouDlgModel m = Valid();
  // A time of 1 h 30 min is present but its flag is off, so OK has to discard it along with the
  // speed rather than keep a hidden value.
  m.m_tsJissoukouJikan = CTimeSpan(0, 1, 30, 0);
  m.m_bJissoukouJikan = 0;
  EditorEvents events;
  ASSERT_EQ(m.OnOK(events).kind, EditorOk::Kind::close);
  EXPECT_EQ(m.m_tsJissoukouJikan.GetTotalSeconds(), 0);
  EXPECT_EQ(m.m_dHeikinSokudo, 0.0);
  EXPECT_EQ(m.m_strHeikinSokudo, "");
}

TEST_F(SoukouModelTest, NewEntryTakesTheRecentEventAndTheDefaultDistance) {
  CSetteiEventFile file;
  file.AddIfMissing("前回", COleDateTime(2005, 2, 20, 0, 0, 0), 5000);
  ASSERT_TRUE(file.SaveSetteiFile());
  CEditSoukouDlgModel m;
  EXPECT_EQ(m.m_nSoukouKyoriDefault, 10) << "unless the document sets it";
  // Marks the drive as a new entry, so opening the dialog fills the readings in: the event of
  // February 20 gives 5000, the default distance makes the arrival 5010, and the section of 10
  // splits into 1 and 9.
  m.m_bShinki = 1;
  m.m_timeSyukkoHiduke = m.m_timeNyuukoHiduke = COleDateTime(2005, 3, 1, 0, 0, 0);
  m.m_bHeikinSoukou = 1;
  m.m_bKouNenpiSoukou = 1;
  EditorEvents events;
  m.OnInitDialog(events);
  EXPECT_TRUE(m.m_aSaikinEvent.shown);
  EXPECT_EQ(m.m_nOdometerSyukko, 5000);
  EXPECT_EQ(m.m_nOdometerNyuuko, 5010);
  EXPECT_EQ(m.m_nHeikinSoukouKyori, 1);
  EXPECT_EQ(m.m_nKouNenpiSoukouKyori, 9);
  EXPECT_EQ(m.m_strKyoriTanni + m.m_strSokudoTanni, "KmKm/h");

  // A departure date with an event of its own moves the arrival date and takes that event's reading.
  file.AddIfMissing("当日", COleDateTime(2005, 3, 5, 0, 0, 0), 5100);
  // Saved again because the date handler below must find the new event, which falls on the very
  // day chosen.
  ASSERT_TRUE(file.SaveSetteiFile());
  m.m_timeSyukkoHiduke = COleDateTime(2005, 3, 5, 0, 0, 0);
  EditorEvents again;
  m.OnSyukkoHidukeChanged(again);
  EXPECT_EQ(m.m_timeNyuukoHiduke, COleDateTime(2005, 3, 5, 0, 0, 0));
  EXPECT_EQ(m.m_strEventTitle, "当日");
  EXPECT_EQ(m.m_nOdometerSyukko, 5100);
  EXPECT_EQ(m.m_nOdometerNyuuko, 5100) << "the title list's same-day preset comes last";
}

// Mended: a departure date that moved the readings left the section distance, its split and the speed
// at the readings before (both readings 19282 beside a section of 10).
TEST_F(SoukouModelTest, AfterADateChangeTheSectionIsArrivalLessDeparture) {
  CSetteiEventFile file;
  file.AddIfMissing("前回", COleDateTime(2005, 2, 20, 0, 0, 0), 5000);
  file.AddIfMissing("当日", COleDateTime(2005, 3, 5, 0, 0, 0), 5100);
  ASSERT_TRUE(file.SaveSetteiFile());
  // Expected readings for each departure date. The third row leaves the departure at 1000 with an
  // arrival of 10, so the section is 10 - 1000 = -990, and the distance and speed must follow it
  // even below zero.
  struct Case {
    COleDateTime departure;
    int syukko, nyuuko;
  } const cases[] = {
      {COleDateTime(2005, 3, 1, 0, 0, 0), 5000, 5010},  // an earlier event: its reading and the default
      {COleDateTime(2005, 3, 5, 0, 0, 0), 5100, 5100},  // an event that day: its reading for both
      {COleDateTime(2005, 1, 1, 0, 0, 0), 1000, 10},    // before every event: the default distance
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.departure.Format("%Y-%m-%d"));
    for (const bool twoPatterns : {false, true}) {
      CEditSoukouDlgModel m = Valid();  // 1000 to 1045, split over the ticked patterns
      m.m_bShinki = 1;
      m.m_bKouNenpiSoukou = twoPatterns ? 1 : 0;
      // With one hour of driving the speed equals the section, so one expected number serves both.
      m.m_tsJissoukouJikan = CTimeSpan(0, 1, 0, 0);
      m.SetSoukouPatternDefault();
      // Confirms that the old section of 45 is in place, so a value not recomputed after the date
      // change would show up.
      ASSERT_EQ(m.m_nKukanSoukouKyori, 45);
      m.m_timeSyukkoHiduke = c.departure;
      EditorEvents events;
      m.OnSyukkoHidukeChanged(events);
      EXPECT_EQ(m.m_nOdometerSyukko, c.syukko);
      EXPECT_EQ(m.m_nOdometerNyuuko, c.nyuuko);
      const int section = c.nyuuko - c.syukko;
      EXPECT_EQ(m.m_nKukanSoukouKyori, section);
      EXPECT_EQ(m.m_dHeikinSokudo, section) << "an hour's drive";
      // One ticked pattern is the whole section; a section too short for two waits for the readings to
      // be put right, and OK refuses a section that is not above 0.
      if (!twoPatterns || section >= 2) {
        EXPECT_EQ(m.m_nHeikinSoukouKyori + m.m_nKouNenpiSoukouKyori + m.m_nAkuNenpiSoukouKyori, section);
      }
      // front() on an empty vector would be undefined, but gtest evaluates the streamed part only
      // when the expectation fails, that is, when a text exists.
      EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
    }
  }
}

TEST_F(SoukouModelTest, ExpenseLinesStopAtFiftyAndDeleteShiftsUp) {
  CSetteiDefFile defaults;
  // The rate is saved as a default first, because a new line takes its tax rate from there.
  defaults.m_pSetteiDefData->m_dSyouhizeiritu = 8.0;
  ASSERT_TRUE(defaults.SaveSetteiFile());
  CEditSoukouDlgModel m = Valid();
  const CMoneyLineData fresh = m.NewMoneyLine();
  EXPECT_EQ(fresh.m_dSuuryou, 1.0);
  EXPECT_EQ(fresh.m_dZeiritu, 8.0);
  EXPECT_EQ(fresh.m_nZeiMode, 2);
  EXPECT_EQ(fresh.m_dtShiharaibi, m.m_timeNyuukoHiduke);
  // The list edits the model's own lines, which is why the count and total are read from m below.
  MoneyLineList list = m.Expenses();
  for (int i = 0; i < 50; ++i) {
    ASSERT_TRUE(list.CanAdd()) << i;
    CMoneyLineData line = fresh;
    line.m_strHinmei = "品" + std::to_string(i);
    // Amounts run from 1 to 50, so the total is 50 * 51 / 2 = 1275 and each line can be told apart
    // by its share.
    line.m_nGoukeiKingakuKeihiKomi = i + 1;
    list.Add(line);
  }
  EXPECT_EQ(m.m_nMoneyLineCount, 50);
  EXPECT_EQ(m.m_nMoneyGoukei, 50 * 51 / 2);
  // CanAdd reports the limit itself. Exactly one text is expected, so the fifty calls that
  // returned true were silent.
  EXPECT_FALSE(list.CanAdd());
  EXPECT_EQ(messages.texts, std::vector<std::string>{"ﾃﾞｰﾀの入力は５０個までです。"});

  messages.answers = {platform::IDCANCEL};
  EXPECT_FALSE(list.Delete(2));
  EXPECT_TRUE(list.Delete(2));
  EXPECT_EQ(messages.texts.back(), "削除してもよろしいですか？");
  EXPECT_EQ(m.m_nMoneyLineCount, 49);
  EXPECT_EQ(list.CellText(2, 0), "品3");
  EXPECT_EQ(list.CellText(48, 0), "品49");
  EXPECT_EQ(m.m_aMoneyLineData[49].m_strHinmei, "") << "the freed slot is cleared";
  EXPECT_EQ(m.m_nMoneyGoukei, 50 * 51 / 2 - 3);
}

TEST_F(SoukouModelTest, ExpenseListCellsInColumnOrder) {
  CEditSoukouDlgModel m;
  CMoneyLineData line;
  line.m_strHinmei = "駐車";
  line.m_strHinban = "P-1";
  line.m_nTanka = 300;
  line.m_dSuuryou = 0.5;
  line.m_nSyoukei = 150;
  line.m_nSyouhizei = 7;
  line.m_nGoukeiKingaku = 157;
  line.m_nKeihi = 3;
  line.m_nGoukeiKingakuKeihiKomi = 160;
  line.m_strTenmei = "市営";
  line.m_dtShiharaibi = COleDateTime(2005, 3, 1, 0, 0, 0);
  line.m_strSyumoku = "駐車場";
  line.m_strMemo = "メモ";
  MoneyLineList list = m.Expenses();
  list.Add(line);
  std::string row;
  // Joins the cells with a bar after each one, so a swapped or missing column changes the single
  // string compared below.
  for (int col = 0; col < MoneyLineList::kColumnCount; ++col) row += list.CellText(0, col) + "|";
  EXPECT_EQ(row, "駐車|P-1|300|.50|150|7|157|3|160|市営|2005 年 03月 01日(Tue)|駐車場|メモ|");
  struct Quantity {
    double value;
    const char* text;
  };
  // Two decimals without a leading zero are shown. An exact 0 is ".00", but 0.004, which is not
  // zero and too small for two decimals, shows as asterisks.
  for (const Quantity& q :
       {Quantity{0.0, ".00"}, Quantity{1.0, "1.00"}, Quantity{0.05, ".05"}, Quantity{0.004, "****"}}) {
    line.m_dSuuryou = q.value;
    list.Replace(0, line);
    EXPECT_EQ(list.CellText(0, 3), q.text) << q.value;
  }
  // The columns run from 0 to 12, so 13 is the first one past the end and must throw. ADD_FAILURE
  // catches the case where the call simply returns.
  try {
    list.CellText(0, 13);
    ADD_FAILURE() << "column 13 was taken";
  } catch (const platform::FatalErrorException& e) {
    EXPECT_STREQ(e.what(), "Bad  code nSubItem :void CEditSoukouDlg::SetListMoneyData2Soukou(void)  ");
  }
  // The driving dialog keeps its wider tax column, which the wizard's money page does not share.
  EXPECT_STREQ(list.GetColumns()[5].title, "消費税(外税)");
  EXPECT_EQ(list.GetColumns()[5].width, 80);
  EXPECT_EQ(list.GetColumns()[12].width, 200);
}

}  // namespace

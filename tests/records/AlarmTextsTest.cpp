// How a periodic entry words its alarm, the distance unit of every entry, the alarm list and the
// alarm tab; codes outside their ranges give an error word and a message, and the program goes on.
#include <gtest/gtest.h>

#include "ListCellsSupport.h"
#include "records/CKyuuyu.h"
#include "records/CSoukou.h"
#include "records/CTeikiOil.h"
#include "records/CTeikiSolid.h"
#include "support/TestEnv.h"

namespace {

// Fills an entry whose alarm watches both distance and date, in Km, with the chuuihou limits ahead
// of the keihou ones (34500 before 35000, 20 August before 1 September). The alarm flags, the
// condition and the acknowledgements are left as constructed, so a test that needs them sets them
// itself.
void FillAlarm(CTeiki& e) {
  e.m_strAlarmItemName = "エンジンオイル";
  e.m_dtEventDate = COleDateTime(2024, 3, 5, 9, 7, 0);
  // Full-width text, which the list cells show as stored; the alarm readings are numbers and come
  // out in half-width digits.
  e.m_strOdometer = "３００００";
  e.m_dtAlarmChuuihouSetteiHiduke = COleDateTime(2024, 8, 20, 0, 0, 0);
  e.m_dtAlarmKeihouSetteiHiduke = COleDateTime(2024, 9, 1, 0, 0, 0);
  e.m_nAlarmChuuihouSetteiKyori = 34500;
  e.m_nAlarmKeihouSetteiKyori = 35000;
  e.m_iAlarmSyubetu = 2;
  e.m_wKyoriTanni = 0;
  e.m_nCount = 0;
  e.m_nCountALL = 12;
}

// The keihou flag is looked at first and hides the chuuihou flag. Each level adds the acknowledged
// suffix by its own flag alone: in the row 1, 1, 3, 0, 1 the chuuihou alarm is acknowledged, yet
// the keihou text has no suffix.
TEST(AlarmState, ByLevelConditionAndAcknowledgement) {
  struct Case {
    int keihou, chuuihou, jouken, keihouKakunin, chuuihouKakunin;
    const char* text;
  };
  // A flag counts only when it is exactly 1, so 2 reads as no alarm. A condition outside 1 to 3
  // gives no wording of its own: 4 leaves just the suffix, 0 an empty text.
  const Case cases[] = {
      {0, 0, 1, 0, 0, "注意報待ち"},
      {1, 0, 1, 0, 0, "警報発令:距離"},
      {1, 0, 2, 0, 0, "警報発令:日付"},
      {1, 0, 3, 1, 0, "警報発令:距離と日付（確認済み）"},
      {1, 1, 3, 0, 1, "警報発令:距離と日付"},
      {1, 0, 4, 1, 0, "（確認済み）"},
      {0, 1, 1, 0, 0, "注意報発令警報待ち:距離"},
      {0, 1, 2, 0, 1, "注意報発令警報待ち:日付（確認済み）"},
      {0, 1, 3, 1, 0, "注意報発令警報待ち:距離と日付"},
      {0, 1, 0, 0, 0, ""},
      {2, 0, 1, 0, 0, "注意報待ち"},
  };
  for (const Case& c : cases) {
    // A fresh entry for each case keeps flags of an earlier case out of the next.
    CTeikiOil e;
    FillAlarm(e);
    e.m_nAlarmKeihouFlg = c.keihou;
    e.m_nAlarmChuuihouFlg = c.chuuihou;
    e.m_nAlarmHatureiJouken = c.jouken;
    e.m_nAlarmKeihouKakuninFlg = c.keihouKakunin;
    e.m_nAlarmChuuihouKakuninFlg = c.chuuihouKakunin;
    EXPECT_EQ(e.GetStrAlarmJoutai(), c.text) << c.keihou << c.chuuihou << c.jouken;
  }
}

// The alarm kind, not the stored values, decides what is shown: 0 is distance, 1 date, 2 both, 3
// neither. All limits are filled in throughout, yet kind 0 still answers that no date is set.
TEST(AlarmTexts, ConditionDueDatesAndReadingsByAlarmKind) {
  struct Case {
    int syubetu;
    // The digit at the end of a field is the style passed to the call. Style 1 shortens the date
    // to 2024.09.01 and adds the unit to the reading; style 0 gives the long date and the bare
    // number.
    const char *jouken, *chuuihouHiduke, *keihouHiduke0, *keihouHiduke1, *chuuihouKyori, *keihouKyori0,
        *keihouKyori1;
  };
  const Case cases[] = {
      {0, "走行のみ", "日付設定なし", "日付設定なし", "日付設定なし", "34500", "35000", "35000 Km"},
      {1, "日付のみ", "2024 年 08月 20日(Tue)", "2024 年 09月 01日(Sun)", "2024.09.01", "距離設定なし",
       "距離設定なし", "距離設定なし"},
      {2, "走行と日付", "2024 年 08月 20日(Tue)", "2024 年 09月 01日(Sun)", "2024.09.01", "34500", "35000",
       "35000 Km"},
      {3, "設定なし", "日付設定なし", "日付設定なし", "日付設定なし", "距離設定なし", "距離設定なし",
       "距離設定なし"},
  };
  // Collects the message boxes so that the test can show that none of the four valid kinds raises
  // one.
  testenv::MessageRecorder messages;
  for (const Case& c : cases) {
    CTeikiSolid e;
    FillAlarm(e);
    e.m_iAlarmSyubetu = c.syubetu;
    SCOPED_TRACE(c.syubetu);
    EXPECT_EQ(e.GetStrAlarmJouken(), c.jouken);
    EXPECT_EQ(e.GetStrAlarmChuuihouSetteiHiduke(), c.chuuihouHiduke);
    EXPECT_EQ(e.GetStrAlarmKeihouSetteiHiduke(0), c.keihouHiduke0);
    EXPECT_EQ(e.GetStrAlarmKeihouSetteiHiduke(1), c.keihouHiduke1);
    EXPECT_EQ(e.GetStrAlarmChuuihouSetteiKyori(), c.chuuihouKyori);
    EXPECT_EQ(e.GetStrAlarmKeihouSetteiKyori(0), c.keihouKyori0);
    EXPECT_EQ(e.GetStrAlarmKeihouSetteiKyori(1), c.keihouKyori1);
  }
  EXPECT_TRUE(messages.texts.empty());
}

TEST(DistanceUnit, KmAndMile) {
  testenv::MessageRecorder messages;
  CSoukou drive;
  CKyuuyu fuel;
  CTeikiOil oil;
  FillAlarm(oil);
  EXPECT_EQ(drive.GetStrKyoriTanni(), "Km");
  fuel.m_wKyoriTanni = 1;
  EXPECT_EQ(fuel.GetStrKyoriTanni(), "Mile");
  oil.m_wKyoriTanni = 1;
  EXPECT_EQ(oil.GetStrKyoriTanni(), "Mile");
  // Only style 1 reads the unit, so only it changes with m_wKyoriTanni.
  EXPECT_EQ(oil.GetStrAlarmKeihouSetteiKyori(1), "35000 Mile");
  EXPECT_EQ(oil.GetStrAlarmKeihouSetteiKyori(0), "35000");
  EXPECT_TRUE(messages.texts.empty());
  // The base class has no unit and answers an empty text. The call follows the message check, so
  // only its answer is tested.
  EXPECT_EQ(CLog().GetStrKyoriTanni(), "");
}

TEST(DistanceUnit, UnknownUnitGivesErrorWordAndMessage) {
  testenv::MessageRecorder messages;
  CTeikiOil e;
  FillAlarm(e);
  e.m_wKyoriTanni = 2;
  // The unit on its own gives ｴﾗｰ, but the reading ends in "Err", since it words its unit itself.
  EXPECT_EQ(e.GetStrKyoriTanni(), "ｴﾗｰ");
  EXPECT_EQ(e.GetStrAlarmKeihouSetteiKyori(0), "35000");
  EXPECT_EQ(e.GetStrAlarmKeihouSetteiKyori(1), "35000 Err");
  // Three calls, two messages: style 0 never looks at the unit and so reports nothing. The first
  // text names CLog although an oil entry was asked.
  EXPECT_EQ(messages.texts,
            (std::vector<std::string>{
                "m_wKyoriTanniエラーCLog::GetStrKyoriTanni(void)",
                "値異常m_wKyoriTanni  CString CTeiki::GetStrAlarmKeihouSetteiKyori(int nStyle ) "}));
}

// The kind is checked before the style. With kind 2 the unknown style 2 gives the error word; with
// kind 3 there is nothing to format, so style -1 passes unnoticed and the texts for an unset limit
// come back.
TEST(AlarmTexts, UnknownStyle) {
  testenv::MessageRecorder messages;
  CTeikiOil e;
  FillAlarm(e);
  EXPECT_EQ(e.GetStrAlarmKeihouSetteiHiduke(2), "ｴﾗｰ");
  EXPECT_EQ(e.GetStrAlarmKeihouSetteiKyori(2), "ｴﾗｰ");  // without a message
  e.m_iAlarmSyubetu = 3;
  EXPECT_EQ(e.GetStrAlarmKeihouSetteiHiduke(-1), "日付設定なし");
  EXPECT_EQ(e.GetStrAlarmKeihouSetteiKyori(-1), "距離設定なし");
  // One message for four calls: only the date reports its unknown style.
  EXPECT_EQ(
      messages.texts,
      (std::vector<std::string>{"CString CTeiki::GetStrAlarmKeihouSetteiHiduke(int nStyle )( nStyle値ｴﾗｰ "}));
}

TEST(AlarmTexts, AlarmKindOutOfRangeGivesErrorWordsAndGoesOn) {
  // The nearest values outside the valid 0 to 3, one on each side.
  for (int syubetu : {4, -1}) {
    // Made anew in each pass, so the texts compared below belong to this kind alone.
    testenv::MessageRecorder messages;
    CTeikiOil e;
    FillAlarm(e);
    e.m_iAlarmSyubetu = syubetu;
    SCOPED_TRACE(syubetu);
    EXPECT_EQ(e.GetStrAlarmJouken(), "ｴﾗｰ");
    // Callers see the error word in place of a date or reading. The words are not all alike, so
    // each is compared letter by letter.
    EXPECT_EQ(e.GetStrAlarmChuuihouSetteiHiduke(), "m_iAlarmSyubetueｴﾗｰ");
    EXPECT_EQ(e.GetStrAlarmKeihouSetteiHiduke(0), "m_iAlarmSyubetuｴﾗｰ");
    EXPECT_EQ(e.GetStrAlarmChuuihouSetteiKyori(), "m_iAlarmSyubetueｴﾗｰ");
    EXPECT_EQ(e.GetStrAlarmKeihouSetteiKyori(1), "m_iAlarmSyubetueｴﾗｰ");
    // One message per call, in the order of the calls above, each naming the method that met the
    // bad kind.
    EXPECT_EQ(messages.texts,
              (std::vector<std::string>{
                  "CString CTeiki::GetStrAlarmJouken() ( m_iAlarmSyubetu値ｴﾗｰ ",
                  "CString CTeiki::GetStrAlarmChuuihouSetteiHiduke()( m_iAlarmSyubetu値ｴﾗｰ ",
                  "CString CTeiki::GetStrAlarmKeihouSetteiHiduke(int nStyle ) m_iAlarmSyubetu値ｴﾗｰ ",
                  "CString CTeiki::GetStrAlarmChuuihouSetteiKyori() m_iAlarmSyubetu値ｴﾗｰ ",
                  "CString CTeiki::GetStrAlarmKeihouSetteiKyori(int nStyle ) m_iAlarmSyubetu値ｴﾗｰ "}));
    // The alarm tab still fills its row.
    EXPECT_EQ(e.GetListDataAlarmLogList(2), "ｴﾗｰ");
    // The item name does not depend on the alarm kind, so it stays right beside the error word.
    EXPECT_EQ(e.GetListDataAlarmLogList(0), "エンジンオイル");
  }
}

// Column 0 is a sentence made from the item name, the level and the condition; the columns after
// it show the stored values. Dates use the long form and readings carry no unit, as with style 0.
TEST(AlarmList, EveryColumn) {
  CTeikiOil e;
  FillAlarm(e);
  e.m_nAlarmKeihouFlg = 1;
  e.m_nAlarmHatureiJouken = 1;
  ExpectCells([&](int c) { return e.GetListDataAlarm(c); },
              {{0, "エンジンオイル交換予定の走行距離です。"},
               {1, "2024 年 03月 05日(Tue)"},
               {2, "３００００"},
               {3, "2024 年 08月 20日(Tue)"},
               {4, "2024 年 09月 01日(Sun)"},
               {5, "34500"},
               {6, "35000"}},
              "alarm list");
}

// The two classes differ in one word: oil entries speak of replacement (交換), solid ones of
// inspection (点検). The keihou flag again goes before the chuuihou flag. Without either flag the
// message is empty, where the state text would still say 注意報待ち, and condition 0 empties it even
// with a flag set.
TEST(AlarmList, MessageByClassLevelAndCondition) {
  struct Case {
    int keihou, chuuihou, jouken;
    const char *oil, *solid;
  };
  const Case cases[] = {
      {1, 0, 1, "ATF交換予定の走行距離です。", "ATF点検予定の走行距離です。"},
      {1, 0, 2, "ATF交換予定の時期です。", "ATF点検予定の時期です。"},
      {1, 1, 3, "ATF交換予定の走行距離と時期に達しています。", "ATF点検予定の走行距離と時期に達しています。"},
      {0, 1, 1, "もうすぐATF交換予定走行距離に近づいてきています。",
       "もうすぐATF点検予定走行距離に近づいてきています。"},
      {0, 1, 2, "もうすぐATF交換予定時期に近づいてきています。",
       "もうすぐATF点検予定時期に近づいてきています。"},
      {0, 1, 3, "もうすぐATF交換予定の走行距離と時期に近づいてきています。",
       "もうすぐATF点検予定の走行距離と時期に近づいてきています。"},
      {0, 0, 1, "", ""},
      {1, 0, 0, "", ""},
  };
  for (const Case& c : cases) {
    CTeikiOil oil;
    CTeikiSolid solid;
    // The casts give both pointers one type; without them the braced list would hold two types and
    // the loop would not compile.
    for (CTeiki* e : {static_cast<CTeiki*>(&oil), static_cast<CTeiki*>(&solid)}) {
      FillAlarm(*e);
      e->m_strAlarmItemName = "ATF";
      e->m_nAlarmKeihouFlg = c.keihou;
      e->m_nAlarmChuuihouFlg = c.chuuihou;
      e->m_nAlarmHatureiJouken = c.jouken;
    }
    EXPECT_EQ(oil.GetListDataAlarm(0), c.oil) << c.keihou << c.chuuihou << c.jouken;
    EXPECT_EQ(solid.GetListDataAlarm(0), c.solid) << c.keihou << c.chuuihou << c.jouken;
  }
}

// With kind 3 the limits read as unset, but the state still says 注意報待ち, because it looks at the
// flags and not at the kind. Columns 9 and 10 show m_nCount and m_nCountALL as 0 and 12.
TEST(AlarmTab, EveryColumnWithoutAlarm) {
  testenv::MessageRecorder messages;
  CTeikiSolid e;
  FillAlarm(e);
  e.m_strAlarmItemName = "洗車";
  e.m_iAlarmSyubetu = 3;
  ExpectCells([&](int c) { return e.GetListDataAlarmLogList(c); },
              {{0, "洗車"},
               {1, "注意報待ち"},
               {2, "設定なし"},
               {3, "日付設定なし"},
               {4, "日付設定なし"},
               {5, "距離設定なし"},
               {6, "距離設定なし"},
               {7, "2024 年 03月 05日(Tue)"},
               {8, "３００００"},
               {9, "0"},
               {10, "12"}},
              "alarm tab");
  EXPECT_TRUE(messages.texts.empty());
}

TEST(AlarmTab, IssuedAlarmOnOilEntry) {
  CTeikiOil e;
  FillAlarm(e);
  e.m_nAlarmKeihouFlg = 1;
  e.m_nAlarmChuuihouFlg = 1;
  // The condition words the state in column 1, while the kind set below words column 2 and decides
  // which limits show: kind 1 gives the date in column 4 and no reading in column 6.
  e.m_nAlarmHatureiJouken = 2;
  e.m_iAlarmSyubetu = 1;
  EXPECT_EQ(e.GetListDataAlarmLogList(1), "警報発令:日付");
  EXPECT_EQ(e.GetListDataAlarmLogList(2), "日付のみ");
  EXPECT_EQ(e.GetListDataAlarmLogList(4), "2024 年 09月 01日(Sun)");
  EXPECT_EQ(e.GetListDataAlarmLogList(6), "距離設定なし");
}

// A bad code stored in an entry gives an error word and lets the program go on; a bad column
// number can come only from the program, so it is fatal. The text names the class that was asked,
// which is why both are tried.
TEST(AlarmCells, ColumnOutsideIsAnInternalError) {
  CTeikiOil oil;
  CTeikiSolid solid;
  // The alarm list has columns 0 to 6 and the alarm tab 0 to 10, so these are the first numbers
  // outside on either side.
  for (int c : {-1, 7}) {
    EXPECT_EQ(FatalText([&] { oil.GetListDataAlarm(c); }),
              "Bad nSubItem code:CTeikiOil::GetListDataAlarm(int nSubItem)");
    EXPECT_EQ(FatalText([&] { solid.GetListDataAlarm(c); }),
              "Bad nSubItem code:CTeikiSolid::GetListDataAlarm(int nSubItem)");
  }
  for (int c : {-1, 11}) {
    EXPECT_EQ(FatalText([&] { oil.GetListDataAlarmLogList(c); }),
              "Bad nSubItem code:CTeikiOil::GetListDataAlarmLogList(int nSubItem)");
    EXPECT_EQ(FatalText([&] { solid.GetListDataAlarmLogList(c); }),
              "Bad nSubItem code:CTeikiSolid::GetListDataAlarmLogList(int nSubItem)");
  }
}

// The calls are declared in the base class, so they can be made on an entry of any kind. A fuel
// entry has no alarm and answers with an empty text, not an error word.
TEST(AlarmTexts, OtherEntriesAnswerEmpty) {
  CKyuuyu fuel;
  CLog& log = fuel;
  EXPECT_EQ(log.GetStrAlarmJoutai(), "");
  EXPECT_EQ(log.GetStrAlarmJouken(), "");
  EXPECT_EQ(log.GetStrAlarmKeihouSetteiHiduke(0), "");
  EXPECT_EQ(log.GetStrAlarmKeihouSetteiKyori(1), "");
  EXPECT_EQ(log.GetListDataAlarm(0), "");
  EXPECT_EQ(log.GetListDataAlarmLogList(0), "");
}

}  // namespace

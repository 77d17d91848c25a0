// The number, weather, summary and work texts of the entries.
#include <gtest/gtest.h>

#include "platform/Seams.h"
#include "records/CKirokubo.h"
#include "records/CKyuuyu.h"
#include "records/CSoukou.h"
#include "records/CTeikiOil.h"
#include "records/CTeikiOlder.h"
#include "records/CTeikiSolid.h"

namespace {

// Pins the exact texts that entries produce for numbers, weather codes, one-line summaries and
// kinds of work. The number and weather formatters are called on CLog without an entry, while the
// summary and work tests set an entry's fields and then ask for its text. Summaries contain the
// work word where the entry has one, so a changed word table shows up in both groups of tests.
// Codes outside a table give an error word, except for the weather, which throws.
TEST(NumberTexts, TwoDecimals) {
  struct Case {
    double value;
    const char* text;
    const char* always;
  };
  // Only an exact 0.0 gets the zero text. 0.004 is not zero but would round to .00, so both
  // formatters answer "****", while 0.006 rounds up to .01. Values below one have no leading zero,
  // and 99.999 carries over to 100.00.
  const Case cases[] = {
      {0.0, "--.--", ".00"},          {0.004, "****", "****"},  {0.006, ".01", ".01"},
      {0.05, ".05", ".05"},           {0.5, ".50", ".50"},      {10.0, "10.00", "10.00"},
      {1234.5, "1234.50", "1234.50"}, {35.2, "35.20", "35.20"}, {99.999, "100.00", "100.00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CLog::FormatDouble2(c.value), c.text) << c.value;
    EXPECT_EQ(CLog::FormatDouble2Always(c.value), c.always) << c.value;
  }
}

TEST(NumberTexts, Integers) {
  EXPECT_EQ(CLog::IntToStr(0), "0");
  EXPECT_EQ(CLog::IntToStr(-5), "-5");
  EXPECT_EQ(CLog::IntToStr(1234567), "1234567");
  // The smallest 32-bit value is written as a subtraction because 2147483648 does not fit a 32-bit
  // long before the minus sign is applied.
  EXPECT_EQ(CLog::LongToStr(-2147483647L - 1), "-2147483648");
  EXPECT_EQ(CLog::LongToStr(123456L), "123456");
}

TEST(NumberTexts, WeatherWords) {
  const char* words[] = {"不明", "晴れ", "晴れ:曇り", "曇り", "曇り:雨", "雨", "晴れ:曇り:雨"};
  for (int code = 0; code < 7; ++code) EXPECT_EQ(CLog::GetStrTenkou(code), words[code]) << code;
}

TEST(NumberTexts, WeatherCodeOutsideTheTableIsAnInternalError) {
  for (int code : {-1, 7}) {
    // Caught by hand and not with EXPECT_THROW, so that the message can be compared as well.
    try {
      CLog::GetStrTenkou(code);
      ADD_FAILURE() << code;
    } catch (const platform::FatalErrorException& e) {
      EXPECT_STREQ(e.what(), "Bad nSubItem code:m_iTenkou CSoukou::GetListData(int nSubItem)");
    }
  }
}

TEST(SummaryTexts, Refuelling) {
  CKyuuyu entry;
  entry.m_dKyuuyuRyou = 35.2;
  entry.m_strNenryouBrand = "ＢＰ";
  entry.m_nMantan = 1;
  // The litres go through the two-decimal format, which is why 0.0 litres reads "--.--" further
  // down. The brand follows without a separator.
  EXPECT_EQ(entry.GetStrGaiyou(), "給油　：（満タン）35.20リッターＢＰ");
  entry.m_nMantan = 0;
  entry.m_dKyuuyuRyou = 0.0;
  EXPECT_EQ(entry.GetStrGaiyou(), "給油　：（非満タン）--.--リッターＢＰ");
}

TEST(SummaryTexts, Driving) {
  CSoukou entry;
  entry.m_strMokutekichi = "箱根";
  entry.m_strKeiro = "東名経由";
  EXPECT_EQ(entry.GetStrGaiyou(), "走行　：箱根東名経由");
}

TEST(SummaryTexts, Oil) {
  CTeikiOil entry;
  entry.m_iTeikiSyubetu = 0;
  entry.m_wOilSyurui = 1;
  entry.m_strHinmei = "ATF-X";
  entry.m_nKoukanHojuu = 1;
  EXPECT_EQ(entry.GetStrGaiyou(), "定期交換/整備(オイル類:ＡＴＦ:ATF-X)補充");
  entry.m_nKoukanHojuu = 2;
  // An unknown replacement code replaces only the last word; the rest of the summary stays intact.
  EXPECT_EQ(entry.GetStrGaiyou(), "定期交換/整備(オイル類:ＡＴＦ:ATF-X)！エラー！");
}

TEST(SummaryTexts, MaintenanceAndCarWash) {
  CTeikiSolid entry;
  entry.m_wLogSyubetu = 200;
  entry.m_iTeikiSyubetu = 1;
  entry.m_strAlarmItemName = "ラジエタークーラント";
  entry.m_strHinmei = "LLC";
  entry.m_nSagyouSyubetu = 1;
  EXPECT_EQ(entry.GetStrGaiyou(), "定期交換/整備(水類:ラジエタークーラント:LLC)補充");
  entry.m_wLogSyubetu = 203;
  entry.m_iTeikiSyubetu = 20;
  entry.m_strAlarmItemName = "洗車";
  entry.m_strHinmei = "";
  entry.m_nSagyouSyubetu = 6;
  // An empty product name still leaves its colon in place, so the bracket ends in ":)".
  EXPECT_EQ(entry.GetStrGaiyou(), "定期交換/整備(洗車:洗車:)清掃");
}

TEST(SummaryTexts, CodesOutsideTheTablesNeverReadPastThem) {
  CTeikiOil oil;
  oil.m_iTeikiSyubetu = 9;
  oil.m_wOilSyurui = 15;
  // The closing 交換 comes from the work code of a newly made entry, which this test leaves
  // untouched.
  EXPECT_EQ(oil.GetStrGaiyou(), "定期交換/整備(ｴﾗｰ:ｴﾗｰ:)交換");
  CTeikiSolid solid;
  solid.m_iTeikiSyubetu = -1;
  EXPECT_EQ(solid.GetStrGaiyou(), "定期交換/整備(ｴﾗｰ::)交換");
}

TEST(SummaryTexts, ClassesWithoutASummaryAnswerEmpty) {
  CLog log;
  CKirokubo kirokubo;
  CTeiki teiki;
  CTeikiWater water;
  // The calls go through CLog pointers to reach each class's own answer. The casts give the braced
  // list one element type, without which it would not compile.
  for (CLog* entry :
       {&log, static_cast<CLog*>(&kirokubo), static_cast<CLog*>(&teiki), static_cast<CLog*>(&water)}) {
    EXPECT_EQ(entry->GetStrGaiyou(), "") << entry->GetClassInfo().name;
    EXPECT_EQ(entry->GetStrSagyouSyubetu(), "") << entry->GetClassInfo().name;
  }
}

TEST(WorkWords, MaintenanceWorkKinds) {
  const char* words[] = {"交換", "補充", "添加", "新規取付", "取り外し", "分解整備", "清掃", "点検",
                         "調整", "修理", "締付", "加工",     "板金",     "塗装",     "処理", "その他"};
  CTeikiSolid entry;
  for (int code = 0; code < 16; ++code) {
    entry.m_nSagyouSyubetu = code;
    EXPECT_EQ(entry.GetStrSagyouSyubetu(), words[code]) << code;
  }
  // One step past each end of the sixteen words.
  for (int code : {16, -1}) {
    entry.m_nSagyouSyubetu = code;
    EXPECT_EQ(entry.GetStrSagyouSyubetu(), "ｴﾗｰ") << code;
  }
}

TEST(WorkWords, OilReplacementOrTopUp) {
  struct Case {
    int code;
    const char* word;
  };
  CTeikiOil entry;
  // Oil entries know two codes only, and their error word differs from the ｴﾗｰ of the other
  // maintenance entries.
  for (const Case c : {Case{0, "交換"}, Case{1, "補充"}, Case{2, "！エラー！"}, Case{-1, "！エラー！"}}) {
    entry.m_nKoukanHojuu = c.code;
    EXPECT_EQ(entry.GetStrSagyouSyubetu(), c.word) << c.code;
  }
}

}  // namespace

// The driving totals built from a document's entries: the sums of a row, the distance bands, the rows
// over the condition series with their texts, the whole period's end and the file of the document.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "DocFixture.h"
#include "TotalsBook.h"
#include "platform/Profile.h"
#include "settings/CSetteiCarData.h"

using namespace totalsbook;

namespace {

// Fills a document with a few drives, has RecalculateSyuukei build the totals and checks the rows
// that come out, found by period name and event title. The rows hold the result of the last
// calculation, so entries, titles, period slots and the clock have to be set before the call. Rows
// are read both through their members and through GetListData, which gives the text of a list
// column. The later tests also write the totals file and read it back into a separate collection.
const char kBadUnit[] =
    "CTavimorDoc::CheckLogSyuukeiDataSoukou m_wKyoriTanni エラー　開発者に連絡してください。";

class SoukouTotalsTest : public DocTest {
 protected:
  // The title becomes the front part of the totals file's name, so マイカー leads to
  // マイカーSyukeiData3Soukou.dat.
  SoukouTotalsTest() {
    doc = NewDoc();
    doc->m_strTitle = "マイカー";
  }

  /// The two drives of 12 km and 48 km, out 1:10 and 2:20.
  void TwoDrives() {
    AddSoukou(*doc, COleDateTime(2006, 5, 1, 8, 0, 0), "通勤", 12, 1, 10);
    AddSoukou(*doc, COleDateTime(2006, 5, 20, 9, 0, 0), "通勤", 48, 2, 20);
  }

  // Switches on one of the user's own periods. The flag is what counts: a slot with only a name
  // gives no row. Call it before RecalculateSyuukei; k is used as an index without a check.
  void UseSlot(int k, const std::string& name, const COleDateTime& start, const COleDateTime& end) {
    CSyukeiData3Soukou& soukou = *doc->m_pSyukeiData3Soukou;
    const auto i = static_cast<std::size_t>(k);
    soukou.m_bShiteiKikanYuukou[i] = 1;
    soukou.m_strShiteiKikanName[i] = name;
    soukou.m_timeShiteiKikanKaishi[i] = start;
    soukou.m_timeShiteiKikanSyuuryou[i] = end;
  }

  // Throws when there is no such row, so a test ends with the missing keys in the message instead
  // of following a null pointer. The reference points into the document's list, which the next
  // calculation rebuilds, so call Row again after it. Without a title it finds the row over all
  // events.
  const CSoukouSyuukeiData& Row(const std::string& kikan, const std::string& title = kAll) {
    const CSoukouSyuukeiData* row = FindRow(doc->m_pSyukeiData3Soukou->m_SoukouSyuukeiDataList, kikan, title);
    if (!row) throw std::runtime_error("no row " + kikan + " / " + title);
    return *row;
  }

  // Copies the counts into a plain array that can be compared in one step. The target has six
  // places, so the row must not have more bands than that.
  static std::array<int, 6> Bands(const CSoukouSyuukeiData& row) {
    std::array<int, 6> bands{};
    std::copy(row.m_nKyoriBandCount.begin(), row.m_nKyoriBandCount.end(), bands.begin());
    return bands;
  }

  // Looks for the whole text among the messages collected so far, not for a part of it, and does
  // not tell how often it was shown.
  bool Shown(const std::string& text) const {
    return std::find(messages.texts.begin(), messages.texts.end(), text) != messages.texts.end();
  }

  // The band test replaces the document for each case, which also ends the life of the rows taken
  // from the old one.
  std::unique_ptr<CTavimorDoc> doc;
};

}  // namespace

TEST_F(SoukouTotalsTest, TwoDrivesGiveTheWholePeriodSums) {
  TwoDrives();
  doc->RecalculateSyuukei();

  const CSoukouSyuukeiData& whole = Row("全期間");
  EXPECT_EQ(whole.m_nSyuukeiKind, 1);
  EXPECT_EQ(whole.m_strSyuukeiSyubetu, "");
  EXPECT_EQ(whole.m_nDataReserved1, 1);
  EXPECT_EQ(whole.m_nSyuukeiLogCount, 2);
  EXPECT_EQ(whole.m_nSoukouKyoriGoukei, 60);
  EXPECT_EQ(whole.m_nSoukouKyoriHeikin, 30);
  EXPECT_EQ(whole.GetListData(5), "03時間30分");  // 1:10 + 2:20
  EXPECT_EQ(whole.GetListData(6), "01時間45分");  // 3:30 / 2
  EXPECT_EQ(whole.m_nSoukouKyoriMin, 12);
  EXPECT_EQ(whole.m_nSoukouKyoriMax, 48);
  EXPECT_EQ(Bands(whole), (std::array<int, 6>{0, 2, 0, 0, 0, 0}));
  EXPECT_EQ(whole.m_timeLogKaishi, COleDateTime(2006, 5, 1, 8, 0, 0));
  EXPECT_EQ(whole.m_timeLogSyuuryou, COleDateTime(2006, 5, 20, 9, 0, 0));
  // The whole period starts with the date and time of its oldest drive, not at midnight of that
  // day.
  EXPECT_EQ(whole.m_timeKikanKaishi, COleDateTime(2006, 5, 1, 8, 0, 0));
  // The clock stands in 2005, before both drives, and still both were counted: the whole period
  // does not leave out drives later than the moment of the calculation.
  EXPECT_EQ(whole.m_timeSyuukei, COleDateTime(2005, 3, 4, 17, 45, 12));
  // The text after << is evaluated only when the check fails, that is when the list has a first
  // element to show.
  EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
}

TEST_F(SoukouTotalsTest, TimesOfADayOrMoreShowTheWholeHours) {
  AddSoukou(*doc, COleDateTime(2006, 5, 1, 6, 0, 0), "", 300, 13, 35);
  AddSoukou(*doc, COleDateTime(2006, 5, 3, 6, 0, 0), "", 310, 13, 30);
  // A drive without a time still counts as a drive. It adds nothing to the 27:05 of the whole
  // period but raises the divisor from 2 to 3.
  AddSoukou(*doc, COleDateTime(2006, 6, 3, 6, 0, 0), "", 5, 0, 0);
  doc->RecalculateSyuukei();
  // 13:35 + 13:30 = 27:05, not 03:05 of the second day; the average of the two 13:32:30.
  EXPECT_EQ(Row("月別　５月").GetListData(5), "27時間05分");
  // Seconds are cut off, not rounded: 13:32:30 shows as 13:32, and 9:01:40 below as 09:01.
  EXPECT_EQ(Row("月別　５月").GetListData(6), "13時間32分");
  EXPECT_EQ(Row("全期間").GetListData(5), "27時間05分");
  EXPECT_EQ(Row("全期間").GetListData(6), "09時間01分");  // 27:05 / 3 = 9:01:40
  // A drive that took no time shows nothing.
  EXPECT_EQ(Row("月別　６月").GetListData(5), "");
  EXPECT_EQ(Row("月別　６月").GetListData(6), "");
}

// The upper limit of a band belongs to it, so 10 km is in band 0 and 11 km in band 1. Miles are
// converted first and cut to whole kilometres before the band is chosen.
TEST_F(SoukouTotalsTest, DistanceBandsAreInKilometresWhateverTheCarsUnit) {
  struct Case {
    WORD wKyoriTanni;
    int nKyori;
    int nBand;  // 0 up to 10 km, 1 to 50, 2 to 100, 3 to 500, 4 to 1000, 5 over 1000
  };
  // The case of 622 miles depends on the cut: 1000.98 km becomes 1000 and stays in band 4, while
  // the uncut value would already be over the limit.
  const Case cases[] = {
      {0, 10, 0},  {0, 11, 1},  {0, 50, 1},   {0, 51, 2},   {0, 100, 2}, {0, 101, 3},
      {0, 500, 3}, {0, 501, 4}, {0, 1000, 4}, {0, 1001, 5}, {1, 6, 0},  // 6 × 1.6093 = 9.66 -> 9 km
      {1, 7, 1},                                                        // 7 × 1.6093 = 11.27 -> 11 km
      {1, 31, 1},                                                       // 49.89 -> 49 km
      {1, 32, 2},                                                       // 51.50 -> 51 km
      {1, 621, 4},                                                      // 999.38 -> 999 km
      {1, 622, 4},                                                      // 1000.98 -> 1000 km
      {1, 623, 5},                                                      // 1002.59 -> 1002 km
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.wKyoriTanni) + " / " + std::to_string(c.nKyori));
    // A new document for each case keeps the totals at exactly one drive; the unit has to be set
    // before the calculation.
    doc = NewDoc();
    doc->m_strTitle = "マイカー";
    doc->m_pSetteiCarData->m_wKyoriTanni = c.wKyoriTanni;
    AddSoukou(*doc, COleDateTime(2006, 5, 1, 8, 0, 0), "", c.nKyori);
    doc->RecalculateSyuukei();
    const CSoukouSyuukeiData& whole = Row("全期間");
    std::array<int, 6> expected{};
    // All six bands are compared, so a drive counted in a second band fails as well as one in the
    // wrong band.
    expected[static_cast<std::size_t>(c.nBand)] = 1;
    EXPECT_EQ(Bands(whole), expected);
    // The distance columns stay in the car's unit.
    EXPECT_EQ(whole.GetListData(3), std::to_string(c.nKyori));
    EXPECT_EQ(whole.GetListData(24), std::to_string(c.nKyori));
    EXPECT_EQ(whole.GetListData(25), std::to_string(c.nKyori));
  }
  // The messages belong to the fixture and not to the document, so this one check covers all cases
  // of the loop: neither unit 0 nor unit 1 may bring up a message.
  EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
}

TEST_F(SoukouTotalsTest, MileCarShowsMilesAndBandsByKilometres) {
  doc->m_pSetteiCarData->m_wKyoriTanni = 1;
  AddSoukou(*doc, COleDateTime(2006, 5, 1, 8, 0, 0), "", 7);
  doc->RecalculateSyuukei();
  const CSoukouSyuukeiData& whole = Row("全期間");
  EXPECT_EQ(whole.GetListData(3), "7");
  EXPECT_EQ(whole.GetListData(4), "7");
  // Columns 26 to 31 hold the six bands, so band n is in column 26 + n.
  EXPECT_EQ(whole.GetListData(26), "0");  // up to 10 km
  EXPECT_EQ(whole.GetListData(27), "1");  // 7 miles are 11 km
}

// Only the choice of the band depends on the unit. The count and the distance are added as usual,
// but 40, which is in band 1 for a car in kilometres, lands in band 0.
TEST_F(SoukouTotalsTest, UnknownDistanceUnitIsToldAndTheDriveStillCounts) {
  doc->m_pSetteiCarData->m_wKyoriTanni = 2;
  AddSoukou(*doc, COleDateTime(2006, 5, 1, 8, 0, 0), "", 40);
  doc->RecalculateSyuukei();
  EXPECT_TRUE(Shown(kBadUnit));
  const CSoukouSyuukeiData& whole = Row("全期間");
  EXPECT_EQ(whole.m_nSyuukeiLogCount, 1);
  EXPECT_EQ(whole.m_nSoukouKyoriGoukei, 40);
  EXPECT_EQ(Bands(whole), (std::array<int, 6>{1, 0, 0, 0, 0, 0}));  // no band distance: the first band
}

TEST_F(SoukouTotalsTest, RefuellingAndMaintenanceEntriesAreNeverCounted) {
  auto kyuuyu = std::make_unique<CKyuuyu>();
  kyuuyu->m_wLogElementType = 1;
  kyuuyu->m_dtEventDate = COleDateTime(2006, 5, 2, 8, 0, 0);
  kyuuyu->m_strEventTitle = "通勤";
  // The refuelling shares the event title and the month of the drive, so only its kind can keep
  // these 400 out of the sums.
  kyuuyu->m_nSoukouKyoriMantanKyuuyuKukan = 400;
  AddSoukou(*doc, COleDateTime(2006, 5, 1, 8, 0, 0), "通勤", 25);
  doc->m_LogList.push_back(std::move(kyuuyu));
  // This entry is alone in July, which shows that a period gets a row through drives only.
  AddTeiki(*doc, COleDateTime(2006, 7, 3, 8, 0, 0), "通勤", 5000);
  WriteEventTitles({"通勤"});
  doc->RecalculateSyuukei();

  for (const char* title : {kAll, "通勤"}) {
    SCOPED_TRACE(title);
    EXPECT_EQ(Row("全期間", title).m_nSyuukeiLogCount, 1);
    EXPECT_EQ(Row("全期間", title).m_nSoukouKyoriGoukei, 25);
  }
  // No row for a period that only the other entries fall in.
  EXPECT_EQ(FindRow(doc->m_pSyukeiData3Soukou->m_SoukouSyuukeiDataList, "月別　７月", kAll), nullptr);
  // The four periods are the whole time, 2006, the second quarter and May, each once for all
  // events and once for 通勤. A quarter from July would make more.
  EXPECT_EQ(doc->m_pSyukeiData3Soukou->m_SoukouSyuukeiDataList.size(), 8u);  // 4 periods × 2 titles
}

TEST_F(SoukouTotalsTest, SpeedIsAveragedOverTheDrivesThatHaveOne) {
  CSoukou& a = AddSoukou(*doc, COleDateTime(2006, 5, 1, 8, 0, 0), "", 30);
  a.m_bJitsuSoukouJikan = 1;
  a.m_dSoukouHeikinSokudo = 30.5;
  CSoukou& b = AddSoukou(*doc, COleDateTime(2006, 6, 1, 8, 0, 0), "", 30);
  // With m_bJitsuSoukouJikan left off, the speed goes into neither the sum nor the count. Counting
  // this drive in the divisor alone would give 71.5 / 3 = 23.83.
  b.m_dSoukouHeikinSokudo = 99.0;  // no speed of its own: the value is not taken
  CSoukou& c = AddSoukou(*doc, COleDateTime(2006, 7, 1, 8, 0, 0), "", 30);
  c.m_bJitsuSoukouJikan = 1;
  c.m_dSoukouHeikinSokudo = 41.0;
  doc->RecalculateSyuukei();

  const CSoukouSyuukeiData& whole = Row("全期間");
  EXPECT_EQ(whole.m_nSyuukeiLogCount, 3);
  EXPECT_EQ(whole.m_dHeikinSokudoGoukei, 71.5);
  EXPECT_EQ(whole.GetListData(7), "35.75");  // (30.5 + 41.0) / 2
  EXPECT_EQ(whole.GetListData(8), "2");
  const CSoukouSyuukeiData& june = Row("月別　６月");
  EXPECT_EQ(june.m_nSyuukeiLogCount, 1);
  // June has a drive but no speed, so the average stays zero instead of dividing by a count of 0.
  // The text has no zero before the point.
  EXPECT_EQ(june.GetListData(7), ".00");
  EXPECT_EQ(june.GetListData(8), "0");
}

TEST_F(SoukouTotalsTest, WeatherPatternsAndFuelCostsAddUp) {
  struct Drive {
    int nKyori, nHeikin, nKou, nTei, nTenki, nKintou, nKasou;
  };
  // The three pattern distances of each drive add up to its whole distance, so the pattern sums
  // 260, 70 and 80 make the same 410 km that the rates are divided by.
  const Drive drives[] = {
      {100, 50, 30, 20, 1, 1200, 1100}, {200, 200, 0, 0, 3, 2400, 2300}, {40, 0, 40, 0, 3, 500, 450},
      {60, 0, 0, 60, 6, 800, 900},      {10, 10, 0, 0, 0, 100, 100},
  };
  int day = 1;
  for (const Drive& d : drives) {
    CSoukou& s = AddSoukou(*doc, COleDateTime(2006, 5, day++, 8, 0, 0), "", d.nKyori);
    s.m_nSoukouHeikinKyori = d.nHeikin;
    s.m_nSoukouKounenpiKyori = d.nKou;
    s.m_nSoukouTeinenpiKyori = d.nTei;
    s.m_iTenkou = d.nTenki;
    s.m_nNenryouhiKintou = d.nKintou;
    s.m_nNenryouhiKasou = d.nKasou;
  }
  doc->RecalculateSyuukei();

  const CSoukouSyuukeiData& whole = Row("全期間");
  // Pattern distances 260, 70, 80 of 410 km: 26000/410 = 63, 7000/410 = 17, 8000/410 = 19 percent.
  const std::vector<std::string> patterns = {whole.GetListData(9),  whole.GetListData(10),
                                             whole.GetListData(11), whole.GetListData(12),
                                             whole.GetListData(13), whole.GetListData(14)};
  // Each rate is cut to a whole percent by itself, so together they come to 99 and need not reach
  // 100.
  EXPECT_EQ(patterns, (std::vector<std::string>{"260", "70", "80", "63", "17", "19"}));
  // Weather 晴れ 1, 晴れ:曇り 0, 曇り 2, 曇り:雨 0, 雨 0, 晴れ:曇り:雨 1; the unknown one counts nowhere.
  std::vector<std::string> weather;
  // The weather code n of a drive is counted in column 14 + n: code 1 in 15, the two drives with
  // code 3 in 17 and code 6 in 20. Code 0 has no column.
  for (int col = 15; col <= 20; ++col) weather.push_back(whole.GetListData(col));
  EXPECT_EQ(weather, (std::vector<std::string>{"1", "0", "2", "0", "0", "1"}));
  EXPECT_EQ(whole.GetListData(22), "5000");  // 1200 + 2400 + 500 + 800 + 100
  EXPECT_EQ(whole.GetListData(23), "4850");  // 1100 + 2300 + 450 + 900 + 100
}

TEST_F(SoukouTotalsTest, RowsFollowTheConditionSeriesWithTheDrivingTexts) {
  AddSoukou(*doc, COleDateTime(2006, 5, 1, 8, 0, 0), "通勤", 12);
  AddSoukou(*doc, COleDateTime(2006, 11, 3, 10, 0, 0), "旅行", 120);
  AddSoukou(*doc, COleDateTime(2007, 12, 31, 18, 30, 0), "通勤", 30);
  // The order given here decides the order of the rows: 旅行 comes before 通勤 although the oldest
  // drive is a 通勤.
  WriteEventTitles({"旅行", "通勤"});
  UseSlot(0, "GW", COleDateTime(2006, 4, 29, 0, 0, 0), COleDateTime(2006, 5, 5, 0, 0, 0));
  // A slot without a name gives a row called just 指定期間. Start and end are the same midnight, but
  // the end date counts as a full day, so the drive at 18:30 is inside.
  UseSlot(1, "", COleDateTime(2007, 12, 31, 0, 0, 0), COleDateTime(2007, 12, 31, 0, 0, 0));
  // Switched on and wide enough for all three drives, the slot at index 5 still gives no row.
  UseSlot(5, "使われない", COleDateTime(2000, 1, 1, 0, 0, 0), COleDateTime(2010, 1, 1, 0, 0, 0));
  // A name alone is not enough: the flag of this slot stays off, and no row appears for it.
  doc->m_pSyukeiData3Soukou->m_strShiteiKikanName[2] = "未使用";
  doc->RecalculateSyuukei();

  const std::string R = "旅行", T = "通勤";
  // The rows go through all periods for one title before the next title begins, and inside a title
  // from kind 1 to kind 5. Periods without a matching drive are left out, so 旅行 has neither 2007
  // nor 指定期間. Quarter and month names fill a one-digit month with a wide space, which the keys
  // must repeat exactly.
  const std::vector<RowKeys> expected = {{"全期間", kAll, 1},
                                         {"年別　2006年", kAll, 2},
                                         {"年別　2007年", kAll, 2},
                                         {"季別　４月～　６月", kAll, 3},
                                         {"季別１０月～１２月", kAll, 3},
                                         {"月別　５月", kAll, 4},
                                         {"月別１１月", kAll, 4},
                                         {"月別１２月", kAll, 4},
                                         {"指定期間GW", kAll, 5},
                                         {"指定期間", kAll, 5},
                                         {"全期間", R, 1},
                                         {"年別　2006年", R, 2},
                                         {"季別１０月～１２月", R, 3},
                                         {"月別１１月", R, 4},
                                         {"全期間", T, 1},
                                         {"年別　2006年", T, 2},
                                         {"年別　2007年", T, 2},
                                         {"季別　４月～　６月", T, 3},
                                         {"季別１０月～１２月", T, 3},
                                         {"月別　５月", T, 4},
                                         {"月別１２月", T, 4},
                                         {"指定期間GW", T, 5},
                                         {"指定期間", T, 5}};
  EXPECT_EQ(KeysOf(*doc->m_pSyukeiData3Soukou), expected);

  // The drive at 18:30 on the last day belongs to its year and to a period ending that day.
  EXPECT_EQ(Row("年別　2007年").m_nSoukouKyoriGoukei, 30);
  EXPECT_EQ(Row("指定期間").m_nSoukouKyoriGoukei, 30);
  EXPECT_EQ(Row("指定期間", T).m_nSyuukeiLogCount, 1);
  // Quarters are gathered over the years: 120 from November 2006 and 30 from December 2007 make
  // 150.
  const CSoukouSyuukeiData& q4 = Row("季別１０月～１２月");
  EXPECT_EQ(q4.m_nSyuukeiLogCount, 2);
  EXPECT_EQ(q4.m_nSoukouKyoriGoukei, 150);
  EXPECT_EQ(q4.m_timeLogKaishi, COleDateTime(2006, 11, 3, 10, 0, 0));
  EXPECT_EQ(q4.m_timeLogSyuuryou, COleDateTime(2007, 12, 31, 18, 30, 0));
  EXPECT_EQ(Row("全期間", T).m_nSoukouKyoriGoukei, 42);
}

TEST_F(SoukouTotalsTest, ListTextsOfARow) {
  TwoDrives();
  UseSlot(0, "GW", COleDateTime(2006, 4, 29, 0, 0, 0), COleDateTime(2006, 5, 5, 0, 0, 0));
  doc->RecalculateSyuukei();

  const CSoukouSyuukeiData& may = Row("月別　５月");
  // Month rows gather the same month of every year, so their first and last day show **** for the
  // year. Years and the user's own periods, checked below, show a real one.
  const std::pair<int, std::string> cells[] = {{0, "月別　５月"},
                                               {1, kAll},
                                               {2, "2"},
                                               {3, "60"},
                                               {4, "30"},
                                               {5, "03時間30分"},
                                               {6, "01時間45分"},
                                               {7, ".00"},
                                               {8, "0"},
                                               {21, "0"},
                                               {24, "48"},
                                               {25, "12"},
                                               {26, "0"},
                                               {27, "2"},
                                               {31, "0"},
                                               {32, "****年 05月 01日"},
                                               {33, "****年 05月 31日"}};
  for (const auto& [col, text] : cells) EXPECT_EQ(may.GetListData(col), text) << col;
  EXPECT_EQ(Row("年別　2006年").GetListData(32), "2006 年 01月 01日");
  EXPECT_EQ(Row("年別　2006年").GetListData(33), "2006 年 12月 31日");
  EXPECT_EQ(Row("指定期間GW").GetListData(0), "指定期間GW");
  EXPECT_EQ(Row("指定期間GW").GetListData(33), "2006 年 05月 05日");
  EXPECT_EQ(Row("季別　４月～　６月").GetListData(32), "****年 04月 01日");
  // The columns run from 0 to 33; the first number past them is a fatal error and not an empty
  // text.
  EXPECT_THROW(may.GetListData(34), platform::FatalErrorException);
}

TEST_F(SoukouTotalsTest, WholePeriodEndsAtTheMomentOfTheCalculation) {
  TwoDrives();
  clock.Set(COleDateTime(2006, 6, 1, 12, 0, 0));
  doc->RecalculateSyuukei();
  EXPECT_EQ(Row("全期間").m_timeKikanSyuuryou, COleDateTime(2006, 6, 1, 12, 0, 0));
  EXPECT_EQ(Row("全期間").GetListData(32), "2006 年 05月 01日");
  EXPECT_EQ(Row("全期間").GetListData(33), "2006 年 06月 01日");

  // The end of the whole period is stored in the row, so a later clock shows only after another
  // calculation. The ends of the year and the month come from the calendar and stay as they were.
  clock.Set(COleDateTime(2006, 6, 2, 9, 30, 0));
  doc->RecalculateSyuukei();
  EXPECT_EQ(Row("全期間").GetListData(33), "2006 年 06月 02日");
  EXPECT_EQ(Row("全期間").m_timeSyuukei, COleDateTime(2006, 6, 2, 9, 30, 0));
  EXPECT_EQ(Row("年別　2006年").GetListData(33), "2006 年 12月 31日");
  EXPECT_EQ(Row("月別　５月").GetListData(33), "****年 05月 31日");
}

TEST_F(SoukouTotalsTest, FileIsNamedByTheDocumentsTitleNotTheProfiles) {
  TwoDrives();
  // The profile names another car on purpose: the file must follow m_strTitle of the document that
  // was calculated.
  platform::Profile::Get().WriteString("init", "title", "他の車");
  doc->RecalculateSyuukei();
  doc->WriteSyuukeiFiles();
  EXPECT_TRUE(DataFileExists("マイカーSyukeiData3Soukou.dat"));
  EXPECT_FALSE(DataFileExists("他の車SyukeiData3Soukou.dat"));

  // Reading into a separate collection shows what is really in the file, since the document's own
  // rows are still in memory.
  CSyukeiData3Soukou read(0);
  ASSERT_TRUE(read.LoadSyukeiData3SoukouFile(0, "マイカー"));
  EXPECT_EQ(KeysOf(read), KeysOf(*doc->m_pSyukeiData3Soukou));
  const CSoukouSyuukeiData* whole = FindRow(read.m_SoukouSyuukeiDataList, "全期間", kAll);
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(whole->m_nSoukouKyoriGoukei, 60);
}

TEST_F(SoukouTotalsTest, RebuildingFollowsChangedEntriesAndEmptiesWithTheBook) {
  TwoDrives();
  doc->RecalculateSyuukei();
  ASSERT_FALSE(doc->m_pSyukeiData3Soukou->m_SoukouSyuukeiDataList.empty());

  // Another title and a shorter drive: the rows of the last build do not linger.
  WriteEventTitles({"通勤", "買物"});
  doc->m_LogList[1]->m_strEventTitle = "買物";
  // The cast holds because TwoDrives adds nothing but drives. Index 1 is the second one, whose 48
  // km become 8.
  static_cast<CSoukou&>(*doc->m_LogList[1]).m_nSoukouSpan = 8;
  doc->RecalculateSyuukei();
  EXPECT_EQ(Row("全期間").m_nSoukouKyoriGoukei, 20);
  // The old maximum of 48 would remain if the new build added to the rows of the last one. The sum
  // is now 12 + 8 = 20.
  EXPECT_EQ(Row("全期間").m_nSoukouKyoriMax, 12);
  EXPECT_EQ(Row("全期間", "通勤").m_nSoukouKyoriGoukei, 12);
  EXPECT_EQ(Row("全期間", "買物").m_nSoukouKyoriMin, 8);

  doc->m_LogList.clear();
  doc->RecalculateSyuukei();
  // Without entries there is not even a row for the whole period. Loading under the same title
  // then succeeds as well and gives no rows, with no call of WriteSyuukeiFiles in this test.
  EXPECT_TRUE(doc->m_pSyukeiData3Soukou->m_SoukouSyuukeiDataList.empty());
  CSyukeiData3Soukou read(0);
  ASSERT_TRUE(read.LoadSyukeiData3SoukouFile(0, "マイカー"));
  EXPECT_TRUE(read.m_SoukouSyuukeiDataList.empty());
}

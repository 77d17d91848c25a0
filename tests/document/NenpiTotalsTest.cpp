// The fuel-economy totals built from a document's entries: the standard and detailed conditions, the
// rows with their sums, averages and extremes, their order and period texts, and the totals files.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "DocFixture.h"
#include "TotalsBook.h"
#include "document/CNenpiSyuukeiJouken.h"
#include "document/CSyuukeiData1.h"
#include "platform/Profile.h"
#include "records/CKyuuyu.h"
#include "settings/CSetteiCarData.h"
#include "settings/CSetteiOilFile.h"
#include "settings/CSetteiShopFile.h"
#include "settings/CSetteiTenkazaiFile.h"
#include "tables/ConstStrings.h"

using namespace totalsbook;

namespace {

using Values =
    std::array<double, 8>;  // Km/L, L/100Km, Mile/L, L/100Mile, Km/100円, Mile/100円, 円/Km, 円/Mile

// Leaving out the time gives midnight, so a period end written as D(2005, 3, 4) is the first
// moment of that day. An entry at 18:00 on a period's last day is therefore later than the
// recorded end, and several tests below depend on that.
COleDateTime D(int y, int m, int d, int h = 0, int mi = 0, int s = 0) {
  return COleDateTime(y, m, d, h, mi, s);
}

// The section of 400 km, 40 L, 5000 yen of a km car: 400/40, 100*40/400, 0.6214*400/40, 100*40/248.56,
// 100*400/5000, 62.14*400/5000, 5000/400 as whole yen, 5000/248.56.
const Values kSection400 = {10.0, 10.0, 6.214, 4000.0 / 248.56, 8.0, 4.9712, 12.0, 5000.0 / 248.56};

// Gives each test a fresh document with a known title. That title is also the prefix of the totals
// files, so the file checks look for names such as マイカーSyuukeiData1.dat.
class NenpiTotalsTest : public DocTest {
 protected:
  NenpiTotalsTest() {
    doc = NewDoc();
    doc->m_strTitle = "マイカー";
  }

  /// A full-tank refuelling as the fuel-economy pass leaves it: it closes a section of d (car unit),
  /// f litres and c yen whose own economy values are v.
  CKyuuyu& AddSection(const COleDateTime& date, const std::string& title, int d = 400, double f = 40.0,
                      int c = 5000, const Values& v = kSection400) {
    auto e = std::make_unique<CKyuuyu>();
    e->m_wLogElementType = 1;
    e->m_wLogSyubetu = 201;
    e->m_dtEventDate = date;
    e->m_strEventTitle = title;
    // This is the flag that makes the entry a full tank. A test that wants a refuelling left out
    // of the sums sets it back to 0 through the returned reference.
    e->m_nMantan = 1;
    e->m_nMantanKyuuyuKukanSoukouPattern = 1;
    e->m_nSoukouKyoriMantanKyuuyuKukan = d;
    e->m_dKyuuyuRyouMantanKyuuyuKukan = f;
    e->m_nNenryouhiMantanKyuuyuKukan = c;
    // The field numbers do not follow the order of Values. Places 0 to 3 go to fields 1, 2, 4 and
    // 5, and the four money values go to the Zenkai fields 3, 6, 7 and 8. Storing them in numeric
    // order would mix money values with distance values.
    e->m_dNenpi1 = v[0];
    e->m_dNenpi2 = v[1];
    e->m_dNenpi4 = v[2];
    e->m_dNenpi5 = v[3];
    e->m_dNenpi3Zenkai = v[4];
    e->m_dNenpi6Zenkai = v[5];
    e->m_dNenpi7Zenkai = v[6];
    e->m_dNenpi8Zenkai = v[7];
    // The reference is taken before the pointer is moved into the list. It stays valid afterwards
    // because the move changes the owner and not the address of the entry, but it dangles once
    // m_LogList is cleared.
    CKyuuyu& ref = *e;
    // The entry is appended without sorting, so callers add their sections oldest first.
    doc->m_LogList.push_back(std::move(e));
    return ref;
  }

  // Switches on user period k and gives it a name and a first and last day. It must run before
  // BuildStandard, and k is not range-checked here.
  void UseSlot(int k, const std::string& name, const COleDateTime& start, const COleDateTime& end) {
    CSyuukeiData1& s = *doc->m_pSyuukeiData1;
    s.m_bShiteiKikanYuukou[static_cast<std::size_t>(k)] = 1;
    s.m_strShiteiKikanName[static_cast<std::size_t>(k)] = name;
    s.m_timeShiteiKikanKaishi[static_cast<std::size_t>(k)] = start;
    s.m_timeShiteiKikanSyuuryou[static_cast<std::size_t>(k)] = end;
  }

  /// The standard totals, as the recalculation builds them (without writing the file).
  void BuildStandard() {
    // The conditions must exist before the rows are calculated from them. Their titles come from
    // the stored title history, so a test calls WriteEventTitles before this helper. Clearing
    // first lets a test that loops over cases build again on the same document.
    doc->ClearNenpiSyuukeiList();
    doc->MakeNenpiSyuukeiJoukenList();
    doc->CalSyuukeiDataNenpi();
  }

  // Hands out the document's own list, not a copy, so rows taken from it must not be used after
  // the next build.
  const std::vector<std::unique_ptr<CNenpiSyuukeiData>>& Rows() const {
    return doc->m_pSyuukeiData1->m_NenpiSyuukeiDataList;
  }

  // Returns the first row with this period text and title. That is enough for the standard totals,
  // where the title alone tells the conditions of one period apart. In the detailed totals many
  // rows share both texts. A missing row throws, so the test fails with the name of the row it
  // wanted.
  const CNenpiSyuukeiData& Row(const std::string& kikan, const std::string& title) const {
    for (const auto& row : Rows())
      if (row->m_aJouken.m_strSyuukeiKikanName == kikan && row->m_aJouken.m_strEventTitleJouken == title)
        return *row;
    throw std::runtime_error("no row " + kikan + " / " + title);
  }

  std::unique_ptr<CTavimorDoc> doc;
};

// The small tolerance allows for expected values worked out in another order of operations than
// the document uses. The place in the message is the index into Values, so place 4 is Km/100円.
void ExpectValues(const CNenpiSyuukeiData::NenpiArray& actual, const Values& expected, const char* what) {
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(actual[i], expected[i], 1e-9) << what << " place " << i;
}

}  // namespace

TEST_F(NenpiTotalsTest, OneSectionGivesItsSumsAveragesAndExtremes) {
  // The time of day matters: the start of the whole period must be this exact moment, not the
  // midnight before it.
  const COleDateTime entry = D(2005, 2, 10, 8, 30);
  AddSection(entry, "通勤");
  WriteEventTitles({"通勤"});
  BuildStandard();

  const CNenpiSyuukeiData& whole = Row("全期間集計", kAll);
  EXPECT_EQ(whole.m_nSyuukeiLogCount, 1);
  EXPECT_EQ(whole.m_nSoukouKyoriGoukei, 400);
  EXPECT_DOUBLE_EQ(whole.m_dKyuuyuRyouGoukei, 40.0);
  EXPECT_EQ(whole.m_nNenryouhiGoukei, 5000);
  // Averages from the sums by the one-section rule: Km/L 400/40 = 10, 円/Km 5000/400 = 12.5 cut to 12.
  ExpectValues(whole.m_dNenpiHeikin, kSection400, "average");
  ExpectValues(whole.m_dNenpiSaikou, kSection400, "highest");
  ExpectValues(whole.m_dNenpiSaitei, kSection400, "lowest");

  // The whole period runs from the oldest entry to now; the row is stamped now.
  const COleDateTime now = D(2005, 3, 4, 17, 45, 12);
  EXPECT_EQ(whole.m_aJouken.m_nSyuukeiKind, 1);
  EXPECT_EQ(whole.m_aJouken.m_timeKikanKaishi, entry);
  EXPECT_EQ(whole.m_aJouken.m_timeKikanSyuuryou, now);
  EXPECT_EQ(whole.m_timeSakusei, now);
  EXPECT_EQ(whole.m_nDataReserved1, 1);
  // With a single entry the oldest and the newest date are the same moment.
  EXPECT_EQ(doc->m_dtOldestLog, entry);
  EXPECT_EQ(doc->m_dtNewestLog, entry);
  // The same section is counted once under the condition for all titles and once more under its
  // own title.
  EXPECT_EQ(Row("全期間集計", "通勤").m_nSyuukeiLogCount, 1);
}

// Each entry that must stay out differs from a counted one in a single respect, and its distance
// is not zero. If one slipped in, the count and the sums would both be wrong; the partial tank
// alone would turn 500 km into 600.
TEST_F(NenpiTotalsTest, OnlyCountedFullTanksEnterTheSums) {
  AddSection(D(2005, 1, 5), "通勤", 400, 40.0, 5000);
  CKyuuyu& partial = AddSection(D(2005, 1, 10), "通勤", 100, 10.0, 1000);
  partial.m_nMantan = 0;
  // This flag and the one on the next entry are separate exclusions, and either is enough to keep
  // a full tank out of the totals.
  AddSection(D(2005, 1, 15), "通勤", 200, 20.0, 2000).m_nNenpiSansyutuJogai = 1;
  AddSection(D(2005, 1, 20), "通勤", 300, 30.0, 3000).m_nNenpiToukeiSansyutuJogai = 1;
  AddTeiki(*doc, D(2005, 1, 25), "通勤", 5000);
  AddSection(D(2005, 2, 1), "通勤", 100, 20.0, 3000,
             {5.0, 20.0, 3.107, 2000.0 / 62.14, 10000.0 / 3000.0, 6214.0 / 3000.0, 30.0, 3000.0 / 62.14});
  WriteEventTitles({"通勤"});
  BuildStandard();

  // 400 + 100 km, 40 + 20 L, 5000 + 3000 yen: Km/L 500/60 (not the mean of 10 and 5), 円/Km 8000/500 = 16.
  const CNenpiSyuukeiData& whole = Row("全期間集計", kAll);
  EXPECT_EQ(whole.m_nSyuukeiLogCount, 2);
  EXPECT_EQ(whole.m_nSoukouKyoriGoukei, 500);
  EXPECT_DOUBLE_EQ(whole.m_dKyuuyuRyouGoukei, 60.0);
  EXPECT_EQ(whole.m_nNenryouhiGoukei, 8000);
  EXPECT_NEAR(whole.m_dNenpiHeikin[0], 500.0 / 60.0, 1e-12);
  EXPECT_DOUBLE_EQ(whole.m_dNenpiHeikin[6], 16.0);
  // The extremes are values of single sections: 10 from the first and 5 from the last. The average
  // of 8.33 from the sums lies between them.
  EXPECT_DOUBLE_EQ(whole.m_dNenpiSaikou[0], 10.0);
  EXPECT_DOUBLE_EQ(whole.m_dNenpiSaitei[0], 5.0);
}

// The eight values fall into two groups of four. Places 0 to 3 are taken together from the section
// that wins on Km/L at place 0, and places 4 to 7 from the one that wins on Km/100円 at place 4.
// The other places are never compared, they only travel with their winner.
TEST_F(NenpiTotalsTest, ExtremesComeFromTheirSectionsTheOlderWinningTies) {
  struct Case {
    const char* name;
    std::vector<Values> sections;  // oldest first
    Values saikou, saitei;
  };
  // The companion values are not real economy figures. They are chosen to differ between sections,
  // so the result shows which section each group of four was copied from.
  const Values a = {10, 1, 2, 3, 8, 4, 5, 6};
  const Values b = {10, 11, 12, 13, 8, 14, 15, 16};  // the same Km/L and Km/100円 as a
  const Values lowMoney = {10, 1, 2, 3, 7, 4, 5, 6};
  const Values highKmL = {12, 21, 22, 23, 9, 24, 25, 26};
  // Km/L 1000 does not go below the lowest's start of 1000.0, Km/100円 100000 not below 100000.0.
  const Values edge = {1000, 1, 2, 3, 100000, 4, 5, 6};
  // In the second case Km/L 12 beats 10 and Km/100円 9 beats 7, so both groups of the highest come
  // from the newer section and both groups of the lowest from the older. In the third, 1000 and
  // 100000 beat the highest's starting values but are not below the lowest's, which therefore
  // keeps its starting values in all eight places.
  const Case cases[] = {
      {"equal values keep the older's companions", {a, b}, a, a},
      {"each four from its own section, the best money values from the cheapest",
       {lowMoney, highKmL},
       {12, 21, 22, 23, 9, 24, 25, 26},
       {10, 1, 2, 3, 7, 4, 5, 6}},
      {"starting values stay where nothing beat them",
       {edge},
       {1000, 1, 2, 3, 100000, 4, 5, 6},
       {1000, 1000, 1000, 1000, 100000, 100000, 100000, 100000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The document is shared by all cases, so the sections of the previous one must go first.
    doc->m_LogList.clear();
    int day = 1;
    // The day moves on with each section, which makes the first in the case the oldest. The tie
    // case depends on this order.
    for (const Values& v : c.sections) AddSection(D(2005, 1, day++), "通勤", 400, 40.0, 5000, v);
    WriteEventTitles({"通勤"});
    BuildStandard();
    const CNenpiSyuukeiData& whole = Row("全期間集計", kAll);
    ExpectValues(whole.m_dNenpiSaikou, c.saikou, "highest");
    ExpectValues(whole.m_dNenpiSaitei, c.saitei, "lowest");
  }
}

TEST_F(NenpiTotalsTest, BestRowHasTheCheapestSectionsMoneyValuesAsTheDocumentsOwnBest) {
  // A cheap section (Km/100円 10, 円/Km 10) and a dear one (Km/100円 5, 円/Km 20) of equal Km/L.
  AddSection(D(2005, 1, 5), "通勤", 400, 40.0, 4000, {10, 10, 6.214, 16, 10, 6.214, 10, 16});
  // Km/L ties at 10, so the first group comes from the older section in both rows. The yen decide
  // the second group: 100*400/4000 = 10 against 100*400/8000 = 5. The highest row thus holds 円/Km
  // 10 and the lowest row 20, since 円/Km follows Km/100円 and is not ranked by its own size.
  AddSection(D(2005, 2, 5), "通勤", 400, 40.0, 8000, {10, 10, 6.214, 16, 5, 3.107, 20, 32});
  WriteEventTitles({"通勤"});
  BuildStandard();
  const CNenpiSyuukeiData& whole = Row("全期間集計", kAll);
  ExpectValues(whole.m_dNenpiSaikou, {10, 10, 6.214, 16, 10, 6.214, 10, 16}, "highest");
  ExpectValues(whole.m_dNenpiSaitei, {10, 10, 6.214, 16, 5, 3.107, 20, 32}, "lowest");
}

TEST_F(NenpiTotalsTest, AveragesFollowTheCarsDistanceUnit) {
  struct Case {
    const char* name;
    // With 1 the distances of the entries are miles, with 0 they are kilometres.
    WORD wKyoriTanni;
    std::vector<std::tuple<int, double, int>> sections;  // distance, litres, yen
    Values heikin;
  };
  const Case cases[] = {
      // 400 miles, 60 L, 8000 yen: Km/L 1.6093*400/60, L/100Km 6000/643.72, Mile/L 400/60, L/100Mile 15,
      // Km/100円 160.93*400/8000 = 8.0465, Mile/100円 5, 円/Km 8000/643.72, 円/Mile 20.
      {"mile car",
       1,
       {{250, 40.0, 5000}, {150, 20.0, 3000}},
       {643.72 / 60.0, 6000.0 / 643.72, 400.0 / 60.0, 15.0, 8.0465, 5.0, 8000.0 / 643.72, 20.0}},
      // No money: the four money values are 0; 300 km, 25 L: 12 Km/L, 100*25/300, 186.42/25, 2500/186.42.
      {"km car without cost",
       0,
       {{300, 25.0, 0}},
       {12.0, 2500.0 / 300.0, 186.42 / 25.0, 2500.0 / 186.42, 0, 0, 0, 0}},
      {"no fuel", 0, {{300, 0.0, 4000}}, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc->m_LogList.clear();
    doc->m_pSetteiCarData->m_wKyoriTanni = c.wKyoriTanni;
    int day = 1;
    // The sections keep the default economy values, which do not fit these distances. That does no
    // harm, because only the averages are checked and they come from the sums of distance, litres
    // and yen.
    for (const auto& [d, f, yen] : c.sections) AddSection(D(2005, 1, day++), "通勤", d, f, yen);
    WriteEventTitles({"通勤"});
    BuildStandard();
    ExpectValues(Row("全期間集計", kAll).m_dNenpiHeikin, c.heikin, "average");
  }
  // Neither a missing cost nor missing fuel is reported to the user; the values concerned are just
  // 0. Without fuel all eight are 0, even 円/Km, although 4000 yen and 300 km are known.
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(NenpiTotalsTest, BadDistanceUnitIsToldAndLeavesTheAveragesAtZero) {
  AddSection(D(2005, 1, 5), "通勤");
  WriteEventTitles({"通勤"});
  doc->m_pSetteiCarData->m_wKyoriTanni = 2;
  BuildStandard();
  // An assertion, because reading the last message of an empty list would be undefined.
  ASSERT_FALSE(messages.texts.empty());
  EXPECT_EQ(messages.texts.back(),
            "void CTavimorDoc::CheckLogSyuukeiDataNenpi() \n距離単位が不正です。開発者へ連絡してください。");
  ExpectValues(Row("全期間集計", kAll).m_dNenpiHeikin, {0, 0, 0, 0, 0, 0, 0, 0}, "average");
  // The bad unit spoils only the averages. The row is still made and its sums are kept.
  EXPECT_EQ(Row("全期間集計", kAll).m_nSoukouKyoriGoukei, 400);
}

TEST_F(NenpiTotalsTest, RowsComePeriodByPeriodInConditionOrderWithTheirTexts) {
  // The clock must be later than all the entries. With the fixture's usual time in 2005 the whole
  // period would end before the first of them.
  clock.Set(D(2008, 1, 1));
  AddSection(D(2006, 3, 10), "通勤");
  AddSection(D(2006, 12, 31, 18, 0), "旅行");  // late on the last day of its year
  AddSection(D(2007, 5, 10, 14, 0), "通勤");   // late on the last day of slot 0
  WriteEventTitles({"通勤", "旅行"});          // so the conditions are: all, 旅行, 通勤
  // The slots cover three cases: a named period, one with an empty name, whose text is then the
  // bare prefix, and slot 6, which is switched on and spans all the entries but must give no rows.
  UseSlot(0, "春", D(2007, 5, 1), D(2007, 5, 10));
  UseSlot(2, "", D(2006, 1, 1), D(2006, 3, 10));
  UseSlot(6, "使われない", D(2000, 1, 1), D(2010, 1, 1));
  BuildStandard();

  using Key = std::tuple<std::string, std::string, int, int>;  // period text, title, kind, count
  const std::string T = "旅行", K = "通勤";
  // A period and condition without a matching section has no row, so 旅行 is missing under 2007 and
  // the third quarter is missing altogether. Quarters and months gather entries of every year: the
  // first quarter holds the section of 2006, the second that of 2007.
  const std::vector<Key> expected = {{"全期間集計", kAll, 1, 3},
                                     {"全期間集計", T, 1, 1},
                                     {"全期間集計", K, 1, 2},
                                     {"年別集計　2006年", kAll, 2, 2},
                                     {"年別集計　2006年", T, 2, 1},
                                     {"年別集計　2006年", K, 2, 1},
                                     {"年別集計　2007年", kAll, 2, 1},
                                     {"年別集計　2007年", K, 2, 1},
                                     {"季別集計　１月～　３月", kAll, 3, 1},
                                     {"季別集計　１月～　３月", K, 3, 1},
                                     {"季別集計　４月～　６月", kAll, 3, 1},
                                     {"季別集計　４月～　６月", K, 3, 1},
                                     {"季別集計１０月～１２月", kAll, 3, 1},
                                     {"季別集計１０月～１２月", T, 3, 1},
                                     {"月別集計　３月", kAll, 4, 1},
                                     {"月別集計　３月", K, 4, 1},
                                     {"月別集計　５月", kAll, 4, 1},
                                     {"月別集計　５月", K, 4, 1},
                                     {"月別集計１２月", kAll, 4, 1},
                                     {"月別集計１２月", T, 4, 1},
                                     {"指定期間集計春", kAll, 5, 1},
                                     {"指定期間集計春", K, 5, 1},
                                     {"指定期間集計", kAll, 5, 1},
                                     {"指定期間集計", K, 5, 1}};
  std::vector<Key> actual;
  for (const auto& row : Rows())
    actual.emplace_back(row->m_aJouken.m_strSyuukeiKikanName, row->m_aJouken.m_strEventTitleJouken,
                        row->m_aJouken.m_nSyuukeiKind, row->m_nSyuukeiLogCount);
  // Comparing the complete list catches extra, missing and misplaced rows at once.
  EXPECT_EQ(actual, expected);

  // The rows record the nominal period: a year and a user period end at 00:00 of their last day, the
  // quarters and months lie in the year 400.
  const CNenpiSyuukeiJouken& year = Row("年別集計　2006年", kAll).m_aJouken;
  EXPECT_EQ(year.m_timeKikanKaishi, D(2006, 1, 1));
  EXPECT_EQ(year.m_timeKikanSyuuryou, D(2006, 12, 31));
  const CNenpiSyuukeiJouken& quarter = Row("季別集計１０月～１２月", T).m_aJouken;
  EXPECT_EQ(quarter.m_timeKikanKaishi, D(400, 10, 1));
  EXPECT_EQ(quarter.m_timeKikanSyuuryou, D(400, 12, 31));
  EXPECT_EQ(Row("月別集計　３月", K).m_aJouken.m_timeKikanSyuuryou, D(400, 3, 31));
  EXPECT_EQ(Row("指定期間集計春", K).m_aJouken.m_timeKikanSyuuryou, D(2007, 5, 10));
  EXPECT_EQ(Row("全期間集計", kAll).m_aJouken.m_timeKikanSyuuryou, D(2008, 1, 1));
}

TEST_F(NenpiTotalsTest, FebruaryRunsToThe29thAndTheWholePeriodEndsNow) {
  // Now is 2005-03-04 17:45:12: the section of 18:00 that day is after the end of the whole period.
  AddSection(D(2004, 2, 29, 12, 0), "通勤");
  AddSection(D(2005, 3, 4, 9, 0), "通勤");
  AddSection(D(2005, 3, 4, 18, 0), "通勤");
  WriteEventTitles({"通勤"});
  BuildStandard();
  // The sections of 2004-02-29 and of 9:00 today count, the one of 18:00 does not.
  EXPECT_EQ(Row("全期間集計", kAll).m_nSyuukeiLogCount, 2);
  // The year runs to the end of December, so here both sections of 2005-03-04 count, including the
  // one still to come.
  EXPECT_EQ(Row("年別集計　2005年", kAll).m_nSyuukeiLogCount, 2);
  EXPECT_EQ(Row("月別集計　２月", kAll).m_nSyuukeiLogCount, 1);
  // The year 400 is a leap year, so the 29th of February exists in it.
  EXPECT_EQ(Row("月別集計　２月", kAll).m_aJouken.m_timeKikanSyuuryou, D(400, 2, 29));
  // The newest entry date is taken from the entries themselves and is not cut off at the present
  // moment.
  EXPECT_EQ(doc->m_dtNewestLog, D(2005, 3, 4, 18, 0));
}

TEST_F(NenpiTotalsTest, UserPeriodOfEveryYearTakesItsMonthsAndNotTheNext) {
  // A start in the year 400 compares months only: July and August, all of them, in every year.
  clock.Set(D(2008, 1, 1));
  AddSection(D(2005, 7, 5), "通勤");
  AddSection(D(2006, 8, 31, 18, 0), "通勤");
  AddSection(D(2006, 9, 1), "通勤");
  WriteEventTitles({"通勤"});
  // The entry of 5 July counts although the period starts on the 20th, and the one of 31 August
  // 18:00 counts although the recorded end is midnight. The entry of 1 September lies in the next
  // month and stays out.
  UseSlot(0, "夏休み", D(400, 7, 20), D(400, 8, 31));
  BuildStandard();
  EXPECT_EQ(Row("指定期間集計夏休み", kAll).m_nSyuukeiLogCount, 2);
}

TEST_F(NenpiTotalsTest, NoEntriesMakeNoRowsAndKeepTheEntryDates) {
  // Recognisable dates are set beforehand, so the test can tell that a build without entries
  // leaves them alone.
  doc->m_dtOldestLog = D(2001, 1, 1);
  doc->m_dtNewestLog = D(2002, 2, 2);
  WriteEventTitles({"通勤"});
  BuildStandard();
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(doc->m_dtOldestLog, D(2001, 1, 1));
  EXPECT_EQ(doc->m_dtNewestLog, D(2002, 2, 2));
}

TEST_F(NenpiTotalsTest, StandardConditionsTakeAllTitlesThenTheHistoryFromLastToFirst) {
  // The empty title is a condition of its own, separate from the one for all titles, and keeps its
  // place in the reversed order.
  WriteEventTitles({"通勤", "", "旅行"});
  doc->MakeNenpiSyuukeiJoukenList();
  const auto& list = doc->m_NenpiSyuukeiJoukenList;
  ASSERT_EQ(list.size(), 4u);
  const std::vector<std::string> titles = {kAll, "旅行", "", "通勤"};
  for (std::size_t i = 0; i < list.size(); ++i) {
    SCOPED_TRACE(i);
    const CNenpiSyuukeiJouken& c = *list[i];
    EXPECT_EQ(c.m_strEventTitleJouken, titles[i]);
    // From here on the expected values are the same for every condition: standard conditions
    // differ in the title only.
    EXPECT_EQ(c.m_nSoukouPaternGenteiSyuukei, 4);
    EXPECT_EQ(c.m_nSoukouPaternAcOffGenteiSyuukei, 2);
    EXPECT_EQ(c.m_strOilNameJouken, "全オイル名対象");
    EXPECT_EQ(c.m_strNenryouSyuruiJouken, "全燃料種類対象");
    EXPECT_EQ(c.m_strNenryouBrandJouken, "全燃料銘柄対象");
    EXPECT_EQ(c.m_strEngineOilTenkazaiJouken, "エンジンオイル添加剤添加有無、銘柄不問");
    EXPECT_EQ(c.m_strNenryouTenkazaiJouken, "燃料添加剤添加有無、銘柄不問");
    EXPECT_EQ(c.m_strOilNendoJouken, "リセット");
  }
}

TEST_F(NenpiTotalsTest, DetailedConditionsWithoutFavouritesAreTitlesPatternsAirConAndFuelKinds) {
  AddSection(D(2005, 1, 5), "通勤");
  AddSection(D(2005, 1, 6), "旅行");
  // A second entry with the title 通勤 must not add a title to the list. No title history is written
  // here either, as the detailed conditions take their titles from the entries.
  AddSection(D(2005, 1, 7), "通勤");
  doc->MakeNenpiSyuukeiJoukenListSyousai();
  const auto& list = doc->m_NenpiSyuukeiJoukenList;
  // (2 titles + 1) x 5 patterns x 3 air-conditioner uses x 7 fuel kinds.
  ASSERT_EQ(list.size(), 315u);
  struct Expected {
    std::size_t at;
    std::string title;
    int pattern, airCon;
    std::string fuelKind;
  };
  // Titles from newest first, reversed: all, then 旅行 (first met from the newest after 通勤), then 通勤.
  const Expected table[] = {{0, kAll, 4, 2, "全燃料種類対象"},
                            {1, kAll, 4, 2, "レギュラー"},
                            {2, kAll, 4, 2, "ハイオク"},
                            {6, kAll, 4, 2, "電気"},
                            {7, kAll, 4, 1, "全燃料種類対象"},
                            {14, kAll, 4, 0, "全燃料種類対象"},
                            {21, kAll, 3, 2, "全燃料種類対象"},
                            {84, kAll, 0, 2, "全燃料種類対象"},
                            {105, "旅行", 4, 2, "全燃料種類対象"},
                            {210, "通勤", 4, 2, "全燃料種類対象"},
                            {314, "通勤", 0, 0, "電気"}};
  for (const Expected& e : table) {
    SCOPED_TRACE(e.at);
    const CNenpiSyuukeiJouken& c = *list[e.at];
    EXPECT_EQ(c.m_strEventTitleJouken, e.title);
    EXPECT_EQ(c.m_nSoukouPaternGenteiSyuukei, e.pattern);
    EXPECT_EQ(c.m_nSoukouPaternAcOffGenteiSyuukei, e.airCon);
    EXPECT_EQ(c.m_strNenryouSyuruiJouken, e.fuelKind);
    EXPECT_EQ(c.m_strNenryouBrandJouken, "全燃料銘柄対象");
    EXPECT_EQ(c.m_strOilNameJouken, "全オイル名対象");
    EXPECT_EQ(c.m_strEngineOilTenkazaiJouken, "エンジンオイル添加剤添加有無、銘柄不問");
    EXPECT_EQ(c.m_strNenryouTenkazaiJouken, "燃料添加剤添加有無、銘柄不問");
  }
  // The catch-all title is taken out again.
  EXPECT_EQ(doc->m_strListEventTitle, (std::vector<std::string>{"通勤", "旅行"}));
}

TEST_F(NenpiTotalsTest, DetailedConditionsTakeTheFavouritesFromLastToFirstAndLeaveTheStores) {
  AddSection(D(2005, 1, 5), "通勤");
  {
    // Each store gets entries that must be used and one that must be passed over: the dealer among
    // the shops, the oil of type 1, and the additive that is for neither engine oil nor fuel. Each
    // would enlarge the product checked below if it were taken.
    CSetteiShopFile shops;
    auto shop = [&](const char* kind, const char* brand) {
      auto s = std::make_unique<CSetteiShopData>();
      s->m_strShopSyubetu = kind;
      s->m_strShopBrand = brand;
      shops.m_SetteiShopDataList.push_back(std::move(s));
    };
    shop("ガソリンスタンド", "出光");
    shop("ディーラー", "販売店");
    shop("ガソリンスタンド", "コスモ");
    shops.SaveSetteiFile();
    CSetteiOilFile oils;
    auto oil = [&](WORD type, const char* name) {
      auto o = std::make_unique<CSetteiOilData>();
      o->m_wOilType = type;
      o->m_strOilName = name;
      oils.m_SetteiOilDataList.push_back(std::move(o));
    };
    oil(0, "スタンダード");
    oil(1, "ギヤ油");
    oils.SaveSetteiFile();
    CSetteiTenkazaiFile additives;
    auto additive = [&](const char* use, const char* brand, const char* name) {
      auto t = std::make_unique<CSetteiTenkazaiData>();
      t->m_strYouto = use;
      t->m_strBrand = brand;
      t->m_strTenkazaiName = name;
      additives.m_SetteiTenkazaiDataList.push_back(std::move(t));
    };
    additive("エンジンオイル", "銘柄Ａ", "油添");
    additive("燃料", "銘柄Ｂ", "燃添");
    additive("ＡＴＦ", "銘柄Ｃ", "他");
    additives.SaveSetteiFile();
  }
  const std::vector<std::string> stores = {"okiniiriShop.dat", "okiniirioil.dat", "okiniiriTenkazai.dat"};
  std::vector<std::string> storeBytes;
  // The files are read before the conditions are built and compared byte for byte at the end, so
  // building the list must not rewrite the favourites.
  for (const std::string& name : stores) storeBytes.push_back(testenv::ReadFile(DataFile(name)));
  doc->MakeNenpiSyuukeiJoukenListSyousai();
  const auto& list = doc->m_NenpiSyuukeiJoukenList;
  // 2 titles x 5 x 3 x 7 fuel kinds x 3 shops x 2 fuel additives x 2 oils x 2 oil additives.
  ASSERT_EQ(list.size(), 2u * 5 * 3 * 7 * 3 * 2 * 2 * 2);
  // Innermost first: oil additive, oil, fuel additive, shop; each the catch-all, then the stored ones.
  struct Expected {
    std::size_t at;
    std::string fuelKind, brand, fuelAdditive, oil, oilAdditive;
  };
  const std::string anyKind = "全燃料種類対象", anyBrand = "全燃料銘柄対象",
                    anyFuelAdd = "燃料添加剤添加有無、銘柄不問", anyOil = "全オイル名対象",
                    anyOilAdd = "エンジンオイル添加剤添加有無、銘柄不問";
  // One step of the oil additive moves 1 place, of the oil 2, of the fuel additive 4, of the shop
  // 8 and of the fuel kind 24, so 32 = 24 + 8 is the second fuel kind with the first shop. コスモ
  // comes before 出光 because the stored shops are taken from last to first. The brand text also
  // carries the fuel kind of its condition.
  const Expected table[] = {
      {0, anyKind, anyBrand, anyFuelAdd, anyOil, anyOilAdd},
      {1, anyKind, anyBrand, anyFuelAdd, anyOil, "銘柄Ａ　油添"},
      {2, anyKind, anyBrand, anyFuelAdd, "スタンダード", anyOilAdd},
      {4, anyKind, anyBrand, "銘柄Ｂ　燃添", anyOil, anyOilAdd},
      {8, anyKind, "コスモ : 全燃料種類対象", anyFuelAdd, anyOil, anyOilAdd},
      {16, anyKind, "出光 : 全燃料種類対象", anyFuelAdd, anyOil, anyOilAdd},
      {24, "レギュラー", anyBrand, anyFuelAdd, anyOil, anyOilAdd},
      {32, "レギュラー", "コスモ : レギュラー", anyFuelAdd, anyOil, anyOilAdd},
  };
  for (const Expected& e : table) {
    SCOPED_TRACE(e.at);
    const CNenpiSyuukeiJouken& c = *list[e.at];
    EXPECT_EQ(c.m_strEventTitleJouken, kAll);
    EXPECT_EQ(c.m_strNenryouSyuruiJouken, e.fuelKind);
    EXPECT_EQ(c.m_strNenryouBrandJouken, e.brand);
    EXPECT_EQ(c.m_strNenryouTenkazaiJouken, e.fuelAdditive);
    EXPECT_EQ(c.m_strOilNameJouken, e.oil);
    EXPECT_EQ(c.m_strEngineOilTenkazaiJouken, e.oilAdditive);
  }
  for (std::size_t i = 0; i < stores.size(); ++i)
    EXPECT_EQ(testenv::ReadFile(DataFile(stores[i])), storeBytes[i]) << stores[i];
}

TEST_F(NenpiTotalsTest, DetailedRebuildWritesTheDetailedFileAndIsNoLongerOutOfDate) {
  // Counts the progress calls made during the rebuild.
  struct Steps : CTavimorDoc::NenpiSyuukeiProgress {
    void Step() override { ++n; }
    int n = 0;
  } steps;
  AddSection(D(2004, 6, 1), "通勤");
  AddSection(D(2005, 1, 5), "通勤");
  doc->m_bNenpiSyuukeiSyousai = 1;
  doc->m_bSyuukeiDataDirty = 1;
  doc->RebuildNenpiSyuukeiSyousai(&steps);

  EXPECT_EQ(doc->m_bSyuukeiDataDirty, 0);
  // A step per period: whole, 2004, 2005, 4 quarters, 12 months, and one per editable slot.
  EXPECT_EQ(steps.n, 1 + 2 + 4 + 12 + 5);
  ASSERT_FALSE(Rows().empty());
  EXPECT_FALSE(DataFileExists("マイカーSyuukeiData1.dat"));
  // A separate object reads the file back, so the check is on what was written and not on the rows
  // in memory.
  CSyuukeiData1 read(1);
  ASSERT_TRUE(read.LoadSyuukeiData1File(1, "マイカー"));
  EXPECT_EQ(read.m_NenpiSyuukeiDataList.size(), Rows().size());
  // Among the rows: the one of pattern 1 (both sections drove the standard pattern only), which no
  // standard condition has.
  bool patternRow = false;
  for (const auto& row : read.m_NenpiSyuukeiDataList)
    patternRow = patternRow || row->m_aJouken.m_nSoukouPaternGenteiSyuukei == 1;
  EXPECT_TRUE(patternRow);
  // The detailed whole period ends at today 00:00.
  EXPECT_EQ(Rows().front()->m_aJouken.m_timeKikanSyuuryou, D(2005, 3, 4));
}

TEST_F(NenpiTotalsTest, RecalculationWithDetailedTotalsOnWritesStandardRowsToTheStandardFileOnly) {
  AddSection(D(2005, 1, 5), "通勤");
  WriteEventTitles({"通勤"});
  doc->m_bNenpiSyuukeiSyousai = 1;
  doc->m_pSyuukeiData1->SetSyuukeiSyousai(1);
  doc->RebuildNenpiSyuukeiSyousai();
  // The detailed file is kept as it stands before the recalculation, to show afterwards that only
  // the standard file was written.
  const std::string detailed = testenv::ReadFile(DataFile("マイカーSyuukeiData1Syousai.dat"));

  doc->RecalculateSyuukei();
  doc->WriteSyuukeiFiles();
  EXPECT_EQ(testenv::ReadFile(DataFile("マイカーSyuukeiData1Syousai.dat")), detailed);
  CSyuukeiData1 read(0);
  ASSERT_TRUE(read.LoadSyuukeiData1File(0, "マイカー"));
  // whole, 2005, first quarter, January; each for all titles and for 通勤.
  ASSERT_EQ(read.m_NenpiSyuukeiDataList.size(), 8u);
  for (const auto& row : read.m_NenpiSyuukeiDataList) {
    EXPECT_EQ(row->m_aJouken.m_nSoukouPaternGenteiSyuukei, 4);
    EXPECT_EQ(row->m_aJouken.m_nSoukouPaternAcOffGenteiSyuukei, 2);
  }
}

TEST_F(NenpiTotalsTest, TotalsFileIsNamedByTheDocumentsTitleNotTheProfiles) {
  AddSection(D(2005, 1, 5), "通勤");
  WriteEventTitles({"通勤"});
  // The profile gets a different title from the document's, so a file named from the wrong source
  // would show up under 他の車.
  platform::Profile::Get().WriteString("init", "title", "他の車");
  doc->RecalculateSyuukei();
  doc->WriteSyuukeiFiles();
  EXPECT_TRUE(DataFileExists("マイカーSyuukeiData1.dat"));
  EXPECT_FALSE(DataFileExists("他の車SyuukeiData1.dat"));
  CSyuukeiData1 read(0);
  ASSERT_TRUE(read.LoadSyuukeiData1File(0, "マイカー"));
  EXPECT_EQ(read.m_NenpiSyuukeiDataList.size(), 8u);
}

TEST_F(NenpiTotalsTest, DeletingTheLastEntryEmptiesTheRowsAndTheFile) {
  AddSection(D(2005, 1, 5), "通勤");
  WriteEventTitles({"通勤"});
  doc->RecalculateSyuukei();
  doc->WriteSyuukeiFiles();
  ASSERT_FALSE(Rows().empty());
  // Makes sure the file really held rows before the deletion. Otherwise the empty list read at the
  // end would prove nothing.
  CSyuukeiData1 before(0);
  ASSERT_TRUE(before.LoadSyuukeiData1File(0, "マイカー"));
  ASSERT_FALSE(before.m_NenpiSyuukeiDataList.empty());

  doc->DeleteLog(0);  // the question is answered OK
  // The test does not call RecalculateSyuukei after the deletion, so DeleteLog itself has to bring
  // the rows up to date before they are written.
  doc->WriteSyuukeiFiles();
  ASSERT_TRUE(doc->m_LogList.empty());
  EXPECT_TRUE(Rows().empty());
  CSyuukeiData1 after(0);
  // The file must still load: with no entries left it is a valid file with an empty list of rows.
  ASSERT_TRUE(after.LoadSyuukeiData1File(0, "マイカー"));
  EXPECT_TRUE(after.m_NenpiSyuukeiDataList.empty());
}

// The renumbering of the entries (per kind and overall, from the newest and from the oldest), the
// maintenance spots it adds to "AlarmData.dat", the list row kept for the entry to re-select, and the
// two lists of distinct event titles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DocFixture.h"
#include "SpotEntries.h"
#include "TotalsBook.h"
#include "records/CTeikiSolid.h"
#include "settings/CSetteiAlarmFile.h"
#include "settings/CSetteiEventFile2ForOnlyEventTitle.h"

namespace {

using spotentries::Day;

const char kOil[] = "エンジンオイル";  // spots of the default "AlarmData.dat"
const char kAtf[] = "ＡＴＦ";

class NumberingTest : public DocTest {
 protected:
  void SetUp() override { doc = NewDoc(); }

  // Oldest first:
  //   0 refuelling "通勤"   1 oil "整備"   2 drive "旅行"   3 oil "整備"   4 ATF "通勤"
  //   5 refuelling ""       6 oil "整備"
  void MixedBook() {
    spotentries::AddKyuuyu(*doc, Day(2004, 1, 10), "通勤", 1000);
    spotentries::AddOil(*doc, Day(2004, 2, 1), kOil, "整備", 1200);
    spotentries::AddDrive(*doc, Day(2004, 3, 1), "旅行", 1500);
    spotentries::AddOil(*doc, Day(2004, 4, 1), kOil, "整備", 2000);
    spotentries::AddOil(*doc, Day(2004, 5, 1), kAtf, "通勤", 2100);
    spotentries::AddKyuuyu(*doc, Day(2004, 6, 1), "", 2500);
    spotentries::AddOil(*doc, Day(2004, 7, 1), kOil, "整備", 3000);
    // Numbers left by an earlier run must not survive.
    for (auto& e : doc->m_LogList)
      e->m_nCount = e->m_nCountALL = e->m_nCountMostOld = e->m_nCountALLMostOld = 99;
  }

  static std::vector<std::string> TitlesOfFile() {
    CSetteiEventFile2ForOnlyEventTitle store;
    EXPECT_TRUE(store.LoadSetteiFile());
    std::vector<std::string> titles;
    for (const auto& ev : store.m_SetteiEventDataList) titles.push_back(ev->m_strEventTitle);
    return titles;
  }

  std::unique_ptr<CTavimorDoc> doc;
};

TEST_F(NumberingTest, NumbersEachEntryAmongItsKindAndAmongAllFromBothEnds) {
  MixedBook();
  doc->RecalculateLogs();

  struct Row {
    int count, countAll, countOldest, countAllOldest;
  };
  // Kinds: oil (1, 3, 6), ATF (4), refuelling (0, 5), driving (2); the drive between the oil changes
  // does not disturb them. Overall from the newest: 6 - index.
  const Row expected[] = {
      {1, 6, 0, 0},  // refuelling, older of two
      {2, 5, 0, 1},  // oil, oldest of three
      {0, 4, 0, 2},  // the only drive
      {1, 3, 1, 3},  // oil, the middle one
      {0, 2, 0, 4},  // the only ATF change
      {0, 1, 1, 5},  // refuelling, newer of two
      {0, 0, 2, 6},  // oil, newest of three
  };
  ASSERT_EQ(doc->m_LogList.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    const CLog& e = *doc->m_LogList[i];
    EXPECT_EQ(e.m_nCount, expected[i].count);
    EXPECT_EQ(e.m_nCountALL, expected[i].countAll);
    EXPECT_EQ(e.m_nCountMostOld, expected[i].countOldest);
    EXPECT_EQ(e.m_nCountALLMostOld, expected[i].countAllOldest);
  }
  EXPECT_EQ(doc->m_nLogCount, 7);
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(NumberingTest, EntryOfNoKnownKindIsReportedByBothPassesAndKeepsItsKindNumber) {
  spotentries::AddDrive(*doc, Day(2004, 1, 1));
  auto odd = std::make_unique<CKirokubo>();  // neither periodic, driving nor refuelling
  odd->m_wLogElementType = 3;
  odd->m_dtEventDate = Day(2004, 2, 1);
  odd->m_nCount = 42;
  odd->m_nCountMostOld = 43;
  doc->m_LogList.push_back(std::move(odd));
  spotentries::AddDrive(*doc, Day(2004, 3, 1));

  doc->CheckLogMostNewItem2();
  doc->CheckLogMostOldItem2();

  const CLog& e = *doc->m_LogList[1];
  EXPECT_EQ(e.m_nCount, 42);
  EXPECT_EQ(e.m_nCountMostOld, 43);
  EXPECT_EQ(e.m_nCountALL, 1);
  EXPECT_EQ(e.m_nCountALLMostOld, 1);
  // The walk goes on past it: the two drives are numbered 1 and 0 from the newest.
  EXPECT_EQ(doc->m_LogList[0]->m_nCount, 1);
  EXPECT_EQ(doc->m_LogList[2]->m_nCount, 0);
  EXPECT_EQ(doc->m_nLogCount, 3);
  const std::vector<std::string> expected = {
      "CTeiki,CSoukou,CKyuuyu以外のLogがあります。開発者に連絡して下さい。CTavimorDoc::CheckLogMostNewItem2("
      "void)",
      "CTeiki,CSoukou,CKyuuyu以外のLogがあります。開発者に連絡して下さい。CTavimorDoc::CheckLogMostOldItem2("
      "void)"};
  EXPECT_EQ(messages.texts, expected);
}

TEST_F(NumberingTest, SpotUnknownToTheStoreIsAddedWithTheNewestEntrysSettings) {
  const std::size_t nDefaults = CSetteiAlarmFile().m_SetteiAlarmDataList.size();
  // Two entries of a spot the store does not hold; the older one's settings differ.
  auto spot = [&](const COleDateTime& date, int nKyori) -> CTeikiSolid& {
    auto e = std::make_unique<CTeikiSolid>();
    e->m_wLogElementType = 4;
    e->m_wLogSyubetu = 200;
    e->m_dtEventDate = date;
    e->m_strAlarmItemName = "特製フィルター";
    e->m_strSuuryouTanni = "個";
    e->m_iTeikiSyubetu = 4;
    e->m_iAlarmSyubetu = 1;
    e->m_nAlarmNen = 2;
    e->m_nAlarmTsuki = 3;
    e->m_nAlarmKyori = nKyori;
    e->m_nAlarmChuuihouNissuu = 10;
    e->m_nAlarmChuuihouKyori = 300;
    auto& ref = *e;
    doc->m_LogList.push_back(std::move(e));
    return ref;
  };
  CTeikiSolid& older = spot(Day(2004, 1, 1), 5000);
  CTeikiSolid& newer = spot(Day(2004, 6, 1), 7000);

  doc->RecalculateLogs();

  EXPECT_EQ(newer.m_nCount, 0);
  EXPECT_EQ(older.m_nCount, 1);
  EXPECT_EQ(older.m_nCountMostOld, 0);
  EXPECT_EQ(newer.m_nCountMostOld, 1);

  CSetteiAlarmFile store;  // read back from the file
  EXPECT_EQ(store.m_SetteiAlarmDataList.size(), nDefaults + 1);
  const CSetteiAlarmData* added = store.FindByName("特製フィルター");
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->m_iAlarmSyubetu, 1);
  EXPECT_EQ(added->m_iKoukanNen, 2);
  EXPECT_EQ(added->m_iKoukanTuki, 3);
  EXPECT_EQ(added->m_iKoukanKyori, 7000);
  EXPECT_EQ(added->m_iChuuihouNissuu, 10);
  EXPECT_EQ(added->m_iChuuihouKyori, 300);
  EXPECT_EQ(added->m_iTeikiSyubetu, 4);
  EXPECT_EQ(added->m_strSuuryouTanni, "個");
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(NumberingTest, EntryToReselectStoresItsRowOnTheCurrentTab) {
  MixedBook();
  // The alarm tab lists the newest entry of each spot that has an alarm.
  for (auto& e : doc->m_LogList)
    if (auto* teiki = dynamic_cast<CTeiki*>(e.get())) teiki->m_iAlarmSyubetu = 0;
  struct Case {
    WORD tab;
    std::size_t selected;
    int row;
  };
  const Case cases[] = {
      {0, 3, 4},  // all entries: 0, 1, 2, 3
      {4, 6, 4},  // oil tab: 1, 3, 4, 6
      {4, 5, 3},  // a refuelling on the oil tab: the oil changes older than it, 1, 3, 4
      {2, 5, 2},  // refuelling tab: 0, 5
      {1, 1, 0},  // an oil change on the driving tab: no drive is older
      {2, 2, 1},  // a drive on the refuelling tab: refuelling 0 is older
      {6, 6, 2},  // alarm tab, the newest of each spot with an alarm: 4, 6
      {6, 3, 0},  // an older oil change on the alarm tab: nothing shown before it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tab " << c.tab << ", entry " << c.selected);
    doc->m_nTopItemLogList.fill(-1);
    host.calls.clear();
    doc->m_wTabCurFocus = c.tab;
    doc->m_pLogSelectAfterRecalc = doc->m_LogList[c.selected].get();

    doc->RecalculateLogs();

    for (std::size_t t = 0; t < doc->m_nTopItemLogList.size(); ++t)
      EXPECT_EQ(doc->m_nTopItemLogList[t], t == c.tab ? c.row : -1) << "slot " << t;
    EXPECT_EQ(doc->m_wTabCurFocus, c.tab);
    EXPECT_TRUE(host.Called("scroll-invalid"));
    EXPECT_EQ(doc->m_pLogSelectAfterRecalc, nullptr);
  }
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(NumberingTest, NoEntryToReselectLeavesTheRowsAndTheScrollState) {
  MixedBook();
  doc->m_nTopItemLogList.fill(-1);
  doc->m_wTabCurFocus = 4;
  doc->RecalculateLogs();
  for (int row : doc->m_nTopItemLogList) EXPECT_EQ(row, -1);
  EXPECT_FALSE(host.Called("scroll-invalid"));
}

TEST_F(NumberingTest, EventTitleListsHoldEachTitleOnceInOrderOfFirstUse) {
  totalsbook::WriteEventTitles({"古い行事"});  // a title of no entry: the file is rebuilt, not extended
  MixedBook();
  doc->m_strListEventTitle = {"古い行事"};

  doc->RecalculateLogs();
  // From the oldest: 通勤 (0), 整備 (1), 旅行 (2), "" (5).
  EXPECT_EQ(TitlesOfFile(), (std::vector<std::string>{"通勤", "整備", "旅行", ""}));
  // The recalculation leaves the document's own list alone.
  EXPECT_EQ(doc->m_strListEventTitle, (std::vector<std::string>{"古い行事"}));

  doc->MakeEventTitleList();
  // From the newest: 整備 (6), "" (5), 通勤 (4), 旅行 (2).
  EXPECT_EQ(doc->m_strListEventTitle, (std::vector<std::string>{"整備", "", "通勤", "旅行"}));
}

TEST_F(NumberingTest, EmptyBookCountsNothingAndWritesNoTitles) {
  totalsbook::WriteEventTitles({"古い行事"});
  doc->m_nLogCount = 5;
  doc->m_strListEventTitle = {"古い行事"};

  doc->RecalculateLogs();
  doc->MakeEventTitleList();

  EXPECT_EQ(doc->m_nLogCount, 0);
  ASSERT_TRUE(DataFileExists("MyEvent2.dat"));
  EXPECT_TRUE(TitlesOfFile().empty());
  EXPECT_TRUE(doc->m_strListEventTitle.empty());
  EXPECT_TRUE(messages.texts.empty());
}

}  // namespace

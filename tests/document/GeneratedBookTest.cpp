// The generated record books that the benchmark and the totals tests use: what they hold, and that
// they survive the document's own save and open unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "DocFixture.h"
#include "records/CLog.h"
#include "settings/CSetteiAlarmData.h"
#include "support/RecordBookGenerator.h"
#include "tables/ConstStrings.h"

namespace {

using recordbook::GeneratorOptions;
using recordbook::RecordBookGenerator;

GeneratorOptions Options(int nEntries, unsigned int nSeed = 20050401) {
  GeneratorOptions o;
  o.nEntries = nEntries;
  o.nSeed = nSeed;
  return o;
}

}  // namespace

TEST_F(DocTest, GeneratedBookSavesReopensAndSavesTheSameBytes) {
  auto doc = NewDoc();
  ASSERT_TRUE(RecordBookGenerator(Options(1500)).WriteCarFile(*doc, Path("book.car")));
  const std::string first = testenv::ReadFile(Path("book.car"));

  auto back = NewDoc();
  ASSERT_TRUE(back->OnOpenDocument(Path("book.car")));
  ASSERT_EQ(back->m_LogList.size(), 1500u);
  EXPECT_TRUE(SameBytes(SaveBytes(*back, "book.car"), first));
  EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
}

TEST_F(DocTest, SameOptionsGiveTheSameBookAndAnotherSeedAnother) {
  auto bytesOf = [&](unsigned int nSeed) {
    auto doc = NewDoc();
    EXPECT_TRUE(RecordBookGenerator(Options(300, nSeed)).WriteCarFile(*doc, Path("seed.car")));
    return testenv::ReadFile(Path("seed.car"));
  };
  const std::string once = bytesOf(7);
  EXPECT_TRUE(SameBytes(bytesOf(7), once));
  EXPECT_NE(bytesOf(8), once);
}

// A book as the editors leave it: dates alone, and no entry of a later day with a lower reading, which
// the editors refuse (on a crowded day, an entry with a time of day used to come after a date-only one).
TEST_F(DocTest, ABookWithoutTimesOfDayIsOneItsEditorsTakeBack) {
  GeneratorOptions options = Options(6000);
  options.nYears = 2;  // eight entries a day
  options.bTimesOfDay = false;
  auto doc = NewDoc();
  RecordBookGenerator(options).Fill(*doc);
  doc->RecalculateLogs();
  COleDateTime day;
  int nBefore = -1;  // the highest reading of the days before `day`
  int nOfDay = -1;   // the highest reading of `day` so far
  for (const auto& pLog : doc->m_LogList) {
    const COleDateTime& dt = pLog->m_dtEventDate;
    ASSERT_EQ(dt, CTavimorDoc::GetDateOnly(dt)) << dt.Format("%Y-%m-%d %H:%M");
    if (dt != day) {
      ASSERT_TRUE(day.GetStatus() != COleDateTime::valid || dt > day);
      nBefore = std::max(nBefore, nOfDay);
      day = dt;
    }
    ASSERT_GE(pLog->GetOdometer(), nBefore) << dt.Format("%Y-%m-%d");
    nOfDay = std::max(nOfDay, pLog->GetOdometer());
  }
}

TEST_F(DocTest, GeneratedBookHoldsEveryKindTitleSpotAndCategoryInOrder) {
  auto doc = NewDoc();
  RecordBookGenerator(Options(3000)).Fill(*doc);
  ASSERT_EQ(doc->m_LogList.size(), 3000u);

  std::set<int> types;
  std::set<std::string> titles, spots, categories;
  int partialFills = 0, lastKyuuyuOdometer = -1, lastOdometer = -1, withMoney = 0;
  const CLog* previous = nullptr;
  for (const auto& pLog : doc->m_LogList) {
    CLog& e = *pLog;
    if (previous) {
      EXPECT_FALSE(e.m_dtEventDate < previous->m_dtEventDate) << "entries out of date order";
    }
    previous = &e;
    EXPECT_GE(e.GetOdometer(), lastOdometer);
    lastOdometer = e.GetOdometer();
    types.insert(e.GetLogElementType());
    titles.insert(e.GetEventTitle());
    if (auto spot = e.CreateSetteiAlarmData()) spots.insert(spot->m_strAlarmItemName);
    if (e.GetLogElementType() == 1) {
      // The fuel-economy pass refuses a refuelling that is not further on than the one before.
      EXPECT_GT(e.GetOdometer(), lastKyuuyuOdometer);
      lastKyuuyuOdometer = e.GetOdometer();
      if (e.GetMantan() != 1) ++partialFills;
    }
    if (e.m_nMoneyLineCount > 0) ++withMoney;
    for (int i = 0; i < e.m_nMoneyLineCount; ++i)
      categories.insert(e.m_aMoneyLineData[static_cast<std::size_t>(i)].m_strSyumoku);
  }
  EXPECT_EQ(types, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 50}));
  EXPECT_GT(partialFills, 100);
  EXPECT_GT(withMoney, 2000);
  titles.erase("");
  EXPECT_EQ(titles.size(), static_cast<std::size_t>(recordbook::kEventTitleCount));
  EXPECT_EQ(spots.size(), static_cast<std::size_t>(recordbook::kSpotCount));
  EXPECT_EQ(categories.count(""), 1u) << "some lines carry no category";
  for (const char* name : g_strMoneySyumokuName) EXPECT_EQ(categories.count(name), 1u) << name;
  EXPECT_EQ(doc->m_LogList.front()->m_dtEventDate.GetYear(), 2005);
  EXPECT_EQ(doc->m_LogList.back()->m_dtEventDate.GetYear(), 2024);
}

// The money and driving totals of a generated record book against the plain rule: every title
// condition, every period of the series, every line or drive tested one by one. The document finds the
// same rows in one walk; both must give the same rows in the same order with the same sums.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "DocFixture.h"
#include "document/CMoneySougouSyuukeiData.h"
#include "document/CMoneySyuukeiData.h"
#include "document/CSoukouSyuukeiData.h"
#include "document/CSyukeiData3Soukou.h"
#include "document/CSyuukeiData2Money.h"
#include "document/ShiteiKikanSlots.h"
#include "document/SyuukeiKikan.h"
#include "platform/Archive.h"
#include "records/CSoukou.h"
#include "support/RecordBookGenerator.h"

namespace {

using Key = std::tuple<std::string, std::string, int>;  // period text, title, kind number

struct Sums {
  int nCount = 0;
  long long nA = 0;                 ///< money: all lines; driving: distance
  std::map<int, long long> bySlot;  ///< money: per category slot
};

class TotalsWalkTest : public DocTest {
 protected:
  void SetUp() override {
    doc = NewDoc();
    doc->m_strTitle = "生成";
    recordbook::GeneratorOptions options;
    options.nEntries = 3000;
    options.nFirstYear = 1996;  // the book ends after the fixed today, so the whole period cuts it
    options.nYears = 12;
    recordbook::RecordBookGenerator(options).Fill(*doc);
    doc->RecalculateLogs();
    doc->RecalculateSyuukei();
    titles.push_back(syuukei::kAllEventTitles);
    for (const std::string& t : syuukei::LoadSyuukeiEventTitles()) titles.push_back(t);
  }

  bool TitleMatches(const std::string& condition, const std::string& title) const {
    return condition == syuukei::kAllEventTitles || condition == title;
  }

  void ExpectMoneyOfThePlainWalk() {
    doc->m_pSyuukeiData2Money->MakeLineRows();
    const CSyuukeiData2Money& money = *doc->m_pSyuukeiData2Money;
    ASSERT_GT(money.m_MoneySyuukeiDataList.size(), 1000u);
    // A line without a category counts under "その他の種目", as the money-line list shows it.
    auto slotOf = [&](const std::string& syumoku) {
      if (syumoku.empty()) return money.m_nCountSyumoku;
      for (int k = 0; k < 32; ++k)
        if (money.m_strSyumokuName[static_cast<std::size_t>(k)] == syumoku) return k;
      return money.m_nCountSyumoku;
    };
    std::vector<Key> order;
    std::map<Key, Sums> expected;
    for (const std::string& title : titles) {
      const auto periods = syuukei::MakeSyuukeiKikanList(syuukei::SyuukeiSyurui::money, money.m_dtOldestLog,
                                                         money.m_dtNewestLog, money.m_dtNewestLog, money);
      for (const auto& p : periods) {
        const Key key{p.strKikanName, title, p.nSyuukeiKind};
        for (const auto& row : money.m_MoneySyuukeiDataList) {
          if (!TitleMatches(title, row->m_strEventTitle)) continue;
          const bool whole = p.group == syuukei::KikanGroup::zenkikan;
          if (!whole && !syuukei::IsInSyuukeiKikan(row->m_timeHiduke, p.timeKaishi, p.timeSyuuryou)) continue;
          if (!expected.count(key)) order.push_back(key);
          Sums& s = expected[key];
          const int amount = row->m_aMoneyLineData.m_nGoukeiKingakuKeihiKomi;
          ++s.nCount;
          s.nA += amount;
          s.bySlot[slotOf(row->m_aMoneyLineData.m_strSyumoku)] += amount;
        }
      }
    }
    ASSERT_EQ(money.m_MoneySougouSyuukeiDataList.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
      const CMoneySougouSyuukeiData& row = *money.m_MoneySougouSyuukeiDataList[i];
      const Key key{row.m_strSyuukeiKikanName, row.m_strEventTitleJouken, row.m_nSyuukeiKind};
      ASSERT_EQ(key, order[i]) << i;
      const Sums& s = expected[key];
      EXPECT_EQ(row.m_nSyuukeiLineCount, s.nCount) << i;
      EXPECT_EQ(row.m_nSyumokuKingaku[0], s.nA) << i;
      for (const auto& [slot, sum] : s.bySlot)
        EXPECT_EQ(row.m_nSyumokuKingaku[static_cast<std::size_t>(slot)], sum) << i;
    }
  }

  void ExpectDrivingOfThePlainWalk() {
    const CSyukeiData3Soukou& soukou = *doc->m_pSyukeiData3Soukou;
    const COleDateTime now = COleDateTime::GetCurrentTime();
    std::vector<Key> order;
    std::map<Key, Sums> expected;
    for (const std::string& title : titles) {
      const auto periods = syuukei::MakeSyuukeiKikanList(syuukei::SyuukeiSyurui::soukou, doc->m_dtOldestLog,
                                                         doc->m_dtNewestLog, now, soukou);
      for (const auto& p : periods) {
        const Key key{p.strKikanName, title, p.nSyuukeiKind};
        for (const auto& log : doc->m_LogList) {
          const auto* drive = dynamic_cast<const CSoukou*>(log.get());
          if (drive == nullptr || log->GetLogElementType() != 0 ||
              !TitleMatches(title, drive->m_strEventTitle))
            continue;
          const bool whole = p.group == syuukei::KikanGroup::zenkikan;
          if (!whole && !syuukei::IsInSyuukeiKikan(drive->m_dtEventDate, p.timeKaishi, p.timeSyuuryou))
            continue;
          if (!expected.count(key)) order.push_back(key);
          Sums& s = expected[key];
          ++s.nCount;
          s.nA += drive->m_nSoukouSpan;
        }
      }
    }
    ASSERT_GT(order.size(), 100u);
    ASSERT_EQ(soukou.m_SoukouSyuukeiDataList.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
      const CSoukouSyuukeiData& row = *soukou.m_SoukouSyuukeiDataList[i];
      const Key key{row.m_strSyuukeiKikanName, row.m_strEventTitleJouken, row.m_nSyuukeiKind};
      ASSERT_EQ(key, order[i]) << i;
      EXPECT_EQ(row.m_nSyuukeiLogCount, expected[key].nCount) << i;
      EXPECT_EQ(row.m_nSoukouKyoriGoukei, expected[key].nA) << i;
    }
  }

  std::unique_ptr<CTavimorDoc> doc;
  std::vector<std::string> titles;
};

}  // namespace

TEST_F(TotalsWalkTest, MoneyGrandTotalsAreThoseOfThePlainWalk) { ExpectMoneyOfThePlainWalk(); }

TEST_F(TotalsWalkTest, DrivingTotalsAreThoseOfThePlainWalk) { ExpectDrivingOfThePlainWalk(); }

TEST_F(TotalsWalkTest, ConditionsOfTheSameTextsShareTheirRows) {
  // Two user periods of one name, and entries titled as the all-titles condition, so that the title
  // history holds that text a second time: each pair of conditions makes one row with both sums.
  for (ShiteiKikanSlots* slots : std::initializer_list<ShiteiKikanSlots*>{doc->m_pSyuukeiData2Money.get(),
                                                                          doc->m_pSyukeiData3Soukou.get()}) {
    for (int k : {0, 3}) {
      slots->m_bShiteiKikanYuukou[static_cast<std::size_t>(k)] = 1;
      slots->m_strShiteiKikanName[static_cast<std::size_t>(k)] = "連休";
    }
    slots->m_timeShiteiKikanKaishi[0] = COleDateTime(2001, 1, 1, 0, 0, 0);
    slots->m_timeShiteiKikanSyuuryou[0] = COleDateTime(2003, 6, 30, 0, 0, 0);
    slots->m_timeShiteiKikanKaishi[3] = COleDateTime(2002, 1, 1, 0, 0, 0);
    slots->m_timeShiteiKikanSyuuryou[3] = COleDateTime(2004, 12, 31, 0, 0, 0);
  }
  int nRetitled = 0;
  for (std::size_t i = 0; i < doc->m_LogList.size(); i += 7) {
    doc->m_LogList[i]->m_strEventTitle = syuukei::kAllEventTitles;
    ++nRetitled;
  }
  doc->RecalculateLogs();
  doc->RecalculateSyuukei();
  titles.assign(1, syuukei::kAllEventTitles);
  for (const std::string& t : syuukei::LoadSyuukeiEventTitles()) titles.push_back(t);
  ASSERT_EQ(std::count(titles.begin(), titles.end(), std::string(syuukei::kAllEventTitles)), 2) << nRetitled;
  ExpectMoneyOfThePlainWalk();
  ExpectDrivingOfThePlainWalk();
}

TEST_F(TotalsWalkTest, MoneyFileWrittenFromTheEntriesIsThatOfTheirRows) {
  // The line rows are written straight from the entries, and the grand-total rows with their shared
  // category names converted once; the rows made of the same entries, each written by its own
  // Serialize as any object list is, must give every byte the same.
  CSyuukeiData2Money& money = *doc->m_pSyuukeiData2Money;
  ASSERT_TRUE(money.m_MoneySyuukeiDataList.empty());
  ASSERT_GT(money.m_MoneySougouSyuukeiDataList.size(), 100u);
  // One row in the middle with names of its own; the rows after it share the collection's again.
  CMoneySougouSyuukeiData& middle =
      *money.m_MoneySougouSyuukeiDataList[money.m_MoneySougouSyuukeiDataList.size() / 2];
  SyumokuNames::Names own = middle.m_strSyumokuName.Get();
  own[1] = "別の種目";
  middle.m_strSyumokuName = own;
  CArchive fromEntries;
  money.Serialize(fromEntries);
  money.MakeLineRows();
  ASSERT_GT(money.m_MoneySyuukeiDataList.size(), 1000u);
  CArchive rowByRow;
  rowByRow.WriteCount(money.m_MoneySyuukeiDataList.size());
  for (const auto& row : money.m_MoneySyuukeiDataList) rowByRow.WriteNewObject(*row);
  rowByRow.WriteObjectList(money.m_MoneySougouSyuukeiDataList);
  CArchive fromRows;
  money.Serialize(fromRows);
  ASSERT_GT(rowByRow.Bytes().size(), 100000u);
  EXPECT_TRUE(fromEntries.Bytes().starts_with(rowByRow.Bytes()));
  EXPECT_TRUE(fromEntries.Bytes() == fromRows.Bytes());
}

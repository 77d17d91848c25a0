// New entries, the interface's defaults, the money lines by index and creation by class name.
#include <gtest/gtest.h>

#include <set>

#include "EntryLayout.h"
#include "platform/Seams.h"
#include "records/CCarData.h"
#include "records/CKyuuyu.h"
#include "records/CSoukou.h"
#include "records/CTeikiOil.h"
#include "records/CTeikiOlder.h"
#include "records/CTeikiSolid.h"

namespace {

// Pointers go into a set, which drops repeats, so a size of nine proves that no two slots share an
// object. The null check stops the test before a null could count as one of them.
TEST(LogConstruction, EveryEntryOwnsNineDistinctPlotObjects) {
  CKyuuyu entry;
  std::set<const CGraphProt*> seen;
  for (const auto& prot : entry.m_pGraphProt) {
    ASSERT_NE(prot, nullptr);
    seen.insert(prot);
  }
  EXPECT_EQ(seen.size(), 9u);
}

TEST(LogConstruction, NewEntryHoldsZerosEmptyTextsAndValidZeroDates) {
  CTeikiSolid entry;
  EXPECT_EQ(entry.m_nMoneyLineCount, 0);
  EXPECT_EQ(entry.m_nYobi2, (std::array<int, 4>{}));
  EXPECT_EQ(entry.m_strYobi, (std::array<std::string, 10>{}));
  EXPECT_TRUE(entry.m_MyWebPageSectionList.empty());
  EXPECT_EQ(entry.m_dtEventDate.m_dt, 0.0);
  // A date of zero must still carry the valid status, so that a new entry is not taken for one
  // with a missing date.
  EXPECT_EQ(entry.m_dtEventDate.GetStatus(), COleDateTime::valid);
  EXPECT_EQ(entry.m_spanSyoyouJikan.GetTotalDays(), 0.0);
  // Index 49 is the last money line, so this shows that the starting values reach the end of the
  // array.
  const CMoneyLineData& line = entry.m_aMoneyLineData[49];
  EXPECT_EQ(line.m_nZeiMode, 0);
  EXPECT_EQ(line.m_dtShiharaibi.m_dt, 0.0);
  EXPECT_EQ(line.m_dtShiharaibi.GetStatus(), COleDateTime::valid);
}

TEST(LogConstruction, OilEntryStartsWithTheFavouriteOneAndFourLitres) {
  CTeikiOil oil;
  EXPECT_EQ(oil.m_nOkiniiriOil, 1);
  EXPECT_EQ(oil.m_fOilShiyouryou, 4.0f);
  EXPECT_EQ(oil.GetOilRyou(), 4.0f);
}

TEST(LogConstruction, BaseInterfaceAnswersEmptyZeroOrNow) {
  // The base answers the current time for alarm dates, so the clock has to be fixed before the
  // calls for an exact comparison.
  testenv::FixedClock clock(COleDateTime(2007, 3, 9, 10, 20, 30));
  CLog log;
  using TextOp = std::string (CLog::*)();
  for (TextOp op : {&CLog::GetBikou1, &CLog::GetEventTitle, &CLog::GetAllMemoData, &CLog::GetStrMisettei,
                    &CLog::GetStrAlarmJoutai, &CLog::GetXmlLog, &CLog::GetHtmlPc2, &CLog::GetStrGaiyou,
                    &CLog::GetStrKyoriTanni, &CLog::GetBrand, &CLog::GetHinmei, &CLog::GetNenryouSyurui,
                    &CLog::GetEngineOilHinmeiZenkaiMantan, &CLog::GetStrSagyouSyubetu}) {
    EXPECT_EQ((log.*op)(), "");
  }
  // The base gives an empty cell for a column, where the driving and refuelling classes raise an
  // error for one they do not know.
  EXPECT_EQ(log.GetListData(0), "");
  EXPECT_EQ(log.GetLogSyubetu(), 0);
  EXPECT_EQ(log.GetOdometer(), 0);
  EXPECT_EQ(log.GetTeikiSyubetu(), 0);
  EXPECT_EQ(log.GetOilRyou(), 0.0f);
  EXPECT_EQ(log.GetGraphDoubleData(0), 0.0);
  EXPECT_EQ(log.GetSyoyouJikan().GetTotalDays(), 0.0);
  // The base creates nothing, so a caller holding a CLog must be ready for a null result.
  EXPECT_EQ(log.CreateLogData(), nullptr);
  EXPECT_EQ(log.CreateSetteiAlarmData(), nullptr);
  EXPECT_EQ(log.GetAlarmKeihouSetteiHiduke(), COleDateTime(2007, 3, 9, 10, 20, 30));
  EXPECT_EQ(log.GetAlarmChuuihouSetteiHiduke(), COleDateTime(2007, 3, 9, 10, 20, 30));
}

TEST(LogConstruction, DrivingEntryAnswersNowForAnAlarmDate) {
  testenv::FixedClock clock(COleDateTime(2010, 1, 2, 3, 4, 5));
  CSoukou entry;
  CLog& log = entry;
  EXPECT_EQ(log.GetAlarmKeihouSetteiHiduke(), COleDateTime(2010, 1, 2, 3, 4, 5));
}

TEST(LogConstruction, MoneyLineByIndex) {
  CKyuuyu entry;
  // The method returns a reference into the entry's own array, so assigning through it changes the
  // entry.
  entry.GetMoneyLine(0).m_nTanka = 10;
  entry.GetMoneyLine(49).m_strMemo = "last";
  EXPECT_EQ(entry.m_aMoneyLineData[0].m_nTanka, 10);
  // The cast to const selects the const overload.
  EXPECT_EQ(static_cast<const CKyuuyu&>(entry).GetMoneyLine(49).m_strMemo, "last");
  // Valid indexes run from 0 to 49; both neighbours raise the fatal error instead of touching
  // memory outside the array.
  EXPECT_THROW(entry.GetMoneyLine(50), platform::FatalErrorException);
  EXPECT_THROW(entry.GetMoneyLine(-1), platform::FatalErrorException);
}

TEST(LogConstruction, RegistryCreatesEachClassByNameWithSchemaOne) {
  const char* names[] = {"CLog",
                         "CKirokubo",
                         "CTeiki",
                         "CTeikiOil",
                         "CTeikiSolid",
                         "CSoukou",
                         "CKyuuyu",
                         "CTeikiWater",
                         "CTeikiAir",
                         "CTeikiRubber",
                         "CTeikiLight",
                         "CCarData",
                         "CMyWebPageSectionData"};
  for (const char* name : names) {
    const ClassInfo* info = LogRegistry().Find(name);
    // Stops the test here, since the following lines use the pointer.
    ASSERT_NE(info, nullptr) << name;
    EXPECT_EQ(info->schema, 1) << name;
    // Compares the characters, not the pointers, and shows that the created object reports the
    // name it was asked for.
    EXPECT_STREQ(info->create()->GetClassInfo().name, name);
  }
  // A matching name alone would not prove the type, so the object itself is checked once.
  EXPECT_NE(dynamic_cast<CTeikiLight*>(LogRegistry().Find("CTeikiLight")->create().get()), nullptr);
}

TEST(LogConstruction, ElementTypeIsAPlainQuery) {
  CTeikiSolid entry;
  entry.m_wLogElementType = 50;
  EXPECT_EQ(entry.GetLogElementType(), 50);
}

}  // namespace

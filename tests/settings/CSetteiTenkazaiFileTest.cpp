// The favourite fuel additives ("okiniiriTenkazai.dat").
#include "settings/CSetteiTenkazaiFile.h"

#include <gtest/gtest.h>

#include "settings/SetteiTestUtil.h"
#include "support/TestEnv.h"

using testenv::Bytes;

// The brand, name and use are followed by two more texts, a signed int and two times. The texts
// and the times all differ, so fields read in the wrong order are noticed.
TEST(CSetteiTenkazaiFile, HandBuiltRecordLoadsAndIsWrittenBackUnchanged) {
  testenv::TempHome home;
  const std::string path = home.DataFolder() + "okiniiriTenkazai.dat";
  const std::string file = Bytes()
                               .u16(1)
                               .i32(1)
                               .str("B")
                               .str("N")
                               .str("\x94\x52\x97\xbf")  // use 燃料
                               .str("U")
                               .str("r")
                               .i32(-3)
                               .date(39000.0)
                               .date(40000.5)  // creation time first
                               .data();
  testenv::WriteFile(path, file);

  CSetteiTenkazaiFile store;
  ASSERT_EQ(store.m_SetteiTenkazaiDataList.size(), 1u);
  const CSetteiTenkazaiData& t = *store.m_SetteiTenkazaiDataList[0];
  EXPECT_EQ(t.m_strBrand, "B");
  EXPECT_EQ(t.m_strTenkazaiName, "N");
  EXPECT_EQ(t.m_strYouto, "燃料");
  EXPECT_EQ(t.m_strTenkazaiYobi, "r");
  // The negative value shows that the int keeps its sign on the way through the file.
  EXPECT_EQ(t.m_nTenkazaiNo, -3);
  EXPECT_EQ(t.m_dtTourokuNichiji.m_dt, 39000.0);
  EXPECT_EQ(t.m_dtKoushinNichiji.m_dt, 40000.5);

  // The same bytes must come back, so neither loading nor saving may renumber the record or move
  // its update time.
  ASSERT_TRUE(store.SaveSetteiFile());
  EXPECT_EQ(testenv::ReadFile(path), file);
}

// Construction alone must leave the six bytes of an empty list: the version word 1 and the count
// 0.
TEST(CSetteiTenkazaiFile, MissingFileIsWrittenEmptyWithoutAMessage) {
  testenv::TempHome home;
  testenv::MessageRecorder rec;
  CSetteiTenkazaiFile store;
  EXPECT_TRUE(rec.texts.empty());
  EXPECT_EQ(testenv::ReadFile(home.DataFolder() + "okiniiriTenkazai.dat"), Bytes().u16(1).i32(0).data());
}

// The display order is not the file order: the use is column 0 and the brand column 1, while the
// file starts with the brand.
TEST(CSetteiTenkazaiData, ColumnTitlesCellsAndSerialNumber) {
  CSetteiTenkazaiData t;
  t.m_strYouto = "燃料";
  t.m_strBrand = "B";
  t.m_strTenkazaiName = "N";
  t.m_strURL = "U";
  t.m_nTenkazaiNo = 9;
  EXPECT_EQ(t.m_iTenkazaiYobi, 9);
  const char* titles[] = {"用　　途", "ブランド", "添加剤名称", "ＵＲＬ"};
  const char* cells[] = {"燃料", "B", "N", "U"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(t.GetListColumnData(i), titles[i]) << i;
    EXPECT_EQ(t.GetListData(i), cells[i]) << i;
  }
  // Valid columns are 0 to 3. The title lookup is tried just past the end with 4, the cell lookup
  // just before the start with -1.
  EXPECT_EQ(setteitest::FatalText([&] { t.GetListColumnData(4); }),
            "Bad  code nSubItem :CSetteiTenkazaiData::GetListColumnData(int nSubItem)  ");
  EXPECT_EQ(setteitest::FatalText([&] { t.GetListData(-1); }),
            "Bad  code nSubItem :CSetteiTenkazaiData::GetListData(int nSubItem) ");
}

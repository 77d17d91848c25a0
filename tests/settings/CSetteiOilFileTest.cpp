// The favourite oils ("okiniirioil.dat").
#include "settings/CSetteiOilFile.h"

#include <gtest/gtest.h>

#include "platform/Seams.h"
#include "settings/SetteiTestUtil.h"
#include "support/TestEnv.h"

using testenv::Bytes;

namespace {

// A file with one oil record. The reserved strings are not together: r1 and r2 follow the grade,
// r3 follows the URL. Each has its own text, so a swapped field is noticed.
std::string OneOilFile() {
  return Bytes()
      .u16(1)
      .i32(1)
      .str("B")
      .str("G")
      .str("r1")
      .str("r2")
      .str("N")
      .str("40")
      .str("10")                                                        // high, then low
      .str("\x83\x47\x83\x93\x83\x57\x83\x93\x83\x49\x83\x43\x83\x8b")  // エンジンオイル
      .str("U")
      .str("r3")
      .u16(0)
      .u16(11)
      .u16(12)
      .date(40000.5)
      .date(39000.0)
      .data();
}

}  // namespace

TEST(CSetteiOilFile, MissingFileIsWrittenEmptyWithoutAMessage) {
  testenv::TempHome home;
  testenv::MessageRecorder rec;
  CSetteiOilFile store;
  // Unlike the store of favourite items, this one creates its missing file without telling the
  // user.
  EXPECT_TRUE(rec.texts.empty());
  EXPECT_EQ(testenv::ReadFile(home.DataFolder() + "okiniirioil.dat"), Bytes().u16(1).i32(0).data());
}

TEST(CSetteiOilFile, HandBuiltRecordLoadsAndIsWrittenBackUnchanged) {
  testenv::TempHome home;
  const std::string path = home.DataFolder() + "okiniirioil.dat";
  testenv::WriteFile(path, OneOilFile());

  CSetteiOilFile store;
  ASSERT_EQ(store.m_SetteiOilDataList.size(), 1u);
  CSetteiOilData& r = *store.m_SetteiOilDataList[0];
  // The loaded record gets the value 1 although the file holds no such field, so the load has to
  // set it.
  EXPECT_EQ(r.m_nOkiniiriOil, 1);  // not in the file
  EXPECT_EQ(r.m_strGrade, "G");
  EXPECT_EQ(r.m_strOilYobi[1], "r2");
  EXPECT_EQ(r.m_strOilName, "N");
  EXPECT_EQ(r.m_strNendoHigh, "40");
  EXPECT_EQ(r.m_strNendoLow, "10");
  EXPECT_EQ(r.m_strOilSyurui, "エンジンオイル");
  EXPECT_EQ(r.m_strOilYobi[2], "r3");
  EXPECT_EQ(r.m_wRandomNo2, 12);
  EXPECT_EQ(r.m_dtTourokuNichiji.m_dt, 39000.0);

  // Changing the value must leave the saved bytes as they were, which shows that it lives in
  // memory only.
  r.m_nOkiniiriOil = 5;
  ASSERT_TRUE(store.SaveSetteiFile());
  EXPECT_EQ(testenv::ReadFile(path), OneOilFile());
}

TEST(CSetteiOilData, ViscosityJoinsTheWinterNumber) {
  const struct {
    // The low number comes first in the cell although the file stores the high one first. Without
    // a low number the cell is just the high one, "40", with no Ｗ or dash. Full-width digits pass
    // through unconverted.
    const char *low, *high, *cell;
  } cases[] = {{"10", "40", "10Ｗ－40"}, {"", "40", "40"}, {"０", "２０", "０Ｗ－２０"}};
  for (const auto& c : cases) {
    CSetteiOilData r;
    r.m_strNendoLow = c.low;
    r.m_strNendoHigh = c.high;
    EXPECT_EQ(r.GetListData(4), c.cell);
  }
}

TEST(CSetteiOilData, ColumnTitlesAndCells) {
  CSetteiOilData r;
  r.m_strOilSyurui = "ＡＴＦ";
  r.m_strBrand = "B";
  r.m_strOilName = "N";
  r.m_strGrade = "G";
  r.m_strURL = "U";
  // Titles 6 and 7 repeat 4 and 5, so a title index may go up to 7 while a cell index stops at 5.
  const char* titles[] = {"オイル種",   "ブランド", "オイル名称", "グレード",
                          "ＳＡＥ粘度", "ＵＲＬ",   "ＳＡＥ粘度", "ＵＲＬ"};
  // Cell 4 is the viscosity, empty here because neither number is set.
  const char* cells[] = {"ＡＴＦ", "B", "N", "G", "", "U"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(r.GetListColumnData(i), titles[i]) << i;
  for (int i = 0; i < 6; ++i) EXPECT_EQ(r.GetListData(i), cells[i]) << i;
  EXPECT_EQ(setteitest::FatalText([&] { r.GetListColumnData(8); }),
            "Bad  code nSubItem :CSetteiOilData::GetListColumnData(int nSubItem)");
  // Index 6 is a valid title but a fatal error as a cell, so the two ranges must not be mixed up.
  EXPECT_EQ(setteitest::FatalText([&] { r.GetListData(6); }),
            "Bad  code nSubItem :CSetteiOilData::GetListData(int nSubItem)");
}

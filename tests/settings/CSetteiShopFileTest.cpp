// The favourite shops ("okiniiriShop.dat") and the shop record inside a car record.
#include "settings/CSetteiShopFile.h"

#include <gtest/gtest.h>

#include "settings/SetteiTestUtil.h"
#include "support/TestEnv.h"

using testenv::Bytes;

namespace {

// One shop's fields as the store writes them: brand and self-service flag after the fax, creation
// time before update time.
Bytes ShopFields() {
  // Apart from the name, each text is a different letter, so a field read from its neighbour's
  // place fails the check.
  Bytes b;
  b.str("\x93\x58")
      .str("J")
      .str("T")
      .str("F")  // name 店
      .str("K")
      .i32(1)
      .str("Y")
      .str("U")
      .str("M")
      .str("S")
      .str("R")
      .i32(42)
      .date(39000.0)
      .date(40000.5);
  return b;
}

}  // namespace

// The input is built by hand and not by a save, so a mistake made alike in reading and writing
// cannot cancel itself out.
TEST(CSetteiShopFile, HandBuiltRecordLoadsAndIsWrittenBackUnchanged) {
  testenv::TempHome home;
  const std::string path = home.DataFolder() + "okiniiriShop.dat";
  const std::string file = Bytes().u16(1).i32(1).raw(ShopFields().data()).data();
  testenv::WriteFile(path, file);

  CSetteiShopFile store;
  ASSERT_EQ(store.m_SetteiShopDataList.size(), 1u);
  const CSetteiShopData& s = *store.m_SetteiShopDataList[0];
  EXPECT_EQ(s.m_strShopName, "店");
  EXPECT_EQ(s.m_strFax, "F");
  EXPECT_EQ(s.m_strShopBrand, "K");
  EXPECT_EQ(s.m_bShopSelf, 1);
  EXPECT_EQ(s.m_strYuubin, "Y");
  EXPECT_EQ(s.m_strShopSyubetu, "S");
  EXPECT_EQ(s.m_strBikou, "R");
  EXPECT_EQ(s.m_nShopNo, 42);
  EXPECT_EQ(s.m_dtTourokuNichiji.m_dt, 39000.0);
  EXPECT_EQ(s.m_dtKoushinNichiji.m_dt, 40000.5);

  // Saving an unchanged list must not renew the update time: 40000.5 has to come back as it was.
  ASSERT_TRUE(store.SaveSetteiFile());
  EXPECT_EQ(testenv::ReadFile(path), file);
}

// Inside the shop list a record has no version word, as the file's head gives the version once.
// Serialized on its own, the shop writes the word 1 first and then the same fields.
TEST(CSetteiShopData, OwnArchiveFormAddsOnlyTheVersionWord) {
  testenv::TempHome home;
  testenv::WriteFile(home.DataFolder() + "okiniiriShop.dat",
                     Bytes().u16(1).i32(1).raw(ShopFields().data()).data());
  CSetteiShopFile store;
  CSetteiShopData copy;
  copy.Copy(store.m_SetteiShopDataList[0].get());

  CArchive out;
  copy.Serialize(out);
  EXPECT_EQ(out.Bytes(), Bytes().u16(1).raw(ShopFields().data()).data());

  CArchive in(out.Bytes());
  CSetteiShopData back;
  back.Serialize(in);
  EXPECT_EQ(back.m_strTel, "T");
  EXPECT_EQ(back.m_iShopYobi, 42);
  // Serialize must read exactly what it wrote; anything left over would shift whatever follows the
  // shop in a larger record.
  EXPECT_EQ(in.Remaining(), 0u);
}

// Both names reach one stored int, so a 7 set through either is read through the other, and Copy
// carries it along.
TEST(CSetteiShopData, SerialNumberIsTheReservedInt) {
  CSetteiShopData s;
  s.m_nShopNo = 7;
  EXPECT_EQ(s.m_iShopYobi, 7);
  CSetteiShopData t;
  t.Copy(&s);
  EXPECT_EQ(t.m_nShopNo, 7);
}

// Of the flags tried only 1 means self-service; 2 is treated like 0. The title of column 3 depends
// on the record as well, so it equals the cell.
TEST(CSetteiShopData, SelfServiceColumnFollowsTheRecordAsked) {
  for (const auto& [flag, text] : {std::pair{1, "セルフ"}, {0, "ノンセルフ"}, {2, "ノンセルフ"}}) {
    CSetteiShopData s;
    s.m_bShopSelf = flag;
    EXPECT_EQ(s.GetListColumnData(3), text) << flag;
    EXPECT_EQ(s.GetListData(3), text) << flag;
  }
}

// Each text member holds its own column number, so cell i must read i. Column 3 comes from the
// flag, which keeps its initial value here.
TEST(CSetteiShopData, ColumnTitlesAndCells) {
  CSetteiShopData s;
  s.m_strShopSyubetu = "0";
  s.m_strShopName = "1";
  s.m_strShopBrand = "2";
  s.m_strTel = "4";
  s.m_strFax = "5";
  s.m_strJuusyo = "6";
  s.m_strYuubin = "7";
  s.m_strURL = "8";
  s.m_strMail = "9";
  s.m_strBikou = "10";
  const char* titles[] = {"カテゴリー", "店　　名", "系　　列", "ノンセルフ", "電話番号", "Fax 番号",
                          "住　　所",   "郵便番号", "ＵＲＬ",   "Ｍａｉｌ",   "備　考"};
  for (int i = 0; i <= 10; ++i) {
    EXPECT_EQ(s.GetListColumnData(i), titles[i]) << i;
    EXPECT_EQ(s.GetListData(i), i == 3 ? "ノンセルフ" : std::to_string(i)) << i;
  }
  // Column 10 is the last, so 11 is the first one refused.
  EXPECT_EQ(setteitest::FatalText([&] { s.GetListColumnData(11); }),
            "Bad  code nSubItem :CSetteiShopData::GetListColumnData(int nSubItem)");
  EXPECT_EQ(setteitest::FatalText([&] { s.GetListData(11); }),
            "Bad  code nSubItem :CSetteiShopData::GetListData(int nSubItem) ");
}

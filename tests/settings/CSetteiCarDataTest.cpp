/*
 * Checks one car record: its bytes in the archive, its copies, and the titles and cell texts it
 * gives to a list with three tabs. Store and Load run the same Serialize method in both
 * directions, and their results are compared with bytes built by hand or by the shared fixture.
 * The purchase shop is a record of its own inside the car, so it comes first in the bytes and must
 * be duplicated when a car is copied. A bad column raises a fatal error, while a bad distance unit
 * only gives a message.
 */
#include "settings/CSetteiCarData.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/Seams.h"
#include "settings/CSetteiShopData.h"
#include "settings/CarDataFixture.h"
#include "support/TestEnv.h"

namespace {

using carfixture::kEmptyDate;

const char kGasoline[] = "\x83\x4b\x83\x5c\x83\x8a\x83\x93";  // ガソリン in code page 932

std::string Store(CSetteiCarData& car) {
  CArchive ar;
  car.Serialize(ar);
  return ar.Bytes();
}

// An archive built on bytes loads, while the empty one in Store saves. Nothing may remain
// afterwards: a member left out of the reading would otherwise go unnoticed when it is the last
// one.
std::unique_ptr<CSetteiCarData> Load(const std::string& bytes) {
  auto car = std::make_unique<CSetteiCarData>();
  CArchive ar(bytes);
  car->Serialize(ar);
  EXPECT_EQ(ar.Remaining(), 0u);
  return car;
}

// Stands for a run of n text members that are empty in a new record. The sums in the calls below
// keep neighbouring runs apart.
void Empties(testenv::Bytes& b, int n) {
  for (int i = 0; i < n; ++i) b.str("");
}

// Spells out the layout by hand, so a changed default or a moved member shows up even if the
// fixture were changed along with the class.
TEST(CSetteiCarDataTest, NewRecordWritesItsDefaultsAfterTheShopRecord) {
  testenv::Bytes b;
  // The purchase shop's own record comes first, with its version word.
  b.u16(1);
  Empties(b, 5);
  b.i32(0);
  Empties(b, 5);
  b.i32(0).date(kEmptyDate).date(kEmptyDate);
  // Then the car's version word and members.
  b.u16(1).str("").i32(0).date(kEmptyDate).date(kEmptyDate);
  // The 16-bit zero is the distance unit, which the list shows as Km.
  b.str(kGasoline).i32(0).i32(0).str("").u16(0);
  Empties(b, 4);
  b.date(kEmptyDate);
  Empties(b, 5 + 20);
  b.date(kEmptyDate);
  // Tables are stored row by row, a text and then its three numbers, and not column by column. The
  // numbers of an unused row are 100, not 0.
  for (int i = 0; i < 20; ++i) b.str("").i32(100).i32(100).i32(100);
  b.date(kEmptyDate).str("").i32(100).i32(100).i32(100);
  b.str("\x95\x81\x92\xca").str("\x8f\xe6\x97\x70").str("\x8e\xa9\x89\xc6\x97\x70");
  b.str("\x83\x58\x83\x65\x81\x5b\x83\x56\x83\x87\x83\x93\x83\x8f\x83\x53\x83\x93");
  Empties(b, 12);
  b.str(kGasoline);
  Empties(b, 2 + 9);
  b.date(kEmptyDate);
  Empties(b, 11);
  // These are the fifteen integers and five doubles whose last elements the loading test reads as
  // [14] and [4].
  for (int i = 0; i < 15; ++i) b.i32(0);
  for (int i = 0; i < 5; ++i) b.f64(0.0);
  for (int i = 0; i < 20; ++i) b.str("").str("").i32(100).i32(100).i32(100);

  CSetteiCarData car;
  EXPECT_EQ(Store(car), b.data());
}

// The fixture's texts are numbered, so two members written in the wrong order change the bytes,
// which the mostly equal defaults of a new record would not show.
TEST(CSetteiCarDataTest, EveryMemberIsWrittenInFileOrder) {
  CSetteiCarData car;
  carfixture::FillCar(car);
  EXPECT_EQ(Store(car), carfixture::FilledCarRecordBytes());
}

TEST(CSetteiCarDataTest, LoadingTheFixtureFillsTheNamedMembers) {
  auto car = Load(carfixture::FilledCarRecordBytes());
  EXPECT_EQ(car->m_pSetteiShopData->m_strShopName, "shop");
  EXPECT_EQ(car->m_pSetteiShopData->m_bShopSelf, 1);
  EXPECT_EQ(car->m_strCarFileName, "t0");
  EXPECT_EQ(car->m_strGendoukiSyurui, "t1");
  EXPECT_EQ(car->m_bHaiokuSiyou, 1);
  EXPECT_EQ(car->m_wKyoriTanni, 1);
  EXPECT_EQ(car->m_strSyameiAisyou, "t4");
  EXPECT_EQ(car->m_strOrgaNo, "t12");
  EXPECT_EQ(car->m_strKankatu, "t28");
  EXPECT_EQ(car->m_dtSyodoTourokuNengetu.GetValue(), 39000.0);
  EXPECT_EQ(car->m_strJidousyaSyubetu, "t53");
  EXPECT_EQ(car->m_strKougoJikujuu, "t80");
  EXPECT_EQ(car->m_strSyakenBikou, "t81");
  // The last elements of the arrays are read on purpose: one element too few or too many would
  // shift the values that follow.
  EXPECT_EQ(car->m_iYobiArray[14], 514);
  EXPECT_EQ(car->m_dYobiArray[4], 1.5);
  // The certificate's odometer is the second text of the reserved table's first row.
  EXPECT_EQ(car->m_strSyakenSoukouKyori, "t93");
  EXPECT_EQ(car->m_aYobiHyou2.m_iYobi3[19], 819);
  // Writing the loaded car again covers the members not named above.
  EXPECT_EQ(Store(*car), carfixture::FilledCarRecordBytes());
}

TEST(CSetteiCarDataTest, VersionWordIsNotTested) {
  std::string bytes = carfixture::FilledCarRecordBytes();
  testenv::Bytes shop;
  carfixture::ShopBytes(shop);
  // The size of the shop record is the offset of the word. Changing this byte gives a version
  // other than 1, and the record must still load to its end.
  bytes[shop.data().size()] = 7;  // the car's version word follows the shop record
  EXPECT_EQ(Load(bytes)->m_strCarFileName, "t0");
}

TEST(CSetteiCarDataTest, TruncatedRecordRaisesTheArchiveException) {
  const std::string bytes = carfixture::FilledCarRecordBytes();
  CSetteiCarData car;
  // The record ends with a four-byte number, so three missing bytes leave it cut in the middle.
  // The load must throw and not return a car with an invented last value.
  CArchive ar(std::string_view(bytes).substr(0, bytes.size() - 3));
  EXPECT_THROW(car.Serialize(ar), ArchiveException);
}

TEST(CSetteiCarDataTest, CopyKeepsItsOwnShop) {
  auto src = std::make_unique<CSetteiCarData>();
  carfixture::FillCar(*src);
  CSetteiCarData copy;
  copy.Copy(src.get());
  EXPECT_NE(copy.m_pSetteiShopData.get(), src->m_pSetteiShopData.get());
  // Destroying the source first shows that the copy does not lean on the source's shop; a shared
  // pointer to it would dangle here.
  src.reset();
  EXPECT_EQ(copy.m_pSetteiShopData->m_strShopName, "shop");
  EXPECT_EQ(Store(copy), carfixture::FilledCarRecordBytes());
}

// The odometer text and the first row's second text are one value under two names. After a copy
// both names must lead to the row in b: if b still looked into a, the later "1" would appear in
// it.
TEST(CSetteiCarDataTest, CopiedOdometerTextStaysInTheCopy) {
  CSetteiCarData a, b;
  a.m_strSyakenSoukouKyori = "12345";
  b.Copy(&a);
  a.m_strSyakenSoukouKyori = "1";
  EXPECT_EQ(b.m_strSyakenSoukouKyori, "12345");
  EXPECT_EQ(b.m_aYobiHyou2.m_strYobi2[0], "12345");
}

struct ColumnCase {
  int tab, col;
  const char* title;
};

// The cases include the first and last column of each tab: 0 to 8, 0 to 35 and 0 to 14.
TEST(CSetteiCarDataTest, ColumnTitles) {
  const ColumnCase cases[] = {
      {0, 0, "車名（愛称）"},
      {0, 4, "購入店名"},
      {0, 6, "距離単位"},
      {0, 8, "carﾌｧｲﾙ名"},
      {1, 0, "管轄"},
      {1, 17, "原動機の"},
      {1, 34, "有効期間の満了する日"},
      {1, 35, "備考"},
      {2, 0, "ID"},
      {2, 2, "〒"},
      {2, 9, "勤務先〒"},
      {2, 14, "備考"},
  };
  CSetteiCarData car;
  for (const auto& c : cases)
    EXPECT_EQ(car.GetListColumnData(c.tab, c.col), c.title) << c.tab << "/" << c.col;
}

TEST(CSetteiCarDataTest, CellTexts) {
  CSetteiCarData car;
  car.m_strSyameiAisyou = "ﾎﾟﾁ";
  car.m_pSetteiShopData->m_strShopName = "販売店";
  car.m_strGendoukiKatasiki = "1ZZ";
  car.m_strOwnerYuubin = "100-0001";
  car.m_strKinmusakiYuubin = "200-0002";
  // Month and day are padded to two digits, so 5 March gives "03月 05日". The first registration is
  // shown by year and month only, and its day is dropped.
  car.m_dtTourokuNengappi = COleDateTime(2024, 3, 5, 0, 0, 0);
  car.m_dtSyodoTourokuNengetu = COleDateTime(2019, 11, 1, 0, 0, 0);
  EXPECT_EQ(car.GetListData(0, 0), "ﾎﾟﾁ");
  EXPECT_EQ(car.GetListData(0, 4), "販売店");
  EXPECT_EQ(car.GetListData(0, 5), "ガソリン");
  EXPECT_EQ(car.GetListData(0, 6), "Km");
  EXPECT_EQ(car.GetListData(1, 4), "2024 年 03月 05日");
  EXPECT_EQ(car.GetListData(1, 5), "2019 年 11月");
  EXPECT_EQ(car.GetListData(1, 17), "1ZZ");
  EXPECT_EQ(car.GetListData(1, 34), "");  // the empty date shows as an empty cell
  // Not set above: this is the default text of a new record.
  EXPECT_EQ(car.GetListData(1, 6), "普通");
  EXPECT_EQ(car.GetListData(2, 2), "100-0001");
  EXPECT_EQ(car.GetListData(2, 9), "200-0002");
  car.m_wKyoriTanni = 1;
  EXPECT_EQ(car.GetListData(0, 6), "Mile");
}

// Unlike a bad column, an unknown unit is a matter of the stored data, so the call returns
// normally with an empty text after one message.
TEST(CSetteiCarDataTest, UnknownDistanceUnitGivesAMessageAndAnEmptyCell) {
  testenv::MessageRecorder rec;
  CSetteiCarData car;
  car.m_wKyoriTanni = 2;
  EXPECT_EQ(car.GetListData(0, 6), "");
  ASSERT_EQ(rec.texts.size(), 1u);
  EXPECT_EQ(rec.texts[0], "Bad  code m_wKyoriTanni CSetteiCarData::GetListData(int iTab ,int nSubItem) ");
}

// The flag picks the method: true asks for a title, false for a cell.
struct BadColumnCase {
  bool title;
  int tab, col;
  const char* text;
};

TEST(CSetteiCarDataTest, ColumnsOutsideTheTablesAreFatal) {
  // The columns 9, 36 and 15 are the first ones past each tab's end. The texts differ in spacing
  // and wording from tab to tab and are compared exactly, so they must not be made uniform.
  const BadColumnCase cases[] = {
      {true, 0, 9, "Bad  code nSubItem :CSetteiCarData::GetListColumnData(int iTab ,int nSubItem) "},
      {true, 1, 36, "Bad  code nSubItem CSetteiCarData::GetListColumnData(int iTab ,int nSubItem)  "},
      {true, 2, 15, "Bad  code nSubItem CSetteiCarData::GetListColumnData(int iTab ,int nSubItem)ｵｰﾅｰ"},
      {true, 3, 0, "Bad  code iTab CSetteiCarData::GetListColumnData(int iTab ,int nSubItem)"},
      {false, 0, -1, "Bad  code nSubItem void  CSetteiCarData::GetListData(int iTab ,int nSubItem) 基本"},
      {false, 1, 36, "Bad  code nSubItem void CSetteiCarData::GetListData(int iTab ,int nSubItem) 車検証 "},
      {false, 2, 15, "Bad  code nSubItem vvoid CSetteiCarData::GetListData(int iTab ,int nSubItem)ｵｰﾅｰ"},
      {false, -1, 0, "Bad  code iTab void CSetteiCarData::GetListData(int iTab ,int nSubItem)  "},
  };
  CSetteiCarData car;
  for (const auto& c : cases) {
    try {
      if (c.title)
        car.GetListColumnData(c.tab, c.col);
      else
        car.GetListData(c.tab, c.col);
      // Reached only when the call returns. The try block is used in place of EXPECT_THROW because
      // the text of the exception is checked as well.
      ADD_FAILURE() << "no fatal error for " << c.tab << "/" << c.col;
    } catch (const platform::FatalErrorException& e) {
      EXPECT_EQ(std::string(e.what()), c.text);
    }
  }
}

}  // namespace

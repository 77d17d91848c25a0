/*
 * Checks the store that keeps the parts list in Parts.pdt, byte by byte. Expected files are built
 * by hand, with Head for the start of the file and PartBytes for one part, while FillPart sets the
 * same values on a part object, so those two must be changed together. Constructing a store loads
 * the file, or writes an empty one if there is none, so the temporary home and any prepared file
 * have to be in place first. Later changes to the list are written by SaveSetteiFile, which
 * refuses if the load had failed.
 */
#include "settings/CSetteiPartsFile.h"

#include <gtest/gtest.h>

#include "settings/CSetteiCarData.h"
#include "settings/CSetteiShopData.h"
#include "settings/CarDataFixture.h"
#include "settings/SetteiTestUtil.h"
#include "support/TestEnv.h"

namespace {

using testenv::Bytes;

// The file's head: version, count, 30 reserved texts (the first one given), the reserved int.
void Head(Bytes& b, int count, const char* firstYobi = "", int yobiInt = 0) {
  b.u16(1).i32(count).str(firstYobi);
  // Starts at 1 because firstYobi is already the first text: 1 + 29 = 30.
  for (int i = 1; i < 30; ++i) b.str("");
  b.i32(yobiInt);
}

// The dates, the amounts and the texts each differ among themselves, so two swapped fields show.
// The amounts do not fit each other: CalcPrice in mode 1 would split the total 21 at 8% into tax 1
// and subtotal 20, not 26 and 24. The byte comparison thus also shows that saving and loading keep
// the amounts as they stand.
void FillPart(CSetteiPartsData& p) {
  carfixture::FillCar(*p.m_pSetteiCarData);
  p.m_iPartsYobi = 31;
  p.m_iPartsJoutai = 2;
  p.m_strBikou2 = "b2";
  p.m_strPartsMaker = "mk";
  p.m_strSankouJunseiBuban = "jb";
  p.m_dtTourokuNichiji = COleDateTime(10.0);
  p.m_dtKoushinNichiji = COleDateTime(11.0);
  p.m_dtKounyuubi = COleDateTime(12.0);
  p.m_dtHacchuubi = COleDateTime(13.0);
  p.m_dtPartsYobi = COleDateTime(14.0);
  p.m_dtShiyoubi = COleDateTime(15.0);
  p.m_dSuuryou = 1.5;
  p.m_dSyouhizeiritu = 8.0;
  p.m_iZeiMode = 1;
  p.m_iGoukeiKingaku = 21;
  p.m_iGoukeiKingakuKeihiKomi = 22;
  p.m_iKeihi = 23;
  p.m_iSyoukei = 24;
  p.m_iTanka = 25;
  p.m_iSyouhizei = 26;
  p.m_strBikou = "bk";
  p.m_strSyubetu = "sy";
  p.m_strHinban = "hb";
  p.m_strHinmei = "hm";
  p.m_strShopName = "sn";
  p.m_dtShiharaibi = COleDateTime(16.0);
}

// One part filled by FillPart: its car as a car document holds it, then the part's fields.
void PartBytes(Bytes& b) {
  b.raw(carfixture::FilledCarRecordBytes());
  b.i32(31).i32(2).str("b2").str("mk").str("jb");
  b.date(10.0).date(11.0).date(12.0).date(13.0).date(14.0).date(15.0);
  b.f64(1.5).f64(8.0).i32(1).i32(21).i32(22).i32(23).i32(24).i32(25).i32(26);
  // The payment date stands last, after the texts and apart from the other six dates.
  b.str("bk").str("sy").str("hb").str("hm").str("sn").date(16.0);
}

// A missing file is a normal start: construction alone creates it, and no message appears.
TEST(CSetteiPartsFileTest, MissingFileIsWrittenAsAnEmptyList) {
  testenv::TempHome home;
  testenv::MessageRecorder rec;
  CSetteiPartsFile store;
  Bytes expected;
  Head(expected, 0);
  EXPECT_TRUE(store.m_SetteiPartsDataList.empty());
  EXPECT_EQ(testenv::ReadFile(home.DataFolder() + "Parts.pdt"), expected.data());
  EXPECT_TRUE(rec.texts.empty());
}

TEST(CSetteiPartsFileTest, PartIsWrittenFieldByFieldAfterItsCar) {
  testenv::TempHome home;
  const std::string path = home.DataFolder() + "Parts.pdt";
  Bytes expected;
  Head(expected, 1);
  PartBytes(expected);
  {
    CSetteiPartsFile store;
    auto part = std::make_unique<CSetteiPartsData>();
    FillPart(*part);
    // The list owns its parts; after the move the local pointer is null.
    store.m_SetteiPartsDataList.push_back(std::move(part));
    store.SaveSetteiFile();
  }
  EXPECT_EQ(testenv::ReadFile(path), expected.data());

  // The second store knows only what is on disk, so the values checked below have been through the
  // file.
  CSetteiPartsFile reread;
  ASSERT_EQ(reread.m_SetteiPartsDataList.size(), 1u);
  const CSetteiPartsData& p = *reread.m_SetteiPartsDataList[0];
  EXPECT_EQ(p.m_nPartsNo, 31);
  EXPECT_EQ(p.m_iPartsJoutai, 2);
  EXPECT_EQ(p.m_strHinmei, "hm");
  EXPECT_EQ(p.m_dtShiharaibi.GetValue(), 16.0);
  EXPECT_EQ(p.m_iTanka, 25);
  // FillCar numbers its texts in file order. t0 to t91 come before the last reserved table, whose
  // first row holds t92 and t93, so this member reads the second text of that row.
  EXPECT_EQ(p.m_pSetteiCarData->m_strSyakenSoukouKyori, "t93");
  EXPECT_EQ(p.m_pSetteiCarData->m_pSetteiShopData->m_strShopName, "shop");
  // Saving what was just loaded must give the same bytes, so fields without a check of their own
  // above are covered too.
  reread.SaveSetteiFile();
  EXPECT_EQ(testenv::ReadFile(path), expected.data());
}

// Only the reserved values in the file's head are dropped by a load: "old" and 9 become empty and
// 0. The part's own reserved int, 31, is kept, as PartBytes is the same on both sides.
TEST(CSetteiPartsFileTest, ReservedMembersAreWrittenEmptyAfterALoad) {
  testenv::TempHome home;
  const std::string path = home.DataFolder() + "Parts.pdt";
  Bytes file, expected;
  Head(file, 1, "old", 9);
  PartBytes(file);
  Head(expected, 1);
  PartBytes(expected);
  testenv::WriteFile(path, file.data());

  CSetteiPartsFile store;
  EXPECT_EQ(store.m_strPartsFileYobi[0], "");
  EXPECT_EQ(store.m_iPartsFileYobi, 0);
  store.SaveSetteiFile();
  EXPECT_EQ(testenv::ReadFile(path), expected.data());
}

// The head announces one part and its car is complete, so reading fails only where the part's own
// fields should begin. Even then the whole file counts as damaged.
TEST(CSetteiPartsFileTest, DamagedFileIsRefusedAndNeverWrittenOver) {
  testenv::TempHome home;
  const std::string path = home.DataFolder() + "Parts.pdt";
  Bytes damaged;
  Head(damaged, 1);
  damaged.raw(carfixture::FilledCarRecordBytes());  // the part's own fields are missing
  testenv::WriteFile(path, damaged.data());
  testenv::MessageRecorder rec;

  CSetteiPartsFile store;
  // The list can still be changed in memory; it is the save that has to be refused.
  store.m_SetteiPartsDataList.push_back(std::make_unique<CSetteiPartsData>());
  store.SaveSetteiFile();

  EXPECT_EQ(rec.texts,
            (std::vector<std::string>{
                path + "\nは壊れているため読み込めませんでした。このファイルはそのまま残し、上書きしません。",
                "okiniiriPartsファイルの保存に失敗しました。 \n" + path +
                    "\nは読み込めなかったため、上書きしません。"}));
  EXPECT_EQ(testenv::ReadFile(path), damaged.data());
}

TEST(CSetteiPartsFileTest, FailedSaveTellsWhyInOneBoxAndKeepsTheOldFile) {
  testenv::TempHome home;
  const std::string path = home.DataFolder() + "Parts.pdt";
  CSetteiPartsFile store;
  // What the constructor has just written: a file with an empty list.
  const std::string before = testenv::ReadFile(path);
  store.m_SetteiPartsDataList.push_back(std::make_unique<CSetteiPartsData>());
  testenv::MessageRecorder rec;

  {
    // The limit lasts for this block only, around the one save that has to fail.
    setteitest::FileSizeLimit noRoom;
    store.SaveSetteiFile();
  }

  EXPECT_EQ(rec.texts, (std::vector<std::string>{"okiniiriPartsファイルの保存に失敗しました。 \n"
                                                 "ファイルの保存先が有効であるか確認してください。 \n"
                                                 "原因：ファイルが大きすぎて保存先に書き込めません。"}));
  EXPECT_EQ(testenv::ReadFile(path), before);
  // The new part stays in the list although it did not reach the file.
  EXPECT_EQ(store.m_SetteiPartsDataList.size(), 1u);
}

// Neither folder can be created, each for its own reason: the first lacks its parent "no/such",
// the second has the regular file "plain" as its parent. The reason decides which class the first
// message names. The load then adds a message of its own.
TEST(CSetteiPartsFileTest, DataFolderMessagesNameTheStore) {
  struct Case {
    std::string path;
    std::string created;
  };
  testenv::TempHome home;
  testenv::WriteFile(home.Root() + "plain", "x");
  const Case cases[] = {
      {home.Root() + "no/such/data",
       "作業ﾃﾞｨﾚｸﾄﾘの作成に失敗しました。\nCSetteiPartsFile::RegRead()(ENONT ==  errno)"},
      {home.Root() + "plain/data", "作業ﾃﾞｨﾚｸﾄﾘの作成に失敗しました。\nCTavimorDoc::RegRead()(? ==  errno)"},
  };
  for (const Case& c : cases) {
    setteitest::SetDataPath(c.path);
    testenv::MessageRecorder rec;
    CSetteiPartsFile store;
    EXPECT_EQ(rec.texts,
              (std::vector<std::string>{
                  c.created, "作業ﾃﾞｨﾚｸﾄﾘへの移動に失敗しました。\nCSetteiPartsFile::LoadSetteiFile()"}));
  }
}

}  // namespace

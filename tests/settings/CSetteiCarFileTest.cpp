/*
 * Checks the store that keeps the registered cars in one file in the data folder. Building a store
 * loads the file, or writes an empty list when there is none, and ReplaceOrAddCar changes the list
 * in memory and then saves it. The tests therefore open a second store, or read the raw bytes, to
 * see what reached the disk. The rest covers failures: a damaged file is left alone, a failed save
 * keeps the old file, and each problem is told in a message box.
 */
#include "settings/CSetteiCarFile.h"

#include <gtest/gtest.h>

#include <memory>

#include "settings/CSetteiShopData.h"
#include "settings/CarDataFixture.h"
#include "settings/SetteiTestUtil.h"
#include "support/TestEnv.h"

namespace {

using testenv::Bytes;

// The file name is what the store recognises a car by; the nickname tells two versions of the same
// car apart.
std::unique_ptr<CSetteiCarData> Car(const std::string& fileName, const std::string& nickname) {
  auto car = std::make_unique<CSetteiCarData>();
  car->m_strCarFileName = fileName;
  car->m_strSyameiAisyou = nickname;
  return car;
}

// Joins both texts, so one comparison shows the order of the list and which version of a car was
// kept.
std::vector<std::string> Names(const CSetteiCarFile& store) {
  std::vector<std::string> names;
  for (const auto& car : store.m_SetteiCarDataList)
    names.push_back(car->m_strCarFileName + "=" + car->m_strSyameiAisyou);
  return names;
}

TEST(CSetteiCarFileTest, MissingFileIsWrittenAsAnEmptyList) {
  testenv::TempHome home;
  const std::string path = home.DataFolder() + "CarData.cdt";
  testenv::MessageRecorder rec;

  CSetteiCarFile store;

  EXPECT_TRUE(store.m_SetteiCarDataList.empty());
  // The version word and a count of 0, written by the constructor itself, as nothing here asks for
  // a save.
  EXPECT_EQ(testenv::ReadFile(path), Bytes().u16(1).i32(0).data());
  EXPECT_TRUE(rec.texts.empty());
}

TEST(CSetteiCarFileTest, CarRecordCarriesNoVersionWordOfItsOwn) {
  testenv::TempHome home;
  const std::string path = home.DataFolder() + "CarData.cdt";
  Bytes expected;
  expected.u16(1).i32(1);
  // A car stored by itself has a version word between its shop and its members. Inside the list
  // that word is absent, so the expected bytes are put together from the two parts and not taken
  // from the complete fixture record.
  carfixture::ShopBytes(expected);
  carfixture::CarMemberBytes(expected);

  {
    CSetteiCarFile store;
    CSetteiCarData car;
    carfixture::FillCar(car);
    store.ReplaceOrAddCar(&car);
  }
  EXPECT_EQ(testenv::ReadFile(path), expected.data());

  CSetteiCarFile reread;
  ASSERT_EQ(reread.m_SetteiCarDataList.size(), 1u);
  const CSetteiCarData& car = *reread.m_SetteiCarDataList[0];
  EXPECT_EQ(car.m_pSetteiShopData->m_strShopName, "shop");
  EXPECT_EQ(car.m_strCarFileName, "t0");
  EXPECT_EQ(car.m_strSyakenSoukouKyori, "t93");
  // Saving the list just loaded must give the same bytes, which covers the members not checked
  // above.
  reread.SaveSetteiFile();
  EXPECT_EQ(testenv::ReadFile(path), expected.data());
}

TEST(CSetteiCarFileTest, RegisteringAppendsThenReplacesInPlace) {
  testenv::TempHome home;
  testenv::MessageRecorder rec;
  {
    CSetteiCarFile store;
    // The temporary car is destroyed at the end of this statement, so the store has to keep a copy
    // and not the pointer.
    store.ReplaceOrAddCar(Car("/cars/a.car", "A").get());
    store.ReplaceOrAddCar(Car("/cars/b.car", "B").get());
    // The same file name again: the new data takes place 0, where A was, and B stays at 1 instead
    // of the car moving to the end.
    store.ReplaceOrAddCar(Car("/cars/a.car", "A2").get());
    EXPECT_EQ(Names(store), (std::vector<std::string>{"/cars/a.car=A2", "/cars/b.car=B"}));
  }
  CSetteiCarFile reread;
  EXPECT_EQ(Names(reread), (std::vector<std::string>{"/cars/a.car=A2", "/cars/b.car=B"}));
  EXPECT_TRUE(rec.texts.empty());
}

// Paths are not normalised and case counts. The third name leads to the same file as the first,
// yet it makes an entry of its own.
TEST(CSetteiCarFileTest, FileNamesAreComparedByteForByte) {
  testenv::TempHome home;
  CSetteiCarFile store;
  store.ReplaceOrAddCar(Car("/cars/a.car", "1").get());
  store.ReplaceOrAddCar(Car("/cars/A.car", "2").get());
  store.ReplaceOrAddCar(Car("/cars/./a.car", "3").get());
  EXPECT_EQ(store.m_SetteiCarDataList.size(), 3u);
}

TEST(CSetteiCarFileTest, CallerKeepsItsOwnRecord) {
  testenv::TempHome home;
  auto mine = Car("/cars/a.car", "mine");
  mine->m_pSetteiShopData->m_strShopName = "dealer";
  {
    CSetteiCarFile store;
    store.ReplaceOrAddCar(mine.get());
    ASSERT_EQ(store.m_SetteiCarDataList.size(), 1u);
    EXPECT_NE(store.m_SetteiCarDataList[0].get(), mine.get());
    // The shop needs its own copy too, as both cars own one and each destroys it.
    EXPECT_NE(store.m_SetteiCarDataList[0]->m_pSetteiShopData.get(), mine->m_pSetteiShopData.get());
    mine->m_strSyameiAisyou = "changed later";
    EXPECT_EQ(store.m_SetteiCarDataList[0]->m_strSyameiAisyou, "mine");
  }
  // The store and its records are gone; the caller's record is whole.
  EXPECT_EQ(mine->m_pSetteiShopData->m_strShopName, "dealer");
  CSetteiCarFile reread;
  EXPECT_EQ(reread.m_SetteiCarDataList[0]->m_pSetteiShopData->m_strShopName, "dealer");
}

TEST(CSetteiCarFileTest, DamagedFileIsRefusedAndNeverWrittenOver) {
  testenv::TempHome home;
  const std::string path = home.DataFolder() + "CarData.cdt";
  Bytes damaged;
  // The count promises two cars but the bytes hold one, so the load runs out of data after a
  // complete first car.
  damaged.u16(1).i32(2);
  carfixture::ShopBytes(damaged);
  carfixture::CarMemberBytes(damaged);  // the second car is missing
  testenv::WriteFile(path, damaged.data());
  testenv::MessageRecorder rec;

  CSetteiCarFile store;
  // The car is still added in memory, but the store remembers the failed load and refuses to save.
  // Otherwise this call would replace the damaged file with a list of one car.
  store.ReplaceOrAddCar(Car("/cars/new.car", "N").get());

  EXPECT_EQ(store.m_SetteiCarDataList.size(), 1u);  // nothing half-read is kept
  // The first text comes from loading and the second from the refused save, in that order.
  EXPECT_EQ(
      rec.texts,
      (std::vector<std::string>{
          path + "\nは壊れているため読み込めませんでした。このファイルはそのまま残し、上書きしません。",
          "CarDataファイルの保存に失敗しました。 \n" + path + "\nは読み込めなかったため、上書きしません。"}));
  EXPECT_EQ(testenv::ReadFile(path), damaged.data());
}

TEST(CSetteiCarFileTest, FailedSaveTellsWhyInOneBoxAndKeepsTheOldFile) {
  testenv::TempHome home;
  const std::string path = home.DataFolder() + "CarData.cdt";
  CSetteiCarFile store;
  store.ReplaceOrAddCar(Car("/cars/a.car", "A").get());
  const std::string before = testenv::ReadFile(path);
  testenv::MessageRecorder rec;

  {
    // The limit holds for this block only, so the save inside it fails and the checks after it run
    // without the limit.
    setteitest::FileSizeLimit noRoom;
    store.ReplaceOrAddCar(Car("/cars/b.car", "B").get());
  }

  EXPECT_EQ(rec.texts, (std::vector<std::string>{"CarDataファイルの保存に失敗しました。 \n"
                                                 "ファイルの保存先が有効であるか確認してください。 \n"
                                                 "原因：ファイルが大きすぎて保存先に書き込めません。"}));
  // The earlier list must still be there in full, so a failed save may not leave a cut or emptied
  // file.
  EXPECT_EQ(testenv::ReadFile(path), before);
  EXPECT_EQ(store.m_SetteiCarDataList.size(), 2u);  // the list in memory keeps the new car
}

TEST(CSetteiCarFileTest, DataFolderWhoseParentIsMissingIsReported) {
  testenv::TempHome home;
  // More than one level of the path is missing, and the store does not build the whole chain.
  // Creating the folder fails first and moving into it fails next, which gives the two messages in
  // this order and leaves the list empty.
  setteitest::SetDataPath(home.Root() + "no/such/data");
  testenv::MessageRecorder rec;

  CSetteiCarFile store;

  EXPECT_EQ(rec.texts, (std::vector<std::string>{
                           "作業ﾃﾞｨﾚｸﾄﾘの作成に失敗しました。\nCSetteiCarFile::RegRead()(ENONT ==  errno)",
                           "作業ﾃﾞｨﾚｸﾄﾘへの移動に失敗しました。\nCSetteiCarFile::LoadSetteiFile()"}));
  EXPECT_TRUE(store.m_SetteiCarDataList.empty());
}

}  // namespace

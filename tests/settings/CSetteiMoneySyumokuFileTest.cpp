/*
 * Tests the store of money categories, which keeps two separate lists, one for editing and one for
 * the tabs, in a single file, "MoneySyumokuData.dat". Each list has its own block of version word,
 * count and records, the edit block first. The constructor already loads the file, so a test sets
 * up the temporary home and any hand-made bytes before it creates the store, then checks the
 * lists, the recorded messages and the bytes on disk. The failure cases check that a damaged file
 * or a failed save leaves the existing file as it was.
 */
#include "settings/CSetteiMoneySyumokuFile.h"

#include <gtest/gtest.h>

#include "settings/SetteiTestUtil.h"
#include "support/TestEnv.h"

namespace {

using testenv::Bytes;
using List = CSetteiMoneySyumokuFile::List;

// The order matters: the index of a name is also its category number and its default position, for
// example 8 for 有料道路 and 22 for the last entry, その他.
const std::vector<std::string> kBuiltIn = {"燃料",     "油脂", "ケミカル", "部品",   "工具",   "工賃",
                                           "洗車",     "輸送", "有料道路", "駐車場", "入場料", "クリーニング",
                                           "レンタル", "会費", "衣類",     "生活",   "飲食",   "交際",
                                           "手数料",   "代行", "税",       "保険",   "その他"};

std::vector<std::string> Names(const List& list) {
  std::vector<std::string> names;
  for (const auto& r : list) names.push_back(r->m_strSyumokuName);
  return names;
}

// The positions stored in the records, listed in list order. After a renumbering they must read 0,
// 1, 2 and so on.
std::vector<int> Positions(const List& list) {
  std::vector<int> pos;
  for (const auto& r : list) pos.push_back(r->m_iJunban);
  return pos;
}

// One record as the file holds it: name, number, built-in flag, position, creation, update.
void Record(Bytes& b, const char* cp932Name, int no, int kitei, int junban, double touroku, double koushin) {
  b.str(cp932Name).i32(no).i32(kitei).i32(junban).date(touroku).date(koushin);
}

TEST(CSetteiMoneySyumokuFileTest, MissingFileGivesBothListsOfTheBuiltInCategories) {
  testenv::TempHome home;
  const COleDateTime now(2024, 5, 6, 7, 8, 9);
  // The clock is fixed because new built-in records take the current time as creation and update
  // date; without it the bytes compared below could not be predicted.
  testenv::FixedClock clock(now);
  testenv::MessageRecorder rec;

  CSetteiMoneySyumokuFile store;

  for (const List* list : {&store.m_SetteiMoneySyumokuDataList, &store.m_SetteiMoneySyumokuTabDataList}) {
    EXPECT_EQ(Names(*list), kBuiltIn);
    const CSetteiMoneySyumokuData& toll = *(*list)[8];
    EXPECT_EQ(toll.m_strSyumokuName, "有料道路");
    EXPECT_EQ(toll.m_iSyumokuNo, 8);
    EXPECT_EQ(toll.m_bKitei, 1);
    EXPECT_EQ(toll.m_iJunban, 8);
    EXPECT_EQ(toll.m_dtTourokuNichiji, now);
    EXPECT_EQ((*list)[22]->m_iSyumokuNo, 22);
  }
  EXPECT_TRUE(rec.texts.empty());

  const std::string file = testenv::ReadFile(home.DataFolder() + "MoneySyumokuData.dat");
  Bytes head;
  // Only the start of a block is compared: version word, count 23 and the complete first record.
  head.u16(1).i32(23);
  Record(head, "\x94\x52\x97\xbf", 0, 1, 0, now.GetValue(), now.GetValue());  // 燃料
  EXPECT_EQ(file.substr(0, head.data().size()), head.data());
  // The tab block starts the same way right after the edit block.
  EXPECT_EQ(file.substr(file.size() / 2, head.data().size()), head.data());
}

TEST(CSetteiMoneySyumokuFileTest, HandMadeFileLoadsInFileOrderAndSavesTheSameBytes) {
  testenv::TempHome home;
  const std::string path = home.DataFolder() + "MoneySyumokuData.dat";
  Bytes file;
  file.u16(1).i32(2);
  Record(file, "\x97\x4c\x97\xbf\x93\xb9\x98\x48", 8, 1, 0, 45000.5, 45001.25);  // 有料道路
  Record(file, "ABC", 999, 0, 1, 45002.0, 45003.0);
  // The second block repeats the version word and has its own count, so the lists may differ in
  // length, here two and one.
  file.u16(1).i32(1);
  Record(file, "ABC", 999, 0, 0, 45002.0, 45003.0);
  testenv::WriteFile(path, file.data());

  CSetteiMoneySyumokuFile store;
  ASSERT_EQ(Names(store.m_SetteiMoneySyumokuDataList), (std::vector<std::string>{"有料道路", "ABC"}));
  const CSetteiMoneySyumokuData& mine = *store.m_SetteiMoneySyumokuDataList[1];
  EXPECT_EQ(mine.m_iSyumokuNo, 999);
  EXPECT_EQ(mine.m_bKitei, 0);
  EXPECT_EQ(mine.m_dtTourokuNichiji.GetValue(), 45002.0);
  EXPECT_EQ(mine.m_dtKoushinNichiji.GetValue(), 45003.0);
  EXPECT_EQ(Names(store.m_SetteiMoneySyumokuTabDataList), (std::vector<std::string>{"ABC"}));

  // The bytes can match only because the positions in this file, 0 and 1, then 0, already follow
  // the record order; the load replaces positions that do not.
  store.SaveSetteiFile();
  EXPECT_EQ(testenv::ReadFile(path), file.data());
}

TEST(CSetteiMoneySyumokuFileTest, PositionsFollowTheFileOrderWhateverTheFileHeld) {
  testenv::TempHome home;
  Bytes file;
  file.u16(1).i32(3);
  Record(file, "a", 999, 0, 7, 0, 0);
  Record(file, "b", 999, 0, 7, 0, 0);
  Record(file, "c", 999, 0, -2, 0, 0);
  file.u16(1).i32(2);
  Record(file, "d", 999, 0, 5, 0, 0);
  Record(file, "e", 999, 0, 1, 0, 0);
  testenv::WriteFile(home.DataFolder() + "MoneySyumokuData.dat", file.data());

  CSetteiMoneySyumokuFile store;
  // The held positions 7, 7 and -2 are neither kept nor used for sorting: the records stay in file
  // order and get 0, 1 and 2. The tab records, with 5 and 1, become 0 and 1.
  EXPECT_EQ(Positions(store.m_SetteiMoneySyumokuDataList), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Positions(store.m_SetteiMoneySyumokuTabDataList), (std::vector<int>{0, 1}));
}

TEST(CSetteiMoneySyumokuFileTest, RenumberAndRebuildEachListOnItsOwn) {
  testenv::TempHome home;
  CSetteiMoneySyumokuFile store;
  auto& edit = store.m_SetteiMoneySyumokuDataList;
  auto& tab = store.m_SetteiMoneySyumokuTabDataList;
  // Swapping moves the records together with their old positions, so the lists are now out of step
  // with their numbering until a renumber call: edit[0] is その他 and still carries position 22.
  std::swap(edit[0], edit[22]);
  std::swap(tab[1], tab[2]);
  tab.resize(5);

  store.Renumber();
  EXPECT_EQ(edit[0]->m_strSyumokuName, "その他");
  EXPECT_EQ(edit[0]->m_iJunban, 0);
  EXPECT_EQ(edit[22]->m_iJunban, 22);
  // tab[1] is the record that was swapped in from index 2, and it keeps position 2 until
  // RenumberTab runs.
  EXPECT_EQ(tab[1]->m_iJunban, 2);  // the tab list is left alone

  store.RenumberTab();
  EXPECT_EQ(Positions(tab), (std::vector<int>{0, 1, 2, 3, 4}));

  // Rebuilding brings the tab list back from five entries to all 23 and leaves the edit list in
  // its swapped order, which the check on edit[0] proves.
  store.MakeDefaultTabList();
  EXPECT_EQ(Names(tab), kBuiltIn);
  EXPECT_EQ(edit[0]->m_strSyumokuName, "その他");
  store.MakeDefaultList();
  EXPECT_EQ(Names(edit), kBuiltIn);
}

TEST(CSetteiMoneySyumokuFileTest, DamagedSecondBlockLeavesBothListsAndTheFileAlone) {
  testenv::TempHome home;
  const std::string path = home.DataFolder() + "MoneySyumokuData.dat";
  Bytes file;
  // The first block is complete and readable. It must be dropped all the same, because both lists
  // are taken over together or not at all.
  file.u16(1).i32(1);
  Record(file, "a", 999, 0, 0, 0, 0);
  file.u16(1).i32(1).str("b");  // the tab record ends after its name
  testenv::WriteFile(path, file.data());
  testenv::MessageRecorder rec;

  CSetteiMoneySyumokuFile store;
  // After a failed load the lists are empty, and saving them would wipe the user's data. The store
  // remembers the failure and refuses, which gives the second of the two messages.
  store.SaveSetteiFile();

  EXPECT_TRUE(store.m_SetteiMoneySyumokuDataList.empty());
  EXPECT_TRUE(store.m_SetteiMoneySyumokuTabDataList.empty());
  EXPECT_EQ(rec.texts,
            (std::vector<std::string>{
                path + "\nは壊れているため読み込めませんでした。このファイルはそのまま残し、上書きしません。",
                "MoneySyumokuDataファイルの保存に失敗しました。 \n" + path +
                    "\nは読み込めなかったため、上書きしません。"}));
  EXPECT_EQ(testenv::ReadFile(path), file.data());
}

TEST(CSetteiMoneySyumokuFileTest, FailedSaveTellsWhyInOneBoxAndKeepsTheOldFile) {
  testenv::TempHome home;
  const std::string path = home.DataFolder() + "MoneySyumokuData.dat";
  CSetteiMoneySyumokuFile store;
  const std::string before = testenv::ReadFile(path);
  // The list now differs from the file, so a save that did get through would change the bytes and
  // fail the last check.
  store.m_SetteiMoneySyumokuDataList.pop_back();
  // Recording starts after the store has been created, so the one expected text comes from the
  // save.
  testenv::MessageRecorder rec;

  {
    // The limit applies only within this block; the file is read back after it has ended.
    setteitest::FileSizeLimit noRoom;
    store.SaveSetteiFile();
  }

  EXPECT_EQ(rec.texts, (std::vector<std::string>{"MoneySyumokuDataファイルの保存に失敗しました。 \n"
                                                 "ファイルの保存先が有効であるか確認してください。 \n"
                                                 "原因：ファイルが大きすぎて保存先に書き込めません。"}));
  EXPECT_EQ(testenv::ReadFile(path), before);
}

TEST(CSetteiMoneySyumokuFileTest, DataFolderWhoseParentIsMissingIsReported) {
  testenv::TempHome home;
  // Not only the data folder but also the folders above it are missing, so the data folder can't
  // be created.
  setteitest::SetDataPath(home.Root() + "no/such/data/");
  testenv::MessageRecorder rec;

  CSetteiMoneySyumokuFile store;

  // Two messages are expected in this order: first that the folder could not be created, then that
  // changing into it failed.
  EXPECT_EQ(rec.texts,
            (std::vector<std::string>{
                "作業ﾃﾞｨﾚｸﾄﾘの作成に失敗しました。\nCSetteiMoneySyumokuData::RegRead()(ENONT ==  errno)",
                "作業ﾃﾞｨﾚｸﾄﾘへの移動に失敗しました。\nCSetteiMoneySyumokuFile::LoadSetteiFile()"}));
}

}  // namespace

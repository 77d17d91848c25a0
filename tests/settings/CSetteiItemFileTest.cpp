// The favourite maintenance items ("okiniiriItem.dat") and the most-recently-used order of favourites.
#include "settings/CSetteiItemFile.h"

#include <gtest/gtest.h>

#include "platform/Seams.h"
#include "settings/SetteiTestUtil.h"
#include "support/TestEnv.h"

using testenv::Bytes;

namespace {

// The bytes of a file with one record, built by hand so that the layout is checked independently
// of the store's own writer. The two dates differ, so reading them in the wrong order would be
// noticed.
std::string OneItemFile() {
  return Bytes()
      .u16(1)
      .i32(1)
      .str("B")                                 // brand
      .str("\x83\x8f\x83\x62\x83\x4e\x83\x58")  // name ワックス
      .str("")                                  // reserved
      .str("\x90\xf4\x8e\xd4")                  // category 洗車
      .str("http://x")
      .str("y")  // reserved
      .u16(5)
      .u16(100)
      .u16(200)
      .date(40000.5)  // update time first
      .date(39000.0)
      .data();
}

// The item names in list order; the tests compare this to check the most-recently-used order.
std::vector<std::string> Names(const CSetteiItemFile& store) {
  std::vector<std::string> names;
  for (const auto& r : store.m_SetteiItemDataList) names.push_back(r->m_strHinmei);
  return names;
}

}  // namespace

TEST(CSetteiItemFile, MissingFileIsAnnouncedOnceAndWrittenEmpty) {
  testenv::TempHome home;
  testenv::MessageRecorder rec;
  { CSetteiItemFile first; }
  { CSetteiItemFile second; }
  // The first store finds no file, announces it and writes an empty one. The second then finds
  // that file and stays silent, so one message is recorded for two stores.
  EXPECT_EQ(rec.texts, std::vector<std::string>{"設定ファイルを作成します。i"});
  EXPECT_EQ(testenv::ReadFile(home.DataFolder() + "okiniiriItem.dat"), Bytes().u16(1).i32(0).data());
}

TEST(CSetteiItemFile, HandBuiltRecordLoadsAndIsWrittenBackUnchanged) {
  testenv::TempHome home;
  const std::string path = home.DataFolder() + "okiniiriItem.dat";
  testenv::WriteFile(path, OneItemFile());

  CSetteiItemFile store;
  ASSERT_EQ(store.m_SetteiItemDataList.size(), 1u);
  const CSetteiItemData& r = *store.m_SetteiItemDataList[0];
  EXPECT_EQ(r.m_strBrand, "B");
  EXPECT_EQ(r.m_strHinmei, "ワックス");
  EXPECT_EQ(r.m_strTeikiSyumoku, "洗車");
  // The "y" after the URL is the second reserved string; the first, between name and category, is
  // empty.
  EXPECT_EQ(r.m_strItemYobi[1], "y");
  EXPECT_EQ(r.m_wItemYobi, 5);
  EXPECT_EQ(r.m_wRandomNo1, 100);
  EXPECT_EQ(r.m_wRandomNo2, 200);
  EXPECT_EQ(r.m_dtKoushinNichiji.m_dt, 40000.5);
  EXPECT_EQ(r.m_dtTourokuNichiji.m_dt, 39000.0);

  ASSERT_TRUE(store.SaveSetteiFile());
  // Loading followed by saving must not touch the dates or the random numbers, otherwise the bytes
  // would differ.
  EXPECT_EQ(testenv::ReadFile(path), OneItemFile());
}

TEST(CSetteiItemData, ColumnTitlesAndCells) {
  CSetteiItemData r;
  r.m_strTeikiSyumoku = "オイル類";
  r.m_strBrand = "B";
  r.m_strHinmei = "H";
  r.m_strURL = "U";
  const char* titles[] = {"定期交換/整備　種別", "ブランド", "品　　名", "ＵＲＬ"};
  // There are more cells than titles: index 4 gives an empty text and index 5 repeats the URL,
  // while titles stop at index 3.
  const char* cells[] = {"オイル類", "B", "H", "U", "", "U"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(r.GetListColumnData(i), titles[i]) << i;
  for (int i = 0; i < 6; ++i) EXPECT_EQ(r.GetListData(i), cells[i]) << i;
  // An index outside the range ends in a fatal error whose text names the method. The limits
  // differ: 4 is already too high for a title, but a cell fails only from 6 upwards or below 0.
  EXPECT_EQ(setteitest::FatalText([&] { r.GetListColumnData(4); }),
            "Bad  code nSubItem :CSetteiItemData::GetListColumnData(int nSubItem)");
  EXPECT_EQ(setteitest::FatalText([&] { r.GetListData(6); }),
            "Bad  code nSubItem :CSetteiItemData::GetListData(int nSubItem)");
  EXPECT_EQ(setteitest::FatalText([&] { r.GetListData(-1); }),
            "Bad  code nSubItem :CSetteiItemData::GetListData(int nSubItem)");
}

TEST(CSetteiItemFile, NewChangedAndChosenRecordsGoToTheHeadAndAreSaved) {
  testenv::TempHome home;
  testenv::FixedClock clock{COleDateTime(41000.0)};
  // AddNew draws two numbers for each record: "a" takes 1 and 2, "b" takes 3 and 4, "c" takes 5
  // and 6.
  testenv::FixedRandom random{{1, 2, 3, 4, 5, 6}};
  testenv::MessageRecorder rec;
  {
    CSetteiItemFile store;
    for (const char* name : {"a", "b", "c"}) {
      auto r = std::make_unique<CSetteiItemData>();
      r->m_strHinmei = name;
      // The store takes over the record and puts it at the head, so adding a, b, c gives c, b, a.
      store.AddNew(std::move(r));
    }
    EXPECT_EQ(Names(store), (std::vector<std::string>{"c", "b", "a"}));
    const CSetteiItemData& c = *store.m_SetteiItemDataList[0];
    EXPECT_EQ(c.m_dtTourokuNichiji.m_dt, 41000.0);
    EXPECT_EQ(c.m_dtKoushinNichiji.m_dt, 41000.0);
    EXPECT_EQ(c.m_wRandomNo1, 5);  // the third record takes the fifth and sixth numbers
    EXPECT_EQ(c.m_wRandomNo2, 6);

    clock.Set(COleDateTime(41001.0));
    // Each call reorders the list, so index 2 means another record the second time. From c, b, a,
    // changing "a" gives a, c, b; now "b" is at index 2, and choosing it gives b, a, c.
    store.Changed(store.m_SetteiItemDataList[2].get());  // "a"
    store.Choose(store.m_SetteiItemDataList[2].get());   // "b"
  }
  // SaveSetteiFile was never called in this test, yet a new store must read the final order and
  // dates from the file.
  CSetteiItemFile store;
  EXPECT_EQ(Names(store), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(store.m_SetteiItemDataList[1]->m_dtKoushinNichiji.m_dt, 41001.0);
  EXPECT_EQ(store.m_SetteiItemDataList[1]->m_dtTourokuNichiji.m_dt, 41000.0);
  EXPECT_EQ(store.m_SetteiItemDataList[0]->m_dtKoushinNichiji.m_dt, 41000.0);  // choosing changes no date

  store.Delete(store.m_SetteiItemDataList[1].get());
  // A fresh store is read while the old one still exists, so Delete must have written the file
  // itself and not left that to the end of the store's life.
  EXPECT_EQ(Names(CSetteiItemFile()), (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(rec.texts, std::vector<std::string>{"設定ファイルを作成します。i"});
}

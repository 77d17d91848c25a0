// The money totals records: the line row, the grand-total row and the collection's layout, defaults,
// category slots and find-or-append.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SyuukeiBytes.h"
#include "SyuukeiRecordTest.h"
#include "document/CSyuukeiData2Money.h"
#include "document/SyuukeiClassRegistry.h"
#include "platform/Archive.h"
#include "settings/CSetteiMoneySyumokuFile.h"
#include "support/TestEnv.h"
#include "tables/ConstStrings.h"

using namespace syuukeibytes;

namespace {

// Makes the tab categories of the money-category store C1, C2, ... up to count.
void WriteTabCategories(int count) {
  // Opening the store loads what is there, so the tab list is emptied before the new names go in.
  // The collection takes its categories when it is constructed; call this before making one.
  CSetteiMoneySyumokuFile store;
  store.m_SetteiMoneySyumokuTabDataList.clear();
  for (int i = 0; i < count; ++i) {
    auto rec = std::make_unique<CSetteiMoneySyumokuData>();
    rec->m_strSyumokuName = "C" + std::to_string(i + 1);
    store.m_SetteiMoneySyumokuTabDataList.push_back(std::move(rec));
  }
  ASSERT_TRUE(store.SaveSetteiFile());
}

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class MoneySyuukeiTest : public SyuukeiRecordTest {};

}  // namespace

TEST_F(MoneySyuukeiTest, NewRowsHaveTheirDefaults) {
  CMoneySyuukeiData line;
  Bytes expectedLine;
  // The expected bytes are written field by field in archive order, so the test pins the layout as
  // well as the default values.
  expectedLine.u16(1).f64(0.0).f64(0.0);
  for (int i = 0; i < 7; ++i) expectedLine.i32(0);
  expectedLine.str("")
      .str("")
      .str("")
      .str("")
      .str("")
      .date(0.0)
      .str("")
      .date(0.0)
      .u16(0)
      .u16(0)
      .date(0.0)
      .date(0.0);
  expectedLine.u16(0).u16(0);
  for (int i = 0; i < 9; ++i) expectedLine.i32(0);
  expectedLine.str("").date(0.0).date(0.0).i32(1).date(0.0).i32(0);
  EXPECT_EQ(Store(line), expectedLine.data());

  CMoneySougouSyuukeiData grand;
  Bytes expectedGrand;
  expectedGrand.u16(1)
      .date(0.0)
      .date(0.0)
      .date(0.0)
      .date(0.0)
      .i32(1)
      .i32(0)
      .i32(0)
      .date(0.0)
      .str("")
      .str("")
      .str("")
      .i32(0);
  // Amount and name alternate slot by slot; they are not stored as 32 amounts followed by 32
  // names.
  for (int k = 0; k < 32; ++k) expectedGrand.i32(0).str("");
  EXPECT_EQ(Store(grand), expectedGrand.data());
}

TEST_F(MoneySyuukeiTest, LineRowReadsEveryFieldAndWritesTheSameBytes) {
  Bytes b;
  const std::string bytes = MoneyLineRow(b, 0).data();
  CMoneySyuukeiData row;
  // Set to something other than its default, so that the 0 expected below shows that loading
  // resets a field the archive does not hold.
  row.m_nDataReserved2 = 5;
  Load(row, bytes);

  const CMoneyLineData& line = row.m_aMoneyLineData;
  EXPECT_EQ(line.m_dSuuryou, 1.5);
  EXPECT_EQ(line.m_dZeiritu, 8.0);
  EXPECT_EQ(line.m_nZeiMode, 2);
  // The sample amounts agree with one another, 1000 + 80 = 1080 and 1080 + 100 = 1180, yet each is
  // a stored field of its own and differs from the others, so two swapped fields would show.
  EXPECT_EQ(line.m_nGoukeiKingaku, 1080);
  EXPECT_EQ(line.m_nGoukeiKingakuKeihiKomi, 1180);
  EXPECT_EQ(line.m_nKeihi, 100);
  EXPECT_EQ(line.m_nSyoukei, 1000);
  EXPECT_EQ(line.m_nTanka, 667);
  EXPECT_EQ(line.m_nSyouhizei, 80);
  EXPECT_EQ(line.m_strMemo, "memo");
  EXPECT_EQ(line.m_strSyumoku, "ガソリン");
  EXPECT_EQ(line.m_strHinban, "P-1");
  EXPECT_EQ(line.m_strHinmei, "item");
  EXPECT_EQ(line.m_strTenmei, "shop");
  EXPECT_EQ(line.m_dtShiharaibi, COleDateTime(2006, 3, 5, 0, 0, 0));
  EXPECT_EQ(row.m_strEventTitle, "通勤");
  EXPECT_EQ(row.m_timeHiduke, COleDateTime(2006, 3, 5, 12, 0, 0));
  EXPECT_EQ(row.m_wLogElementType, 1);
  EXPECT_EQ(row.m_wLogElementType2, 1);
  EXPECT_EQ(row.m_timeSakusei, COleDateTime(2006, 1, 1, 0, 0, 0));
  EXPECT_EQ(row.m_timeKousin, COleDateTime(2006, 5, 20, 0, 0, 0));
  EXPECT_EQ(row.m_wYobi1, 0x1234);
  EXPECT_EQ(row.m_wYobi2, 0x5678);
  EXPECT_EQ(row.m_nCount, 4);
  EXPECT_EQ(row.m_nCountALL, 5);
  EXPECT_EQ(row.m_nCountOldest, 6);
  EXPECT_EQ(row.m_nCountALLOldest, 7);
  EXPECT_EQ(row.m_nOdometer, 12345);
  EXPECT_EQ(row.m_nLogJunban, 2);
  EXPECT_EQ(row.m_nLogAtoCount, 8);
  EXPECT_EQ(row.m_nLineJunban, 3);
  EXPECT_EQ(row.m_nLineAtoCount, 9);
  EXPECT_EQ(row.m_strGaiyou, "sum");
  EXPECT_EQ(row.m_nDataReserved1, 1);
  EXPECT_EQ(row.m_nDataReserved2, 0);  // not in the file
  EXPECT_EQ(row.m_timeSyuukei, COleDateTime(2024, 3, 15, 12, 0, 0));

  // The nested line data has to come along when a row is copied.
  const CMoneySyuukeiData copy = row;
  EXPECT_EQ(copy.m_aMoneyLineData.m_strSyumoku, "ガソリン");
  EXPECT_EQ(Store(row), bytes);
}

TEST_F(MoneySyuukeiTest, GrandTotalRowReadsEveryFieldAndWritesTheSameBytes) {
  Bytes b;
  const std::string bytes = MoneyGrandRow(b).data();
  CMoneySougouSyuukeiData row;
  Load(row, bytes);

  EXPECT_EQ(row.m_timeKikanKaishi, COleDateTime(2006, 3, 5, 0, 0, 0));
  EXPECT_EQ(row.m_timeKikanSyuuryou, COleDateTime(2006, 5, 20, 0, 0, 0));
  EXPECT_EQ(row.m_nSyuukeiLineCount, 3);
  EXPECT_EQ(row.m_timeSyuukei, COleDateTime(2024, 3, 15, 12, 0, 0));
  EXPECT_EQ(row.m_strSyuukeiSyubetu, "イベントタイトル別");
  EXPECT_EQ(row.m_strSyuukeiKikanName, "全期間");
  EXPECT_EQ(row.m_strEventTitleJouken, "通勤");
  EXPECT_EQ(row.m_nSyuukeiKind, 0);
  // Slot 0 holds the sum of the category slots: 1080 + 500 = 1580.
  EXPECT_EQ(row.m_nSyumokuKingaku[0], 1580);
  EXPECT_EQ(row.m_nSyumokuKingaku[1], 1080);
  EXPECT_EQ(row.m_nSyumokuKingaku[2], 500);
  EXPECT_EQ(row.m_strSyumokuName[2], "その他の種目");
  // The last of the 32 slots; unused ones are stored too, with an empty name.
  EXPECT_EQ(row.m_strSyumokuName[31], "");
  EXPECT_EQ(Store(row), bytes);
}

TEST_F(MoneySyuukeiTest, CollectionReadsItsListsAndHeadAndWritesTheSameBytes) {
  Bytes b;
  MoneyLineRow(NewClass(b.u16(2), "CMoneySyuukeiData"), 0);
  // The first object of a class carries the class name; later ones carry a tag with the high bit
  // set and the number of the class in the archive. 0x8001 thus refers back to class 1,
  // CMoneySyuukeiData.
  MoneyLineRow(b.u16(0x8001), 1);
  MoneyGrandRow(NewClass(b.u16(1), "CMoneySougouSyuukeiData"));
  // A date is stored as a count of days, so the added 0.5 is noon, read back below as 12:00 on 31
  // December.
  Slots(b.u16(1).i32(1).date(k20060101).date(k20061231 + 0.5));
  const std::string bytes = MoneyNames(b).i32(2).data();
  CSyuukeiData2Money c(0);
  Load(c, bytes);

  ASSERT_EQ(c.m_MoneySyuukeiDataList.size(), 2u);
  // The second row was made with index 1, which raises its total from 1080 to 1081 and shows that
  // the rows keep their order.
  EXPECT_EQ(c.m_MoneySyuukeiDataList[1]->m_aMoneyLineData.m_nGoukeiKingaku, 1081);
  ASSERT_EQ(c.m_MoneySougouSyuukeiDataList.size(), 1u);
  EXPECT_EQ(c.m_MoneySougouSyuukeiDataList[0]->m_nSyumokuKingaku[0], 1580);
  EXPECT_EQ(c.m_bMoneySyuukeiSyousai, 1);
  EXPECT_EQ(c.m_strFileName, "SyuukeiData2.dat");
  EXPECT_EQ(c.m_dtOldestLog, COleDateTime(2006, 1, 1, 0, 0, 0));
  EXPECT_EQ(c.m_dtNewestLog, COleDateTime(2006, 12, 31, 12, 0, 0));
  EXPECT_EQ(c.m_strShiteiKikanName[9], "S9");
  EXPECT_EQ(c.m_strSyumokuName[1], "ガソリン");
  EXPECT_EQ(c.m_strSyumokuName[2], "その他の種目");
  EXPECT_EQ(c.m_strSyumokuName[3], "");
  EXPECT_EQ(c.m_nCountSyumoku, 2);
  // Equal bytes here also mean that the class tags come out as they were read: the name once, then
  // the reference.
  EXPECT_EQ(Store(c), bytes);
}

TEST_F(MoneySyuukeiTest, NewCollectionTakesTheTabCategoriesOfTheStore) {
  CSyuukeiData2Money c(0);

  EXPECT_EQ(c.m_strFileName, "SyuukeiData2.dat");
  EXPECT_EQ(c.m_strSyumokuName[0], "一覧");
  // The stored names begin at slot 1, because slot 0 is taken by the list of everything; hence k -
  // 1 on the other side.
  for (int k = 1; k <= INT_MONEY_SYUMOKU_NAME_COUNT; ++k)
    EXPECT_EQ(c.m_strSyumokuName[k], g_strMoneySyumokuName[k - 1]);
  EXPECT_EQ(c.m_strSyumokuName[24], "その他の種目");
  EXPECT_EQ(c.m_strSyumokuName[25], "");
  // The count leaves out slot 0, which makes it the index of the slot for the other categories as
  // well.
  EXPECT_EQ(c.m_nCountSyumoku, 24);

  Bytes expected;
  DefaultSlots(expected.u16(0).u16(0).u16(1).i32(0).date(0.0).date(0.0), k20240315);
  expected.str(kIchiran);
  const std::string store = Store(c);
  // The start is compared up to the name in slot 0 and the end by its last four bytes, the count.
  // The names between them were checked through the fields above.
  EXPECT_EQ(store.substr(0, expected.data().size()), expected.data());
  EXPECT_EQ(store.substr(store.size() - 4), Bytes().i32(24).data());
}

TEST_F(MoneySyuukeiTest, MoreThanThirtyTabCategoriesAreToldAndLeftOut) {
  // Of the 32 slots, the first is the list and one more is needed for the other categories, which
  // leaves 30 for the store's 32 names.
  WriteTabCategories(32);
  // The recorder has to be in place before the collection is made, since it is the constructor
  // that reports.
  testenv::MessageRecorder rec;
  CSyuukeiData2Money c(0);

  const std::string text =
      "CSyuukeiData2Money::InitMoneySyumoku() "
      "nCountSyumokuが配列数を超えています。開発者へ連絡してください。";
  // The notice comes twice, as many times as there are categories left out (C31 and C32).
  EXPECT_EQ(rec.texts, (std::vector<std::string>{text, text}));
  EXPECT_EQ(c.m_strSyumokuName[30], "C30");
  EXPECT_EQ(c.m_strSyumokuName[31], "その他の種目");
  EXPECT_EQ(c.m_nCountSyumoku, 31);
}

TEST_F(MoneySyuukeiTest, CategorySlotOfATabCategoryElseOfTheOthers) {
  WriteTabCategories(3);
  CSyuukeiData2Money c(0);
  ASSERT_EQ(c.m_nCountSyumoku, 4);
  struct Case {
    const char* syumoku;
    int slot;
  };
  // The comparison is exact, so "c1" is not "C1". The name in slot 0 is not a category either:
  // asking for it gives the slot of the others, 4, as the empty text does.
  const Case cases[] = {{"C1", 1}, {"C3", 3},   {"C4", 4},          {"c1", 4},
                        {"", 4},   {"一覧", 4}, {"その他の種目", 4}};
  for (const Case& k : cases) EXPECT_EQ(c.GetMoneySyumokuIndex(k.syumoku), k.slot) << k.syumoku;
}

TEST_F(MoneySyuukeiTest, GrandTotalRowIsFoundByAllFourKeysOrAppended) {
  WriteTabCategories(2);
  CSyuukeiData2Money c(0);
  CMoneySougouSyuukeiData* row = c.GetMoneySougouSyuukeiData("イベントタイトル別", "全期間", "通勤", 0);
  ASSERT_EQ(c.m_MoneySougouSyuukeiDataList.size(), 1u);
  EXPECT_EQ(row->m_strSyuukeiSyubetu, "イベントタイトル別");
  EXPECT_EQ(row->m_strSyuukeiKikanName, "全期間");
  EXPECT_EQ(row->m_strEventTitleJouken, "通勤");
  EXPECT_EQ(row->m_nSyuukeiKind, 0);
  // An appended row takes over the collection's category names, so its amounts and the
  // collection's slots line up.
  EXPECT_EQ(row->m_strSyumokuName, c.m_strSyumokuName);
  EXPECT_EQ(row->m_nDataReserved1, 1);

  // The same four keys give the same row back and append nothing.
  EXPECT_EQ(c.GetMoneySougouSyuukeiData("イベントタイトル別", "全期間", "通勤", 0), row);
  struct Keys {
    const char *syubetu, *kikan, *title;
    int kind;
  };
  // Each set differs from the first row in exactly one key, so leaving any key out of the search
  // would return that row. Four new rows and the first make the five expected below.
  const Keys others[] = {{"", "全期間", "通勤", 0},
                         {"イベントタイトル別", "年別", "通勤", 0},
                         {"イベントタイトル別", "全期間", "買い物", 0},
                         {"イベントタイトル別", "全期間", "通勤", 1}};
  for (const Keys& k : others)
    EXPECT_NE(c.GetMoneySougouSyuukeiData(k.syubetu, k.kikan, k.title, k.kind), row);
  EXPECT_EQ(c.m_MoneySougouSyuukeiDataList.size(), 5u);

  c.RemoveAllMoneySougouSyuukeiData();
  EXPECT_TRUE(c.m_MoneySougouSyuukeiDataList.empty());
}

TEST_F(MoneySyuukeiTest, CategorySlotOutsideTheSlotsIsADamagedArchive) {
  // Just outside the range on both sides: 0 is the slot of the list and not a category's, 32 is
  // one past the last slot, and -1 is negative.
  for (int count : {0, 32, -1}) {
    Bytes b;
    Slots(b.u16(0).u16(0).u16(1).i32(0).date(0.0).date(0.0));
    const std::string bytes = MoneyNames(b).i32(count).data();
    CSyuukeiData2Money c(0);
    CArchive ar(bytes, m_registry);
    EXPECT_THROW(c.Serialize(ar), ArchiveException) << count;
    // The count comes last in the archive, but the names read before it must not have reached the
    // object either: after the failure it still holds what its constructor gave it.
    EXPECT_EQ(c.m_nCountSyumoku, 24);
    EXPECT_EQ(c.m_strShiteiKikanName[1], "");
  }
}

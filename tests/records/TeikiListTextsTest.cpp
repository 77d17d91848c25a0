// The oil, maintenance and car-wash tabs, the older periodic classes, the record-book list, and the
// internal errors of columns outside them.
#include <gtest/gtest.h>

#include <memory>

#include "ListCellsSupport.h"
#include "records/CKyuuyu.h"
#include "records/CSoukou.h"
#include "records/CTeikiOil.h"
#include "records/CTeikiOlder.h"
#include "records/CTeikiSolid.h"

namespace {

// Checks the texts that entries hand to list tabs, column by column, and the internal error raised
// for a column outside a tab. The fill helpers set up entries whose fields differ from one
// another, so a column that reads the wrong field is noticed. Oil and maintenance entries have
// their own tab layouts, while the older periodic classes mostly repeat one text. Calls through a
// CLog reference reach the overriding class; the base classes themselves answer with empty texts
// and raise no error.
void FillCommon(CTeiki& e) {
  e.m_dtEventDate = COleDateTime(2024, 3, 5, 9, 7, 0);
  e.m_strOdometer = "３００００";
  e.m_nOdometer = 29999;  // not what these entries show
  e.m_strShopName = "カーショップ北";
  e.m_nGoukeiKingaku = 4800;
  e.m_nCount = 1;
  e.m_nCountALL = 5;
}

// The viscosity is put together from two fields, with m_strOilNendo2 in front: １０ and ３０ read
// １０Ｗ－３０. Work code 0 reads 交換.
void FillOil(CTeikiOil& e) {
  FillCommon(e);
  e.m_strEventTitle = "オイル交換";
  e.m_strAlarmItemName = "エンジンオイル";
  e.m_nKoukanHojuu = 0;
  e.m_strBrand = "カストロール";
  e.m_strHinmei = "GTX";
  e.m_strOilNendo2 = "１０";
  e.m_strOilNendo1 = "３０";
  e.m_strOilGradeAPI = "SN";
  e.m_strOilGradeGF = "GF-5";
  e.m_strOilGradeJASO = "MA";
  e.m_strOilShiyouryou = "3.50";
  e.m_strOilBikou1 = "フィルター同時";
}

// Category 3 reads ラバー類 and work code 7 reads 点検 in the tab.
void FillSolid(CTeikiSolid& e) {
  FillCommon(e);
  e.m_strEventTitle = "ワイパー交換";
  e.m_iTeikiSyubetu = 3;
  e.m_strAlarmItemName = "ワイパー";
  e.m_nSagyouSyubetu = 7;
  e.m_strBrand = "ＰＩＡＡ";
  e.m_strHinmei = "シリコン";
  e.m_strShiyouryou = "2";
  e.m_strSuuryouTanni = "本";
  e.m_strSagyouKiroku = "左右とも";
  // A decoy: the tab's remark column has to show m_strSagyouKiroku, so this text must not turn up.
  e.m_strBikou1 = "別の備考";
}

TEST(OilTab, EveryColumn) {
  CTeikiOil e;
  FillOil(e);
  ExpectCells([&](int c) { return e.GetListData(c); },
              {{0, "2024 年 03月 05日(Tue)"},
               {1, "３００００"},
               {2, "オイル交換"},
               {3, "エンジンオイル"},
               {4, "交換"},
               {5, "カストロール"},
               {6, "GTX"},
               {7, "１０Ｗ－３０"},
               {8, "SN"},
               {9, "GF-5"},
               {10, "MA"},
               {11, "3.50"},
               {12, "カーショップ北"},
               {13, "フィルター同時"},
               {14, "4800"},
               {15, "1"},
               {16, "5"}},
              "oil");
}

// Both an empty text and the word なし count as no low-temperature number; the joining Ｗ－ is then
// dropped as well.
TEST(OilTab, ViscosityWithoutLowTemperatureNumber) {
  CTeikiOil e;
  FillOil(e);
  for (const char* low : {"なし", ""}) {
    e.m_strOilNendo2 = low;
    EXPECT_EQ(e.GetListData(7), "３０") << low;
  }
}

TEST(MaintenanceTab, EveryColumn) {
  CTeikiSolid e;
  FillSolid(e);
  ExpectCells([&](int c) { return e.GetListData(c); },
              {{0, "2024 年 03月 05日(Tue)"},
               {1, "３００００"},
               {2, "ワイパー交換"},
               {3, "ラバー類"},
               {4, "ワイパー"},
               {5, "点検"},
               {6, "ＰＩＡＡ"},
               {7, "シリコン"},
               {8, "2"},
               {9, "本"},
               {10, "カーショップ北"},
               {11, "左右とも"},
               {12, "4800"},
               {13, "1"},
               {14, "5"}},
              "maintenance");
}

// Category 20 reads as car wash just as 7 does, although it lies outside the run of small codes.
// Its neighbour 21, like 8 and -1, gives the error word and no internal error.
TEST(MaintenanceTab, CategoryWordCarWashAndOutOfTable) {
  CTeikiSolid e;
  FillSolid(e);
  const std::pair<int, const char*> cases[] = {{20, "洗車"}, {1, "水類"}, {6, "その他"}, {7, "洗車"},
                                               {8, "ｴﾗｰ"},   {-1, "ｴﾗｰ"}, {21, "ｴﾗｰ"}};
  for (const auto& [category, word] : cases) {
    e.m_iTeikiSyubetu = category;
    EXPECT_EQ(e.GetListData(3), word) << category;
  }
}

// Both classes build column 3 as category:item:product name in brackets, followed by the work
// word. For category 20 only the category word changes; the item name stays.
TEST(OilAndMaintenanceTabs, AllEntriesTab) {
  CTeikiOil oil;
  FillOil(oil);
  oil.m_wOilSyurui = 0;
  ExpectCells([&](int c) { return oil.GetListDataKirokuboIchiran2(c); },
              {{0, "2024 年 03月 05日(Tue)"},
               {1, "３００００"},
               {2, "オイル交換"},
               {3, "定期交換/整備(オイル類:エンジンオイル:GTX)交換"},
               {4, "カーショップ北"},
               {5, "4800"},
               {6, "1"},
               {7, "5"}},
              "oil, all entries");
  CTeikiSolid wash;
  FillSolid(wash);
  wash.m_iTeikiSyubetu = 20;
  wash.m_wLogSyubetu = 203;
  EXPECT_EQ(wash.GetListDataKirokuboIchiran2(3), "定期交換/整備(洗車:ワイパー:シリコン)点検");
  EXPECT_EQ(wash.GetListDataKirokuboIchiran2(1), "３００００");
}

// The values tried are the first ones outside each range. Both classes report the all-entries tab
// under CTeiki's name, and the two spaces ending that message are part of the text.
TEST(OilAndMaintenanceTabs, ColumnOutsideTheTabIsAnInternalError) {
  CTeikiOil oil;
  CTeikiSolid solid;
  for (int c : {-1, 17}) {
    EXPECT_EQ(FatalText([&] { oil.GetListData(c); }),
              "Bad nSubItem code:nSubItem CTeikiOil::GetListData(int nSubItem)");
  }
  for (int c : {-1, 15}) {
    EXPECT_EQ(FatalText([&] { solid.GetListData(c); }),
              "Bad nSubItem code:nSubItem CTeikiSolid::GetListData(int nSubItem)");
  }
  for (int c : {-1, 8}) {
    EXPECT_EQ(FatalText([&] { oil.GetListDataKirokuboIchiran2(c); }),
              "Bad nSubItem code:CTeiki::GetListDataKirokuboIchiran2(int nSubItem)  ");
    EXPECT_EQ(FatalText([&] { solid.GetListDataKirokuboIchiran2(c); }),
              "Bad nSubItem code:CTeiki::GetListDataKirokuboIchiran2(int nSubItem)  ");
  }
}

struct Older {
  std::unique_ptr<CTeiki> entry;
  EntryText* bikou1;
  const char* listName;  // the class named in the tab messages
  const char* ichiran2;  // the all-entries tab message
};

std::vector<Older> MakeOlder() {
  std::vector<Older> v;
  auto add = [&v](auto entry, const char* listName, const char* ichiran2) {
    // Taken before the entry is moved into the vector. Moving a unique_ptr hands over ownership
    // but leaves the object where it is, so the pointer stays good as long as the Older owns its
    // entry.
    EntryText* bikou = &entry->m_strBikou1;
    FillCommon(*entry);
    entry->m_strEventTitle = "旧記録";
    *bikou = "旧データ";
    v.push_back({std::move(entry), bikou, listName, ichiran2});
  };
  const char* teikiMessage = "Bad nSubItem code:CTeiki::GetListDataKirokuboIchiran2(int nSubItem)  ";
  add(std::make_unique<CTeikiWater>(), "CTeikiWater",
      "Bad nSubItem code:CTeikiWater::GetListDataKirokuboIchiran2(int nSubItem)  ");
  add(std::make_unique<CTeikiAir>(), "CTeikiAir", teikiMessage);
  add(std::make_unique<CTeikiRubber>(), "CTeikiRubber", teikiMessage);
  // The messages for CTeikiLight name CTeikiBulb, so the expected name cannot be derived from the
  // class name.
  add(std::make_unique<CTeikiLight>(), "CTeikiBulb", teikiMessage);
  return v;
}

TEST(OlderClasses, OneTextUpToColumnTenAndEmptyAbove) {
  for (Older& o : MakeOlder()) {
    CLog& log = *o.entry;
    for (int c = 0; c <= 10; ++c) {
      EXPECT_EQ(log.GetListData(c), "旧データ") << o.listName << " " << c;
      EXPECT_EQ(log.GetListDataAlarm(c), "旧データ") << o.listName << " " << c;
    }
    // The maintenance tabs ask such an entry for up to 17 columns; the program goes on.
    for (int c = 11; c <= 16; ++c) EXPECT_EQ(log.GetListData(c), "") << o.listName << " " << c;
    // The alarm log list stays empty even for the columns where the other two lists repeat the
    // remark.
    for (int c = 0; c <= 10; ++c) EXPECT_EQ(log.GetListDataAlarmLogList(c), "") << o.listName << " " << c;
  }
}

// Column 3 holds a fixed text for these classes, where oil and maintenance entries build a
// summary. The other columns come from the entry as usual.
TEST(OlderClasses, AllEntriesTab) {
  for (Older& o : MakeOlder()) {
    CLog& log = *o.entry;
    ExpectCells([&](int c) { return log.GetListDataKirokuboIchiran2(c); },
                {{0, "2024 年 03月 05日(Tue)"},
                 {1, "３００００"},
                 {2, "旧記録"},
                 {3, "関数未完成"},
                 {4, "カーショップ北"},
                 {5, "4800"},
                 {6, "1"},
                 {7, "5"}},
                o.listName);
  }
}

// The upper limits differ: GetListData raises an error only below 0 here, since columns 11 to 16
// read as empty, while GetListDataAlarm already refuses 11.
TEST(OlderClasses, ColumnErrors) {
  for (Older& o : MakeOlder()) {
    CLog& log = *o.entry;
    const std::string name = o.listName;
    EXPECT_EQ(FatalText([&] { log.GetListData(-1); }),
              "Bad nSubItem code:nSubItem " + name + "::GetListData(int nSubItem)");
    for (int c : {-1, 11}) {
      EXPECT_EQ(FatalText([&] { log.GetListDataAlarm(c); }),
                "Bad nSubItem code:" + name + "::GetListDataAlarm(int nSubItem)");
    }
    for (int c : {-1, 8}) EXPECT_EQ(FatalText([&] { log.GetListDataKirokuboIchiran2(c); }), o.ichiran2);
  }
}

// The odometer column shows the entered text, １２３, and not the number 456. A negative amount keeps
// its sign.
TEST(RecordBookList, FiveColumnsForEveryClass) {
  std::vector<std::unique_ptr<CKirokubo>> entries;
  entries.push_back(std::make_unique<CSoukou>());
  entries.push_back(std::make_unique<CKyuuyu>());
  entries.push_back(std::make_unique<CTeikiOil>());
  entries.push_back(std::make_unique<CTeikiSolid>());
  entries.push_back(std::make_unique<CTeikiWater>());
  for (auto& e : entries) {
    e->m_dtEventDate = COleDateTime(2023, 12, 31, 23, 59, 0);
    e->m_strOdometer = "１２３";
    e->m_nOdometer = 456;
    e->m_strEventTitle = "年末";
    e->m_strShopName = "店";
    e->m_nGoukeiKingaku = -300;
    CLog& log = *e;
    ExpectCells([&](int c) { return log.GetListDataKirokuboIchiran(c); },
                {{0, "2023 年 12月 31日(Sun)"}, {1, "１２３"}, {2, "年末"}, {3, "店"}, {4, "-300"}},
                "record book");
    for (int c : {-1, 5}) {
      EXPECT_EQ(FatalText([&] { log.GetListDataKirokuboIchiran(c); }),
                "Bad nSubItem code:CKirokubo::GetListDataKirokuboIchiran(int nSubItem) ");
    }
  }
}

TEST(BaseClasses, AnswerEmptyTexts) {
  CLog log;
  CTeiki teiki;
  for (int c : {-1, 0, 3, 40}) {
    EXPECT_EQ(log.GetListData(c), "");
    EXPECT_EQ(log.GetListDataKirokuboIchiran2(c), "");
    EXPECT_EQ(teiki.GetListData(c), "");
    EXPECT_EQ(teiki.GetListDataKirokuboIchiran2(c), "");
    EXPECT_EQ(teiki.GetListDataAlarm(c), "");
  }
}

}  // namespace

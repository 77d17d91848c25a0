/*
 * Checks a part record in memory: its price calculation, the titles and cells it gives for the
 * four list tabs, copying and clearing. The price tests set the input members, call CalcPrice and
 * read the results back from the same object, because the tax mode decides which members are input
 * and which are overwritten. The column tests ask for a title and a cell at the same tab and
 * column, so the two lookups cannot drift apart. A part holds its own car, which in turn holds a
 * shop, and the copy and clear tests fix how far each operation reaches into that chain.
 */
#include "settings/CSetteiPartsData.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "platform/Seams.h"
#include "settings/CSetteiCarData.h"
#include "settings/CSetteiShopData.h"
#include "support/TestEnv.h"

namespace {

// One row of the price table. goukeiIn is the total before the call, an input in mode 1; the last
// five members are expected after it. tankaOut is separate from tanka because mode 1 replaces the
// unit price.
struct PriceCase {
  int mode;
  int tanka;
  double suuryou, rate;
  int keihi, goukeiIn;
  int syoukei, syouhizei, goukei, tankaOut, goukeiKeihiKomi;
};

// Mode 0 adds tax to unit price × quantity: 1050 × 3 = 3150, 5% of it is 157.5, cut to 157, the
// total is 3307, and 200 expenses make 3507. Mode 1 works back from the total: in 1000 at 10% the
// tax is 1000 × 10 / 110 = 90.9, cut to 90, the subtotal is the remaining 910, and 910 / 3 gives
// the unit price 303. Mode 2 charges no tax, whatever the rate.
TEST(CSetteiPartsDataTest, CalcPriceTruncatesEachResult) {
  const PriceCase cases[] = {
      // mode, unit price, quantity, rate, expenses, total in -> subtotal, tax, total, unit price, with
      // expenses
      {0, 1050, 3, 5.0, 200, 0, 3150, 157, 3307, 1050, 3507},
      {0, 333, 1.5, 8.0, 0, 0, 499, 39, 538, 333, 538},  // 499.5 and 39.92 are cut, not rounded
      {0, 15, 8.2, 0.0, 0, 0, 123, 0, 123, 15, 123},     // exact, though 15 × 8.2 is 122.99… in binary
      {1, 0, 2, 5.0, 0, 1050, 1000, 50, 1050, 500, 1050},
      {1, 0, 3, 10.0, 30, 1000, 910, 90, 1000, 303, 1030},  // 90.9 and 303.33 are cut
      {1, 7, 0, 10.0, 0, 1100, 1000, 100, 1100, 0, 1100},   // no quantity: no unit price
      {1, 7, 2, -100.0, 0, 500, 500, 0, 500, 250, 500},     // a rate that makes the divisor 0
      {2, 999, 1.5, 5.0, 1, 0, 1498, 0, 1498, 999, 1499},
      {2, -999, 1.5, 5.0, 0, 0, -1498, 0, -1498, -999, -1498},  // toward zero
      {0, -1050, 3, 5.0, 0, 0, -3150, -157, -3307, -1050, -3307},
  };
  for (const PriceCase& c : cases) {
    // A new part for each row, because the total and the unit price are both input and output and
    // would otherwise leak into the next row.
    CSetteiPartsData p;
    p.m_iZeiMode = c.mode;
    p.m_iTanka = c.tanka;
    p.m_dSuuryou = c.suuryou;
    p.m_dSyouhizeiritu = c.rate;
    p.m_iKeihi = c.keihi;
    p.m_iGoukeiKingaku = c.goukeiIn;
    const int total = p.CalcPrice();
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " unit " << c.tanka << " qty " << c.suuryou);
    EXPECT_EQ(p.m_iSyoukei, c.syoukei);
    EXPECT_EQ(p.m_iSyouhizei, c.syouhizei);
    EXPECT_EQ(p.m_iGoukeiKingaku, c.goukei);
    EXPECT_EQ(p.m_iTanka, c.tankaOut);
    EXPECT_EQ(p.m_iGoukeiKingakuKeihiKomi, c.goukeiKeihiKomi);
    EXPECT_EQ(total, c.goukei);
  }
}

// Mode 3 is outside the modes 0 to 2 used above. In mode 0 the subtotal would become 10 × 2 = 20;
// here the old 1 and 4 must survive.
TEST(CSetteiPartsDataTest, UnknownTaxModeChangesNothing) {
  CSetteiPartsData p;
  p.m_iZeiMode = 3;
  p.m_iTanka = 10;
  p.m_dSuuryou = 2;
  p.m_iSyoukei = 1;
  p.m_iGoukeiKingakuKeihiKomi = 4;
  p.CalcPrice();
  EXPECT_EQ(p.m_iSyoukei, 1);
  EXPECT_EQ(p.m_iGoukeiKingakuKeihiKomi, 4);
}

// The tax is taken from the limited subtotal: 2000000000 × 10 stops at 2147483647, and 5% of that
// is 107374182.35, cut to 107374182. Adding tax and then expenses would pass the limit again, so
// both totals stop there too.
TEST(CSetteiPartsDataTest, AmountsBeyondTheIntRangeStopAtItsLimitAndAreReported) {
  testenv::MessageRecorder rec;
  CSetteiPartsData p;
  p.m_iZeiMode = 0;
  p.m_iTanka = 2000000000;
  p.m_dSuuryou = 10;
  p.m_dSyouhizeiritu = 5.0;
  p.m_iKeihi = 5;
  p.CalcPrice();
  EXPECT_EQ(p.m_iSyoukei, INT_MAX);
  EXPECT_EQ(p.m_iSyouhizei, 107374182);
  EXPECT_EQ(p.m_iGoukeiKingaku, INT_MAX);
  EXPECT_EQ(p.m_iGoukeiKingakuKeihiKomi, INT_MAX);

  p.m_iTanka = -2000000000;
  p.CalcPrice();
  EXPECT_EQ(p.m_iSyoukei, INT_MIN);
  // Two calls, two messages: the first call reports once although three of its amounts hit the
  // limit.
  EXPECT_EQ(rec.texts, (std::vector<std::string>(
                           2, "金額が計算できる範囲を超えています。計算結果は上限の値になっています。")));

  rec.texts.clear();
  // The quantity is still 10, so the subtotal is 10000 and nothing may be reported.
  p.m_iTanka = 1000;
  p.CalcPrice();
  EXPECT_TRUE(rec.texts.empty());
}

// The texts have two decimals and no zero before the point. 123.456 becomes 123.46, so the display
// rounds where CalcPrice cuts.
TEST(CSetteiPartsDataTest, QuantityTextInEveryTab) {
  struct Case {
    double quantity;
    const char* text;
  };
  const Case cases[] = {{2, "2.00"}, {0.5, ".50"},    {0.05, ".05"}, {123.456, "123.46"},
                        {0, ".00"},  {0.004, "****"}, {-1.5, "1.50"}};
  // The quantity's column, indexed by tab.
  const int quantityColumn[] = {7, 4, 5, 5};
  CSetteiPartsData p;
  for (const Case& c : cases) {
    p.m_dSuuryou = c.quantity;
    for (int tab = 0; tab < 4; ++tab) {
      EXPECT_EQ(p.GetListColumnData(tab, quantityColumn[tab]), "数　量");
      EXPECT_EQ(p.GetListData(tab, quantityColumn[tab]), c.text) << c.quantity << " tab " << tab;
    }
  }
}

struct ColumnCase {
  int tab, col;
  const char* title;
  const char* cell;
};

// The same column number means different things in different tabs: 12 is the update time in tab 0
// but the payment date in tabs 2 and 3. A date that was never set gives an empty cell. The payment
// date carries its weekday, the date of use does not.
TEST(CSetteiPartsDataTest, ColumnTitlesAndCells) {
  CSetteiPartsData p;
  p.m_pSetteiCarData->m_strSyameiAisyou = "ﾎﾟﾁ";
  p.m_pSetteiCarData->m_strSyameiTuusyou = "通称";
  p.m_pSetteiCarData->m_strKatasiki = "ABC-1";
  p.m_pSetteiCarData->m_strSyadaiBangou = "X123";
  p.m_strHinmei = "ワイパー";
  p.m_strShopName = "店";
  p.m_strSyubetu = "部品";
  p.m_iTanka = 1200;
  p.m_iKeihi = -5;
  p.m_dtTourokuNichiji = COleDateTime(2024, 1, 2, 3, 4, 5);
  p.m_dtShiharaibi = COleDateTime(2024, 2, 4, 0, 0, 0);  // a Sunday; the order date stays empty
  p.m_dtShiyoubi = COleDateTime(2024, 3, 1, 0, 0, 0);
  const ColumnCase cases[] = {
      {0, 0, "車名（愛称）", "ﾎﾟﾁ"},
      {0, 3, "車台番号", "X123"},
      {0, 4, "品　名", "ワイパー"},
      {0, 11, "登録日時", "2024 年 01月 02日 03時 04分 05秒"},
      {0, 12, "更新日時", ""},
      {1, 5, "発注日", ""},
      {1, 6, "発注店名", "店"},
      {1, 8, "型　式", "ABC-1"},
      {1, 14, "更新日時", ""},
      {2, 4, "単　価", "1200"},
      {2, 9, "経　費", "-5"},
      {2, 11, "店　名", "店"},
      {2, 12, "支払日", "2024 年 02月 04日(Sun)"},
      {2, 16, "車名（通称）", "通称"},
      {2, 21, "種　別", "部品"},
      {2, 23, "更新日時", ""},
      {3, 12, "支払日", "2024 年 02月 04日(Sun)"},
      {3, 21, "使用日", "2024 年 03月 01日"},
      {3, 22, "種　別", "部品"},
      {3, 24, "更新日時", ""},
  };
  for (const ColumnCase& c : cases) {
    EXPECT_EQ(p.GetListColumnData(c.tab, c.col), c.title) << c.tab << "/" << c.col;
    EXPECT_EQ(p.GetListData(c.tab, c.col), c.cell) << c.tab << "/" << c.col;
  }
}

// The column is checked against the end of the chosen tab. Tabs 0 to 3 end at columns 12, 14, 23
// and 24, so 13, 15, 24 and 25 are the first ones refused. A wrong tab is reported as iTab even
// when column 0 is asked for.
TEST(CSetteiPartsDataTest, TabsAndColumnsOutsideTheTablesAreFatal) {
  struct Case {
    bool title;
    int tab, col;
    const char* text;
  };
  const Case cases[] = {
      {true, 0, 13, "Bad  code nSubItem :CSetteiPartsData::GetListColumnData(int iTab ,int nSubItem)"},
      {true, 3, 25, "Bad  code nSubItem :CSetteiPartsData::GetListColumnData(int iTab ,int nSubItem)"},
      {true, 4, 0, "Bad  code iTab :CSetteiPartsData::GetListColumnData(int iTab ,int nSubItem)"},
      {false, 1, 15, "Bad  code nSubItem :CSetteiPartsData::GetListData(int iTab ,int nSubItem)"},
      {false, 2, 24, "Bad  code nSubItem :CSetteiPartsData::GetListData(int iTab ,int nSubItem)"},
      {false, -1, 0, "Bad  code iTab :CSetteiPartsData::GetListData(int iTab ,int nSubItem)"},
  };
  CSetteiPartsData p;
  for (const Case& c : cases) {
    try {
      if (c.title)
        p.GetListColumnData(c.tab, c.col);
      else
        p.GetListData(c.tab, c.col);
      // Reached only if the lookup returned normally; without it a missing error would pass
      // unnoticed.
      ADD_FAILURE() << "no fatal error for " << c.tab << "/" << c.col;
    } catch (const platform::FatalErrorException& e) {
      EXPECT_EQ(std::string(e.what()), c.text);
    }
  }
}

TEST(CSetteiPartsDataTest, CopyFillsItsOwnCarAndSerialNumber) {
  auto src = std::make_unique<CSetteiPartsData>();
  src->m_strHinmei = "oil";
  src->m_nPartsNo = 42;
  src->m_iPartsJoutai = 2;
  src->m_dtShiyoubi = COleDateTime(45000.0);
  src->m_pSetteiCarData->m_strSyameiAisyou = "car";
  src->m_pSetteiCarData->m_pSetteiShopData->m_strShopName = "shop";
  CSetteiPartsData copy;
  copy.Copy(src.get());
  EXPECT_NE(copy.m_pSetteiCarData.get(), src->m_pSetteiCarData.get());
  // The source is destroyed before the checks, so the copy must own its car and shop; pointers
  // shared with the source would dangle here.
  src.reset();
  EXPECT_EQ(copy.m_strHinmei, "oil");
  EXPECT_EQ(copy.m_iPartsYobi, 42);  // the serial number is the reserved int
  EXPECT_EQ(copy.m_iPartsJoutai, 2);
  EXPECT_EQ(copy.m_dtShiyoubi.GetValue(), 45000.0);
  EXPECT_EQ(copy.m_pSetteiCarData->m_strSyameiAisyou, "car");
  EXPECT_EQ(copy.m_pSetteiCarData->m_pSetteiShopData->m_strShopName, "shop");
}

// m_nPartsNo and m_iPartsYobi name the same value, so the 5 set through one must read as 0 through
// the other.
TEST(CSetteiPartsDataTest, ClearResetsThePartButNotItsCar) {
  CSetteiPartsData p;
  p.m_strHinmei = "x";
  p.m_dSuuryou = 3;
  p.m_iGoukeiKingaku = 9;
  p.m_nPartsNo = 5;
  p.m_dtHacchuubi = COleDateTime(45000.0);
  p.m_pSetteiCarData->m_strSyameiAisyou = "car";
  p.Clear();
  EXPECT_EQ(p.m_strHinmei, "");
  EXPECT_EQ(p.m_dSuuryou, 0.0);
  EXPECT_EQ(p.m_iGoukeiKingaku, 0);
  EXPECT_EQ(p.m_iPartsYobi, 0);
  // The number of an empty date. 0 would not do, since COleDateTime takes it for a real day in
  // 1899.
  EXPECT_EQ(p.m_dtHacchuubi.GetValue(), -657434.0);
  EXPECT_EQ(p.m_pSetteiCarData->m_strSyameiAisyou, "car");
}

}  // namespace

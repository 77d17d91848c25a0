// The tax arithmetic of the refuelling dialog's fuel and additive and of a money line, in the three
// modes: the worked examples, products a binary double gets wrong, a zero quantity, the grand total,
// and the category that picks a line's mode.
#include <gtest/gtest.h>

#include "dialogs/CEditKyuuyuDlgModel.h"
#include "dialogs/CMoneyEditDlgModel.h"
#include "records/CMoneyLineData.h"
#include "settings/CSetteiShopData.h"
#include "support/TestEnv.h"

namespace {

// The table tests feed one Case at a time into a fresh model, run its calculation once, and
// compare each amount. Mode 0 adds tax to price times quantity, mode 1 splits a typed total into
// net and tax and works out the unit price, and mode 2 has no tax. Fuel rounds halves up, while
// additives and money lines cut fractions off, so the same inputs can give different amounts. The
// remaining tests cover how the mode, category, rate and quantity of a line are set and kept.
struct Case {
  int mode;
  int tanka;
  double quantity;
  double rate;
  int kingaku;  // the input of mode 1
  int keihi;
  int syoukei, syouhizei, total, totalKeihi, tankaAfter;
};

TEST(CEditKyuuyuDlgModel, FuelMoneyRoundsHalfUpAndSplitsATotalByTheRate) {
  // Traces: 135 x 12 = 1620, 5 % of it is 81, total 1701. In mode 1, 2100 / 1.05 = 2000 leaves 100
  // tax, and 2000 / 10 gives the unit price 200. In mode 2 the rate of 5 is ignored. Other costs
  // are added last: 3843 + 100 = 3943.
  const Case cases[] = {
      {0, 135, 12.0, 5.0, 0, 0, 1620, 81, 1701, 1701, 135},
      {0, 131, 12.5, 5.0, 0, 0, 1638, 82, 1720, 1720, 131},  // 1637.5 and 81.9 round up
      {0, 105, 2.3, 0.0, 0, 0, 242, 0, 242, 242, 105},       // 241.5 exactly; the double holds 241.4999…
      {0, 120, 30.5, 5.0, 0, 100, 3660, 183, 3843, 3943, 120},
      {1, 0, 10.0, 5.0, 2100, 0, 2000, 100, 2100, 2100, 200},
      {1, 77, 0.0, 5.0, 2100, 50, 2000, 100, 2100, 2150, 0},  // no quantity: no unit price
      {2, 105, 2.3, 5.0, 0, 10, 242, 0, 242, 252, 105},
  };
  for (const Case& c : cases) {
    CEditKyuuyuDlgModel m;
    m.m_nZeiModeNenryou = c.mode;
    m.m_nNenryouTanka = c.tanka;
    m.m_dKyuuyuRyou = c.quantity;
    m.m_dSyouhizeiritu = c.rate;
    // The same field is input and output: mode 1 reads the typed total from it, modes 0 and 2
    // overwrite it.
    m.m_nNenryouKingaku = c.kingaku;
    m.m_nSonotaKeihi = c.keihi;
    m.CalKyuuyuKingaku();
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " " << c.tanka << " x " << c.quantity);
    EXPECT_EQ(m.m_nSyoukei, c.syoukei);
    EXPECT_EQ(m.m_nSyouhizei, c.syouhizei);
    EXPECT_EQ(m.m_nNenryouKingaku, c.total);
    EXPECT_EQ(m.m_nNenryouKingakuKeihiKomi, c.totalKeihi);
    EXPECT_EQ(m.m_nNenryouTanka, c.tankaAfter);
    // The additive is not ticked in a fresh model, so the grand total equals the fuel total with
    // costs.
    EXPECT_EQ(m.m_nGoukeiKingaku, c.totalKeihi);
  }
}

TEST(CEditKyuuyuDlgModel, AdditiveMoneyTruncatesEveryStep) {
  // 333 x 1.5 = 499.5 is cut to 499, and its tax of 24.95 to 24, which makes 523. 15 x 8.2 is
  // exactly 123, so cutting the raw double would lose one. The costs columns are not used here and
  // stay 0.
  const Case cases[] = {
      {0, 333, 1.5, 5.0, 0, 0, 499, 24, 523, 0, 333},
      {0, 15, 8.2, 0.0, 0, 0, 123, 0, 123, 0, 15},  // 122.99999… as a double
      {1, 0, 2.0, 5.0, 105, 0, 100, 5, 105, 0, 50},
      {1, 9, 0.0, 5.0, 105, 0, 100, 5, 105, 0, 0},  // no bottles: no unit price
      {2, 700, 2.5, 5.0, 0, 0, 1750, 0, 1750, 0, 700},
  };
  for (const Case& c : cases) {
    CEditKyuuyuDlgModel m;
    m.m_nZeiModeTenkazai = c.mode;
    m.m_nTenkazaiTanka = c.tanka;
    m.m_dTenkazaiHonsuu = c.quantity;
    m.m_dTenkazaiSyouhizeiritu = c.rate;
    m.m_nTenkazaiKingaku = c.kingaku;
    m.m_dTenkazaiRyou = 0.3;  // takes no part in the money
    m.CalTenkazaiKingaku();
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " " << c.tanka << " x " << c.quantity);
    EXPECT_EQ(m.m_nTenkazaiSyoukei, c.syoukei);
    EXPECT_EQ(m.m_nTenkazaiSyouhizei, c.syouhizei);
    EXPECT_EQ(m.m_nTenkazaiKingaku, c.total);
    EXPECT_EQ(m.m_nTenkazaiTanka, c.tankaAfter);
  }
}

TEST(CEditKyuuyuDlgModel, GrandTotalTakesTheAdditiveOnlyWhileItIsTicked) {
  CEditKyuuyuDlgModel m;
  m.m_nNenryouTanka = 100;
  m.m_dKyuuyuRyou = 10.0;
  m.m_nSonotaKeihi = 30;
  m.m_nZeiModeNenryou = 2;
  m.m_nZeiModeTenkazai = 2;
  m.m_nTenkazaiTanka = 500;
  m.m_dTenkazaiHonsuu = 1.0;
  // The additive's 500 is worked out first but not yet ticked, so the total is 100 x 10 + 30 =
  // 1030.
  m.CalTenkazaiKingaku();
  m.CalKyuuyuKingaku();
  EXPECT_EQ(m.m_nGoukeiKingaku, 1030);
  m.m_bTenkazaiUmu = 1;
  m.CalKyuuyuKingaku();
  EXPECT_EQ(m.m_nGoukeiKingaku, 1530);
  m.m_nTenkazaiTanka = 600;
  // No fuel calculation follows: the additive calculation has to renew the grand total by itself,
  // from 1530 to 1630.
  m.CalTenkazaiKingaku();
  EXPECT_EQ(m.m_nGoukeiKingaku, 1630);
}

TEST(CMoneyEditDlgModel, MoneyLineArithmeticTruncatesInEveryMode) {
  // 1980 x 3 = 5940 plus 297 tax is 6237, and 300 costs make 6537. In the third row 10 % of 123 is
  // 12.3, cut to 12. In mode 1 without a quantity, the old unit price of 123 is replaced by 0
  // rather than dividing by zero.
  const Case cases[] = {
      {0, 1980, 3.0, 5.0, 0, 300, 5940, 297, 6237, 6537, 1980},
      {0, 333, 1.5, 5.0, 0, 0, 499, 24, 523, 523, 333},
      {0, 15, 8.2, 10.0, 0, 0, 123, 12, 135, 135, 15},  // the double gives 122
      {1, 0, 2.0, 5.0, 1050, 0, 1000, 50, 1050, 1050, 500},
      {1, 123, 0.0, 5.0, 1050, 0, 1000, 50, 1050, 1050, 0},
      {2, 700, 2.5, 5.0, 0, 0, 1750, 0, 1750, 1750, 700},
  };
  for (const Case& c : cases) {
    CMoneyEditDlgModel m;
    m.m_nZeiMode = c.mode;
    m.m_nTanka = c.tanka;
    m.m_dSuuryou = c.quantity;
    m.m_dSyouhizeiritu = c.rate;
    m.m_nKingaku = c.kingaku;
    m.m_nKeihi = c.keihi;
    m.Recalc();
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " " << c.tanka << " x " << c.quantity);
    EXPECT_EQ(m.m_nSyoukei, c.syoukei);
    EXPECT_EQ(m.m_nSyouhizei, c.syouhizei);
    EXPECT_EQ(m.m_nKingaku, c.total);
    EXPECT_EQ(m.m_nKingakuKeihiKomi, c.totalKeihi);
    EXPECT_EQ(m.m_nTanka, c.tankaAfter);
  }
  // Price and quantity would give 200, so the 7 shows that the calculation did not run.
  CMoneyEditDlgModel other;
  other.m_nZeiMode = 3;
  other.m_nTanka = 100;
  other.m_dSuuryou = 2.0;
  other.m_nSyoukei = 7;
  other.Recalc();
  EXPECT_EQ(other.m_nSyoukei, 7) << "an unknown mode changes nothing";
}

TEST(CMoneyEditDlgModel, TheCategoryPicksTheModeAndTheModeTheFields) {
  testenv::TempHome home;
  CMoneyEditDlgModel m;
  m.OnInitDialog();
  ASSERT_GT(m.m_aSyumokuItems.size(), 3u);
  // Selects a category by its text, as a user would in the list, and returns the resulting mode. A
  // name not in the list selects nothing and returns the mode as it stands.
  auto choose = [&](const std::string& name) {
    for (std::size_t i = 0; i < m.m_aSyumokuItems.size(); ++i)
      if (m.m_aSyumokuItems[i] == name) m.OnSelchangeSyumoku(static_cast<int>(i));
    return m.m_nZeiMode;
  };
  // In mode 1 the total is typed and the unit price is derived from it, so exactly those two
  // fields swap their editability.
  EXPECT_EQ(choose("駐車場"), 1);
  EXPECT_TRUE(m.InputMode().totalEditable);
  EXPECT_FALSE(m.InputMode().tankaEditable);
  EXPECT_EQ(choose("税"), 2);
  EXPECT_FALSE(m.InputMode().taxShown);
  EXPECT_FALSE(m.InputMode().totalEditable);
  EXPECT_EQ(choose("会費"), 1);
  EXPECT_EQ(choose("有料道路"), 1);
  EXPECT_EQ(choose("燃料"), 0);
  EXPECT_TRUE(m.InputMode().taxShown);
  EXPECT_EQ(m.m_strSyumoku, "燃料");
}

TEST(CMoneyEditDlgModel, CategoryListSelectsByPrefixAfterTheFirstItem) {
  const std::vector<std::string> items = {"燃料", "税", "駐車場", "Parts", "parking", "燃料費"};
  // An empty prefix fits any item, so the result is simply where the search starts, index 1.
  EXPECT_EQ(FindPrefixAfterFirst(items, ""), 1) << "an empty category shows the second item";
  // Index 0 matches exactly, yet 燃料費 at index 5 is reached first because the search wraps round to
  // the top only at the end.
  EXPECT_EQ(FindPrefixAfterFirst(items, "燃料"), 5) << "the search starts after the first item";
  EXPECT_EQ(FindPrefixAfterFirst(items, "燃料費"), 5);
  // Case is ignored, so Parts at 3 is found before parking at 4.
  EXPECT_EQ(FindPrefixAfterFirst(items, "PAR"), 3);
  EXPECT_EQ(FindPrefixAfterFirst({"燃料", "税"}, "燃"), 0) << "and goes on from the top";
  // 駐車場 contains this character, but not at its start.
  EXPECT_EQ(FindPrefixAfterFirst(items, "車"), -1);
  EXPECT_EQ(FindPrefixAfterFirst({}, ""), -1);
}

TEST(CMoneyEditDlgModel, AnExistingLineKeepsItsOwnTaxRate) {
  testenv::TempHome home;  // the program default stays at 5 %
  CMoneyLineData line;
  line.m_dZeiritu = 8.0;
  line.m_nZeiMode = 0;
  line.m_nTanka = 1000;
  line.m_dSuuryou = 1.0;
  CMoneyEditDlgModel m;
  // FromLine comes before OnInitDialog, so this also checks that opening does not put the default
  // rate over the line's own. 8 % of 1000 is 80; the default would give 50.
  m.FromLine(line);
  m.OnInitDialog();
  m.Recalc();
  EXPECT_EQ(m.m_dSyouhizeiritu, 8.0);
  EXPECT_EQ(m.m_nSyouhizei, 80);
  CMoneyLineData back;
  m.ToLine(back);
  EXPECT_EQ(back.m_dZeiritu, 8.0);
  EXPECT_EQ(back.m_nGoukeiKingaku, 1080);
}

TEST(CMoneyEditDlgModel, PickedPayeeAndCategoryKeepTheTaxMode) {
  testenv::TempHome home;
  CSetteiShopData shop;
  shop.m_strShopName = "市営駐車場";
  shop.m_nShopNo = 31;
  CMoneyEditDlgModel m;
  // Mode 0 differs from the 1 that choosing 駐車場 in the list sets, so a change of mode would show.
  m.m_nZeiMode = 0;
  m.OnInitDialog();
  m.SelectShop(shop);
  m.SelectSyumoku("駐車場");
  EXPECT_EQ(m.m_strShiharaiSaki, "市営駐車場");
  EXPECT_EQ(m.m_nShopNo, 31);
  EXPECT_EQ(m.m_strSyumoku, "駐車場");
  // Must hold before the cast below, which would turn -1 into a huge index.
  ASSERT_GE(m.m_nSyumokuSel, 0);
  EXPECT_EQ(m.m_aSyumokuItems[static_cast<std::size_t>(m.m_nSyumokuSel)], "駐車場");
  EXPECT_EQ(m.m_nZeiMode, 0) << "a picked category does not change the mode";
}

TEST(CMoneyEditDlgModel, QuantityTakesTwoDecimals) {
  testenv::MessageRecorder messages;
  CMoneyEditDlgModel m;
  m.m_nZeiMode = 2;
  m.m_nTanka = 100;
  // 0.05 has no exact binary form, so the test for two decimals has to allow for the double's
  // error. The last value, 3.0, leaves the subtotal at 300 for the check below.
  for (double ok : {1.25, 0.05, 3.0}) {
    m.m_dSuuryou = ok;
    EXPECT_TRUE(m.OnKillfocusSuuryou()) << ok;
  }
  EXPECT_EQ(m.m_nSyoukei, 300);
  // Three decimals: the field refuses to be left, and the subtotal stays that of 3.0 instead of
  // 125.
  m.m_dSuuryou = 1.255;
  EXPECT_FALSE(m.OnKillfocusSuuryou());
  EXPECT_EQ(m.m_nSyoukei, 300) << "nothing is recalculated";
  EXPECT_EQ(messages.texts, std::vector<std::string>{"数量は小数点以下第２位まで "});
}

}  // namespace

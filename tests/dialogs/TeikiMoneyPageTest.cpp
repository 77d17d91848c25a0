// The money page of the maintenance wizard without its window: its own list columns (mended), new lines
// dated on page 1's date, the parts list in use mode, and its refusal while 50 lines exist (mended).
#include <gtest/gtest.h>

#include <iterator>

#include "TeikiWizardFixture.h"
#include "platform/Seams.h"
#include "settings/CSetteiPartsData.h"

namespace {

const COleDateTime kDay(2024, 12, 10, 0, 0, 0);
const char kFullText[] = "ﾃﾞｰﾀの入力は５０個までです。";

class TeikiMoneyPageTest : public TeikiWizardTest {
 protected:
  void UpToMoney() {
    Open(Entry(1, 0, true, kDay, 0));
    ASSERT_TRUE(Next(Page::event));
    sheet->m_pageSeibi.m_strSeibiKasyo = "ラジエタークーラント";
    ASSERT_TRUE(Next(Page::seibi));
    ASSERT_TRUE(Next(Page::alarm));
    messages.texts.clear();
  }
  CEditTeikiMoneyPPageModel& Money() { return sheet->m_pageMoney; }
};

// Mended: the page showed the driving dialog's tax column, "消費税(外税)" at 80 pixels, and named that
// dialog in its internal error.
TEST_F(TeikiMoneyPageTest, TheListHasThePagesOwnColumnsAndNamesThePageInItsInternalError) {
  UpToMoney();
  struct Column {
    const char* title;
    int width;
  };
  const Column expected[] = {
      {"品名", 120},    {"品番", 90},    {"単価", 60},
      {"数量", 60},     {"小計", 60},    {"消費税", 60},
      {"合計金額", 60}, {"経費", 60},    {"合計金額経費込み", 60},
      {"店名", 80},     {"支払日", 140}, {"種別", 60},
      {"備考", 200},
  };
  const MoneyLineList lines = Money().Lines();
  ASSERT_EQ(lines.GetColumns().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_STREQ(lines.GetColumns()[i].title, expected[i].title) << i;
    EXPECT_EQ(lines.GetColumns()[i].width, expected[i].width) << i;
  }
  Money().m_nMoneyLineCount = 1;
  try {
    lines.CellText(0, 13);
    ADD_FAILURE() << "column 13 was taken";
  } catch (const platform::FatalErrorException& e) {
    EXPECT_STREQ(e.what(), "Bad  code nSubItem :void CEditTeikiMoneyPPage::SetListMoneyData2(void)  ");
  }
}

TEST_F(TeikiMoneyPageTest, ANewLineIsPaidOnPageOnesDateAsItIsNow) {
  UpToMoney();
  ASSERT_TRUE(Back(Page::money));
  ASSERT_TRUE(Back(Page::alarm));
  ASSERT_TRUE(Back(Page::seibi));
  Event().OnDatetimechangeHiduke(COleDateTime(2024, 12, 24, 0, 0, 0));
  const CMoneyLineData line = Money().NewMoneyLine();
  EXPECT_EQ(line.m_dtShiharaibi, COleDateTime(2024, 12, 24, 0, 0, 0));
  EXPECT_EQ(line.m_dSuuryou, 1.0);
  EXPECT_EQ(line.m_nZeiMode, 2);
}

TEST_F(TeikiMoneyPageTest, APartUsedInThePartsListBecomesTheNextLine) {
  UpToMoney();
  Money().m_nMoneyLineCount = 1;
  Money().m_aMoneyLineData[0].m_nGoukeiKingakuKeihiKomi = 1000;
  Money().OnBnClickedButtonPartsList([](const COleDateTime& timeShiyoubi, CSetteiPartsData& used) {
    EXPECT_EQ(timeShiyoubi, kDay);
    used.m_strHinmei = "ワイパー";
    used.m_dSuuryou = 2.0;
    used.m_iGoukeiKingakuKeihiKomi = 2500;
    used.m_strShopName = "店";
    return true;
  });
  EXPECT_EQ(Money().m_nMoneyLineCount, 2);
  EXPECT_EQ(Money().m_aMoneyLineData[1].m_strHinmei, "ワイパー");
  EXPECT_EQ(Money().m_aMoneyLineData[1].m_strTenmei, "店");
  EXPECT_EQ(Money().m_nMoneyGoukei, 3500);
}

// Mended: with 50 lines the parts list still opened and marked a part used, which then got no line.
TEST_F(TeikiMoneyPageTest, WithFiftyLinesThePartsListDoesNotOpen) {
  UpToMoney();
  Money().m_nMoneyLineCount = 50;
  bool opened = false;
  Money().OnBnClickedButtonPartsList([&](const COleDateTime&, CSetteiPartsData&) { return opened = true; });
  EXPECT_FALSE(opened);
  EXPECT_EQ(messages.texts, std::vector<std::string>{kFullText});
  EXPECT_EQ(Money().m_nMoneyLineCount, 50);
}

}  // namespace

// The money page of the maintenance wizard without its window: new lines dated on page 1's date, the
// parts list in use mode, and its refusal while 50 lines exist (mended).
#include <gtest/gtest.h>

#include "TeikiWizardFixture.h"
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

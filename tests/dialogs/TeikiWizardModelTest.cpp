// The maintenance wizard without windows: the page sequence and log words by kind and flag, the work
// time, and page 2's clear rule, spot and oil-type hand-over, pickers and messages.
#include <gtest/gtest.h>

#include "TeikiWizardFixture.h"
#include "dialogs/COkiniiriItemDlgModel.h"
#include "dialogs/COkiniiriOilDlgModel.h"
#include "platform/Seams.h"
#include "settings/CSeibiSyumokuAlarmDlgModel.h"
#include "settings/CSetteiShopData.h"
#include "settings/CSetteiTenkazaiData.h"

namespace {

const COleDateTime kDay(2024, 12, 10, 0, 0, 0);

TEST_F(TeikiWizardTest, PageTwoAndTheLogWordsFollowTheKindAndFlag) {
  struct Case {
    int kind, flg;
    Page page2;
    WORD syubetu, element, teiki;
  };
  // With flag 0 the type is 200, the element is the kind plus 2 and the last word is the kind
  // itself: kind 4 gives 200, 6, 4. With flag 1 the words are 203, 50, 203 for kinds 1 and 5
  // alike. Page 2 is the oil page for kind 0 with flag 0.
  const Case cases[] = {
      {0, 0, Page::oil, 200, 2, 0},   {1, 0, Page::seibi, 200, 3, 1},    {4, 0, Page::seibi, 200, 6, 4},
      {6, 0, Page::seibi, 200, 8, 6}, {1, 1, Page::seibi, 203, 50, 203}, {5, 1, Page::seibi, 203, 50, 203},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " flag " << c.flg);
    Open(Entry(c.kind, c.flg, true, kDay, 1000));
    const std::vector<Page> four{Page::event, c.page2, Page::alarm, Page::money};
    EXPECT_EQ(sheet->ShownPages(), four) << "four pages from the start";
    ASSERT_TRUE(sheet->OnWizardNext(Page::event));
    EXPECT_EQ(sheet->ShownPages(), four);
    EXPECT_EQ(Event().m_wLogSyubetu, c.syubetu);
    EXPECT_EQ(Event().m_wLogElementType, c.element);
    EXPECT_EQ(Event().m_wTeikiSyubetu, c.teiki);
    EXPECT_EQ(Event().m_wLogVersion, 100);
  }
}

TEST_F(TeikiWizardTest, AnotherKindOnPageOneReplacesPageTwoAndRecreatesThreeAndFour) {
  Open(Entry(0, 0, true, kDay, 1000));
  ASSERT_TRUE(Next(Page::event));
  sheet->m_pageOil.m_strOilType = "エンジンオイル";
  // Showing the alarm page here creates it, which gives the later change of kind something to
  // undo.
  ASSERT_TRUE(Next(Page::oil));
  EXPECT_TRUE(sheet->IsCreated(Page::alarm));
  ASSERT_TRUE(Back(Page::alarm));
  ASSERT_TRUE(Back(Page::oil));
  Event().m_nTeikiType = 1;
  EXPECT_EQ(sheet->Page2OfKind(), Page::seibi) << "page 2 follows the kind before Next";
  // OnWizardNext is called on the sheet and not through the Next helper, which would go on to
  // activate page 2.
  ASSERT_TRUE(sheet->OnWizardNext(Page::event));
  EXPECT_EQ(sheet->ShownPages(), (std::vector<Page>{Page::event, Page::seibi, Page::alarm, Page::money}));
  EXPECT_FALSE(sheet->IsCreated(Page::alarm)) << "the alarm page is initialised again when next shown";
  EXPECT_EQ(Event().m_bAlarmPPageLinked, 0);
  EXPECT_EQ(sheet->NextOf(Page::event), Page::seibi);
  EXPECT_EQ(sheet->PrevOf(Page::seibi), Page::event);
  EXPECT_EQ(sheet->NextOf(Page::money), Page::money);
}

TEST_F(TeikiWizardTest, BadKindsAndFlagsAreProgrammingErrors) {
  Open(Entry(1, 0, true, kDay, 0));
  Event().m_nTeikiType = 7;
  EXPECT_THROW(Event().ModifyType(), platform::FatalErrorException);
  EXPECT_THROW(Event().AddPageNext(), platform::FatalErrorException);
  // The kind is valid again, so the next throw can come from the flag alone.
  Event().m_nTeikiType = 1;
  Event().m_nTeikiSeibiFlg = 2;
  EXPECT_THROW(Event().ModifyType(), platform::FatalErrorException);
  Event().m_nTeikiSeibiFlgPrev = -1;
  EXPECT_THROW(Event().RemovePagePrev(), platform::FatalErrorException);
}

TEST_F(TeikiWizardTest, TheWorkTimeSplitsToTheMinuteAndJoinsIntoDays) {
  struct Case {
    double span;
    int days, hours, minutes;
  };
  // Spans are in days: 0.75 is 18 hours, and 1 + 2.5 / 24 is one day, two hours and thirty
  // minutes. The third is about 59.99 seconds and must come out as one minute, so the split rounds
  // to the minute and does not cut.
  const Case cases[] = {
      {0.75, 0, 18, 0}, {1.0 + 2.5 / 24, 1, 2, 30}, {1.0 / 1440 - 1e-7, 0, 0, 1}, {0.0, 0, 0, 0}};
  for (const Case& c : cases) {
    EditTeikiPages pages = Entry(1, 0, false, kDay, 0);
    pages.m_aEventPage.m_spanSyoyouJikan = COleDateTimeSpan(c.span);
    Open(pages);
    EXPECT_EQ(Event().m_nSyoyouNissuu, c.days) << c.span;
    EXPECT_EQ(Event().m_nSyoyouJikan, c.hours) << c.span;
    EXPECT_EQ(Event().m_nSyoyouFun, c.minutes) << c.span;
  }
  // Still the wizard of the last case, with a span of zero, so the value below comes from the
  // three fields: 1 day + 2.5 / 24 = 1.1041666667.
  Event().m_nSyoyouNissuu = 1;
  Event().m_nSyoyouJikan = 2;
  Event().m_nSyoyouFun = 30;
  Event().m_timeHiduke = COleDateTime(2024, 12, 10, 15, 45, 0);
  ASSERT_TRUE(Event().OnWizardNext());
  EXPECT_NEAR(Event().m_spanSyoyouJikan.GetTotalDays(), 1.1041666667, 1e-9);
  EXPECT_EQ(Event().m_timeHiduke, kDay) << "the date is kept at midnight";
}

TEST_F(TeikiWizardTest, AnUnknownDistanceUnitIsToldAndTheWizardGoesOn) {
  EditTeikiPages pages = Entry(1, 0, true, kDay, 0);
  // A unit the page does not know is no programming error here, unlike a bad kind: it gives a
  // message and the text "Err".
  pages.m_aEventPage.m_KyoriTanni = 3;
  Open(pages);
  EXPECT_EQ(Event().m_strKyoriTanni, "Err");
  EXPECT_EQ(messages.texts, std::vector<std::string>{"m_KyoriTanni値異常 CEditTeikiPPage::InitDialog() "});
  EXPECT_TRUE(Next(Page::event));
}

/// An existing water entry with every page-2 field filled.
EditTeikiPages FilledWaterEntry() {
  // Kind 1 with flag 0 makes Entry store category 1, which the clear rule holds against the kind
  // chosen on page 1. The fields below get values other than their cleared ones, so a field left
  // uncleared shows.
  EditTeikiPages pages = TeikiWizardTest::Entry(1, 0, false, kDay, 5000);
  EditSeibiPage& s = pages.m_aSeibiPage;
  s.m_strSeibiKasyo = "冷却水";
  s.m_strBrand = "brand";
  s.m_strHinmei = "item";
  s.m_strSuuryouTanni = "Ｌ";
  s.m_fSuuryou = 2.5f;
  s.m_nSagyouSyubetu = 3;
  s.m_wOkiniiriItemId2 = 7;
  s.m_strShopName = "shop";
  s.m_aShop.m_nShopNo = 4;
  s.m_strBikou = "memo";
  s.m_strURL = "http://item";
  return pages;
}

TEST_F(TeikiWizardTest, PageTwoIsKeptForItsKindAndClearedForAnotherButMemoAndAddress) {
  Open(FilledWaterEntry());
  ASSERT_TRUE(Next(Page::event));
  EXPECT_EQ(sheet->m_pageSeibi.m_strSeibiKasyo, "冷却水") << "same kind: kept";

  Open(FilledWaterEntry());
  // Kind 5 no longer matches the stored category 1, so Next clears page 2 except for memo and
  // address.
  Event().m_nTeikiType = 5;
  ASSERT_TRUE(Next(Page::event));
  const CEditSeibiPPageModel& s = sheet->m_pageSeibi;
  EXPECT_EQ(s.m_strSeibiKasyo, "");
  EXPECT_EQ(s.m_strBrand + s.m_strHinmei + s.m_strSuuryouTanni + s.m_strShopName, "");
  EXPECT_EQ(s.m_fSuuryou, 0.0f);
  EXPECT_EQ(s.m_nSagyouSyubetu, 0);
  EXPECT_EQ(s.m_wOkiniiriItemId2, 0);
  EXPECT_EQ(s.m_aShop.m_nShopNo, 0);
  EXPECT_EQ(s.m_timeOkiniiriItem, COleDateTime::EmptyDate());
  EXPECT_EQ(s.m_strBikou, "memo");
  EXPECT_EQ(s.m_strURL, "http://item");
  EXPECT_EQ(s.m_nSeibiKasyoSyubetu, 1);
}

TEST_F(TeikiWizardTest, ACarWashKeepsASpotPickedFromTheListAsWellAsAStoredOne) {
  // A picked car-wash spot carries 7, while an existing entry with flag 1 carries 20 (see Entry in
  // the fixture). Page 2 has to take both as the same kind, or going back and forward would clear
  // the spot.
  for (int category : {7, 20}) {
    EditTeikiPages pages = Entry(1, 1, true, kDay, 0);
    Open(pages);
    ASSERT_TRUE(Next(Page::event));
    sheet->m_pageSeibi.OnBnClickedButtonSeibiKasyo([&](CSeibiSyumokuAlarmDlgModel& dlg) {
      EXPECT_EQ(dlg.m_strTeikiSyumoku, "洗車");
      EXPECT_EQ(dlg.m_iTeikiSyubetu, 7);
      dlg.OnInitDialog();
      dlg.OnBnClickedButtonShinki([](CSeibiSyukokuShinkiDlgModel& editor) {
        editor.m_strSeibiKasyoName = "手洗い";
        return true;
      });
      return dlg.OnOK();
    });
    EXPECT_EQ(sheet->m_pageSeibi.m_nSeibiKasyoSyubetu, 7);
    sheet->m_pageSeibi.m_nSeibiKasyoSyubetu = category;
    ASSERT_TRUE(Back(Page::seibi));
    ASSERT_TRUE(Next(Page::event));
    EXPECT_EQ(sheet->m_pageSeibi.m_strSeibiKasyo, "手洗い") << "category " << category;
  }
}

TEST_F(TeikiWizardTest, PageTwoNeedsASpotOrAnOilType) {
  Open(Entry(2, 0, true, kDay, 0));
  ASSERT_TRUE(Next(Page::event));
  EXPECT_FALSE(Next(Page::seibi));
  EXPECT_TRUE(sheet->m_pageSeibi.m_bFocusSeibiKasyoButton);
  Open(Entry(0, 0, true, kDay, 0));
  ASSERT_TRUE(Next(Page::event));
  EXPECT_FALSE(Next(Page::oil));
  bool opened = false;
  // The oil list must not be called without an oil type. The button gives the same message as
  // Next, hence three messages in the end: one from the spot page and two from the oil page.
  sheet->m_pageOil.OnBnClickedButtonOil([&](COkiniiriOilDlgModel&) { return opened = true; });
  EXPECT_FALSE(opened);
  EXPECT_TRUE(sheet->m_pageOil.m_bFocusOilType);
  EXPECT_EQ(messages.texts,
            (std::vector<std::string>{"「整備箇所」に記入がありません。入力してください。",
                                      "「オイル種」が選択されていません。選択してください。",
                                      "「オイル種」が選択されていません。選択してください。"}));
}

TEST_F(TeikiWizardTest, ASpotPickedOnPageTwoReachesTheAlarmPageAtOnceOnlyWhileItIsLinked) {
  Open(Entry(1, 0, true, kDay, 0));
  ASSERT_TRUE(Next(Page::event));
  auto pick = [&](const char* name) {
    sheet->m_pageSeibi.OnBnClickedButtonSeibiKasyo([&](CSeibiSyumokuAlarmDlgModel& dlg) {
      dlg.OnInitDialog();
      // The row is found by its name, so the test does not depend on the order of the list.
      for (std::size_t r = 0; r < dlg.RowCount(); ++r)
        if (dlg.CellText(r, 0) == name) dlg.SetSelection({r});
      return dlg.OnOK();
    });
  };
  pick("ウインドウｫッシャー液");
  EXPECT_EQ(sheet->m_pageSeibi.m_strSuuryouTanni, "Ｌ");
  EXPECT_EQ(Event().m_bAlarmSetteiLoaded, 0) << "not linked before the alarm page was shown";
  ASSERT_TRUE(Next(Page::seibi));
  EXPECT_EQ(Alarm().m_strLoadedSeibiKasyo, "ウインドウｫッシャー液");
  EXPECT_EQ(Event().m_bAlarmPPageLinked, 1);
  ASSERT_TRUE(Back(Page::alarm));
  // Going back leaves the link in place, so the alarm page loads this spot while page 2 is still
  // shown, without another Next.
  pick("ラジエタークーラント");
  EXPECT_EQ(Alarm().m_strLoadedSeibiKasyo, "ラジエタークーラント") << "linked: loaded at once";
}

std::vector<std::string> Titles(const CEditTeikiPPageModel& page) {
  std::vector<std::string> titles;
  for (const EventTitleItem& item : page.m_aEventTitleItems) titles.push_back(item.title);
  return titles;
}

TEST_F(TeikiWizardTest, PageOneTakesTheDaysLastEventTheRecentEventAndThePresets) {
  const COleDateTime earlier(2024, 11, 30, 0, 0, 0);
  // Two events share the entry's day, and the earlier date stands between them, so both the order
  // in the file and the date matter: 夕方 presets title and reading, 前回 becomes the recent event.
  Events({{kDay, 5100, "朝"}, {earlier, 4900, "前回"}, {kDay, 5200, "夕方"}});
  Open(Entry(1, 0, true, kDay, 0));
  EXPECT_EQ(Event().m_strEventTitle, "夕方") << "the later of the day's events in the file";
  EXPECT_EQ(Event().m_nOdometer, 5200);
  EXPECT_EQ(Titles(Event()),
            (std::vector<std::string>{"朝", "夕方", "マイメンテナンス", "日常点検", "定期交換作業",
                                      "緊急修理", "24ヶ月点検", "12ヶ月点検", "6ヶ月点検", "車検整備"}));
  EXPECT_TRUE(Event().m_aSaikinEvent.shown);
  EXPECT_EQ(Event().m_aSaikinEvent.m_strSaikinEventTitle, "前回");

  EditTeikiPages older = Entry(1, 0, false, earlier, 4900);
  older.m_aEventPage.m_strEventTitle = "自分";
  Open(older);
  EXPECT_EQ(Titles(Event())[0], "自分");
  EXPECT_EQ(Titles(Event())[1], "前回");
  EXPECT_EQ(Event().m_strEventTitle, "自分") << "an existing entry keeps its title";
  EXPECT_FALSE(Event().m_aSaikinEvent.shown);
}

TEST_F(TeikiWizardTest, PageOneStaysOnAConflictWithTheEvents) {
  Events({{COleDateTime(2024, 12, 1, 0, 0, 0), 8000, "後"}});
  Open(Entry(1, 0, true, kDay, 0));
  // December 10 with 7000 conflicts with 8000 on December 1; 8100 fits and lets the page go.
  Event().m_nOdometer = 7000;  // later than the event but a smaller reading
  EXPECT_FALSE(Next(Page::event));
  ASSERT_TRUE(Event().m_aConflict.has_value());
  EXPECT_EQ(Event().m_aConflict->m_strEventTitle, "後");
  Event().m_nOdometer = 8100;
  EXPECT_TRUE(Next(Page::event));
}

TEST(ShiyouOilText, BrandNameGradeThenTheViscosityWithoutNashi) {
  struct Case {
    const char *low, *high, *tail;
  };
  // Two blanks part the first three fields and four stand before the viscosity, also when nothing
  // follows. なし counts as not given: both values make １０Ｗ－４０, a missing low one leaves ４０, and
  // both missing leave nothing.
  const Case cases[] = {
      {"１０", "４０", "１０Ｗ－４０"}, {"なし", "４０", "４０"}, {"なし", "なし", ""}, {"", "", ""}};
  for (const Case& c : cases)
    EXPECT_EQ(ShiyouOilText("B", "N", "SM", c.low, c.high), std::string("B  N  SM    ") + c.tail) << c.low;
}

TEST_F(TeikiWizardTest, TheOilPageTakesTheFavouriteOilTheAdditiveWithItsUseAndTheShop) {
  Open(Entry(0, 0, true, kDay, 0));
  ASSERT_TRUE(Next(Page::event));
  CEditTeikiOilPPageModel& oil = sheet->m_pageOil;
  EXPECT_EQ(oil.m_strSuuryouTanni, "Ｌ");
  // Index 1 is ＡＴＦ, and the choice is passed on to the alarm page's spot name at once, before page
  // 2 is left.
  oil.OnCbnSelchangeComboOilType(1);
  EXPECT_EQ(oil.m_strOilType, "ＡＴＦ");
  EXPECT_EQ(oil.m_wOilType, 1);
  EXPECT_EQ(Alarm().m_strSeibiKasyo, "ＡＴＦ");

  oil.OnBnClickedButtonOil([](COkiniiriOilDlgModel& dlg) {
    EXPECT_EQ(dlg.m_strOilType, "ＡＴＦ");
    // The dialog hands over its choice through this pointer, so the callback makes the object
    // before it fills it. The low viscosity is left unset and the high one is なし, so the text ends
    // in the four blanks.
    dlg.m_pSetteiOilData = std::make_unique<CSetteiOilData>();
    dlg.m_pSetteiOilData->m_strBrand = "B";
    dlg.m_pSetteiOilData->m_strOilName = "N";
    dlg.m_pSetteiOilData->m_strGrade = "ＤＸ－Ⅲ";
    dlg.m_pSetteiOilData->m_strNendoHigh = "なし";
    dlg.m_pSetteiOilData->m_wOilType = 1;
    dlg.m_pSetteiOilData->m_wRandomNo2 = 77;
    return true;
  });
  EXPECT_EQ(oil.m_strShiyouOil, "B  N  ＤＸ－Ⅲ    ");
  EXPECT_EQ(oil.m_wOkiniiriOilId2, 77);

  oil.OnBnClickedCheckTenkazai(true);
  EXPECT_TRUE(oil.IsTenkazaiEnabled());
  oil.OnBnClickedButtonTenkazai([](const std::string& youto, CSetteiTenkazaiData& chosen) {
    EXPECT_EQ(youto, "ＡＴＦ") << "the additive list opens on the oil type";
    chosen.m_strBrand = "AB";
    chosen.m_strTenkazaiName = "AN";
    // Differs from the use the list was opened with, to show that the page takes the one chosen.
    chosen.m_strYouto = "燃料";
    chosen.m_nTenkazaiNo = 5;
    return true;
  });
  EXPECT_EQ(oil.m_strTenkazaiName, "AB　AN");
  EXPECT_EQ(oil.m_strTenkazaiYouto, "燃料") << "the use the list ended with";
  EXPECT_EQ(oil.m_nTenkazaiNo, 5);
  oil.m_fTenkazaiRyou = 0.5f;
  // Unticking also clears what was chosen: name and amount are emptied and the number goes from 5
  // to -1, no additive.
  oil.OnBnClickedCheckTenkazai(false);
  EXPECT_FALSE(oil.IsTenkazaiEnabled());
  EXPECT_EQ(oil.m_strTenkazaiName, "");
  EXPECT_EQ(oil.m_fTenkazaiRyou, 0.0f);
  EXPECT_EQ(oil.m_nTenkazaiNo, -1);

  oil.OnBnClickedButtonShop([](const std::string& category, CSetteiShopData& shop) {
    EXPECT_EQ(category, "ＡＬＬ");
    shop.m_strShopName = "S";
    shop.m_strJuusyo = "addr";
    return true;
  });
  EXPECT_EQ(oil.m_strShopName, "S");
  EXPECT_EQ(oil.m_aShop.m_strShopJyuusyo, "addr");
}

}  // namespace

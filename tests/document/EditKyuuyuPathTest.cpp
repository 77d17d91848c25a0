// The refuelling path: what the editor is given, what a confirmed editor leaves in the entry (the
// money lines above all), Cancel, and an edit that moves an entry to another date.
#include <gtest/gtest.h>

#include "DocFixture.h"
#include "records/CKyuuyu.h"
#include "records/CLogData.h"
#include "records/CSoukou.h"
#include "settings/CSetteiCarData.h"
#include "settings/CSetteiDefFile.h"
#include "settings/CSetteiEventFile.h"

namespace {

class EditKyuuyuTest : public DocTest {
 protected:
  void SetUp() override {
    CSetteiDefFile defaults;
    defaults.m_pSetteiDefData->m_dSyouhizeiritu = 8.0;
    // Stored before the document is created, so the rate of 8 is on disk whenever the document
    // comes to read it.
    defaults.SaveSetteiFile();
    doc = NewDoc();
    CSetteiCarData& car = *doc->m_pSetteiCarData;
    // These values differ from what an empty record would be expected to hold, so the new entry
    // test can tell that the editor received the car's own settings.
    car.m_wKyoriTanni = 1;
    car.m_strGendoukiSyurui = "ガソリン";
    car.m_bHaiokuSiyou = 1;
    car.m_bNenpikeiTuki = 1;
    car.m_strNenpikeiTanni = "L/100Km";
    auto drive = std::make_unique<CSoukou>();
    drive->m_strEventTitle = "通勤";
    // One day after the date that Refuel enters, so a confirmed refuelling must be sorted in front
    // of this entry. It is put straight into the list, without going through an editor.
    drive->m_dtEventDate = COleDateTime(2005, 3, 2, 0, 0, 0);
    drive->m_nOdometer = 11900;
    doc->m_LogList.push_back(std::move(drive));
  }

  // A refuelling of 30.5 litres at 120 yen with expenses, confirmed with OK.
  static bool Refuel(EditKyuuyuValues& v) {
    v.m_timeHiduke = COleDateTime(2005, 3, 1, 0, 0, 0);
    v.m_nOdometer = 12000;
    v.m_strEventTitle = "給油";
    v.m_strNenryouSyurui = "レギュラー";
    v.m_dKyuuyuRyou = 30.5;
    v.m_nNenryouTanka = 120;
    // The figures agree with each other: 30.5 x 120 = 3660, plus 183 tax = 3843, plus 100 expenses
    // = 3943. The tax is 5 percent although the default rate is 8, so a document that worked the
    // tax out again would fail the checks on the money line.
    v.m_nSyoukei = 3660;
    v.m_nSyouhizei = 183;
    v.m_nNenryouKingaku = 3843;
    v.m_nSonotaKeihi = 100;
    v.m_nNenryouKingakuKeihiKomi = 3943;
    v.m_nGoukeiKingaku = 3943;
    v.m_strShopName = "ABC石油";
    v.m_strShopKeiretu = "エネオス";
    v.m_aShop.m_strShopTel = "03-1234";
    v.m_bMantan = 1;
    v.m_dNenpikei = 8.0;
    v.m_bNenpikeiNyuuryoku = 1;
    return true;
  }

  // Fails loudly: at() throws for a position outside the list and the cast to a reference throws
  // when the entry is not a refuelling, and the test framework reports either as a failure.
  CKyuuyu& Entry(std::size_t pos) { return dynamic_cast<CKyuuyu&>(*doc->m_LogList.at(pos)); }

  std::unique_ptr<CTavimorDoc> doc;
};

}  // namespace

TEST_F(EditKyuuyuTest, NewEntryEditorGetsTodayTheCarAndTheDefaultTaxRate) {
  std::size_t eventsWhenTheEditorRan = 0;
  host.kyuuyuEditor = [&](EditKyuuyuValues&) {
    // Read inside the handler because the list has to be ready when the editor opens; a rebuild
    // after it closed would go unnoticed if the file were read later.
    CSetteiEventFile events;
    events.LoadSetteiFile();
    eventsWhenTheEditorRan = events.m_SetteiEventDataList.size();
    return false;
  };
  doc->OnLogNewKyuuyu();
  EXPECT_EQ(eventsWhenTheEditorRan, 1u);  // "MyEvent.dat" was rebuilt from the entries first
  const EditKyuuyuValues& in = host.kyuuyuIn;
  EXPECT_EQ(in.m_bShinki, 1);
  // The clock stands at 17:45:12, so this also shows that the time of day is dropped.
  EXPECT_EQ(in.m_timeHiduke, COleDateTime(2005, 3, 4, 0, 0, 0));
  EXPECT_EQ(in.m_KyoriTanni, 1);
  EXPECT_EQ(in.m_strGendoukiSyurui, "ガソリン");
  EXPECT_EQ(in.m_nHaiokuSitei, 1);
  EXPECT_EQ(in.m_strNenpikeiTanni, "L/100Km");
  EXPECT_EQ(in.m_bNenpikeiAri, 1);
  EXPECT_DOUBLE_EQ(in.m_dSyouhizeiritu, 8.0);
  EXPECT_DOUBLE_EQ(in.m_dTenkazaiSyouhizeiritu, 8.0);
  EXPECT_EQ(in.m_nZeiModeNenryou, 2);
}

TEST_F(EditKyuuyuTest, ConfirmedNewEntryHasOneFuelMoneyLineAndGoesInByDate) {
  host.kyuuyuEditor = Refuel;
  doc->OnLogNewKyuuyu();

  ASSERT_EQ(doc->m_LogList.size(), 2u);
  CKyuuyu& e = Entry(0);  // dated before the driving entry
  // Together with the size above this fixes the order: 1 March stands before the driving entry of
  // 2 March.
  EXPECT_EQ(e.m_dtEventDate, COleDateTime(2005, 3, 1, 0, 0, 0));
  EXPECT_EQ(e.m_nOdometer, 12000);
  EXPECT_EQ(e.m_wLogSyubetu, 202);
  EXPECT_EQ(e.m_wLogElementType, 1);
  EXPECT_EQ(e.m_wKyoriTanni, 1);
  EXPECT_EQ(e.m_nMantan, 1);
  EXPECT_EQ(e.m_strShopName, "ABC石油");
  EXPECT_EQ(e.m_strShopTel, "03-1234");
  EXPECT_EQ(e.m_strShopBrand, "エネオス");
  // The one group name from the editor fills both the shop's brand and the fuel's brand.
  EXPECT_EQ(e.m_strNenryouBrand, "エネオス");
  // With no additive the combined amount is the fuel with its expenses, 3843 + 100.
  EXPECT_EQ(e.m_nNenryouAndTenkazaiKingaku, 3943);
  EXPECT_EQ(e.m_nGoukeiKingaku, 3943);
  // Refuel leaves the rate alone, so this is the default that the editor was given, stored with
  // the entry; a later change of the default then need not touch it.
  EXPECT_DOUBLE_EQ(e.m_dNenryouZeiritu, 8.0);
  EXPECT_DOUBLE_EQ(e.m_dNenpikeiNenpiKanzan, 12.5);  // 8 L/100Km
  EXPECT_EQ(e.m_wRansu2, 185);                       // seeded with minute 45
  ASSERT_EQ(e.m_nMoneyLineCount, 1);
  const CMoneyLineData& fuel = e.m_aMoneyLineData[0];
  EXPECT_DOUBLE_EQ(fuel.m_dSuuryou, 30.5);
  EXPECT_EQ(fuel.m_nTanka, 120);
  EXPECT_EQ(fuel.m_nSyoukei, 3660);
  EXPECT_EQ(fuel.m_nSyouhizei, 183);
  EXPECT_EQ(fuel.m_nGoukeiKingaku, 3843);
  EXPECT_EQ(fuel.m_nKeihi, 100);
  EXPECT_EQ(fuel.m_nGoukeiKingakuKeihiKomi, 3943);
  EXPECT_EQ(fuel.m_strSyumoku, "燃料");
  EXPECT_EQ(fuel.m_strHinmei, "レギュラー");
  EXPECT_EQ(fuel.m_strTenmei, "ABC石油");
  EXPECT_EQ(fuel.m_dtShiharaibi, COleDateTime(2005, 3, 1, 0, 0, 0));
  // The slot behind the last counted line must be reset, not merely left out of the count: mode 2,
  // no amount, no text and an empty date.
  const CMoneyLineData& cleared = e.m_aMoneyLineData[1];
  EXPECT_EQ(cleared.m_nZeiMode, 2);
  EXPECT_EQ(cleared.m_nGoukeiKingaku, 0);
  EXPECT_EQ(cleared.m_strSyumoku, "");
  EXPECT_EQ(cleared.m_dtShiharaibi, COleDateTime::EmptyDate());

  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(doc->m_bSyuukeiDataDirty, 1);
  // The numbering stored the new entry's row on the current tab (the first of two) and let it go.
  EXPECT_EQ(doc->m_pLogSelectAfterRecalc, nullptr);
  EXPECT_EQ(doc->m_nTopItemLogList[0], 1);
  EXPECT_TRUE(host.Called("scroll-invalid"));
  // The refresh has to come last, after the entry is in the list and the scroll state was dropped,
  // or the windows would draw the old list.
  EXPECT_EQ(host.calls.back(), "update");
}

TEST_F(EditKyuuyuTest, AdditiveMakesASecondLineOfItsLitresAndItsTotal) {
  host.kyuuyuEditor = [](EditKyuuyuValues& v) {
    // Fills in the fuel part first; its return value is not needed, as this handler confirms by
    // itself.
    Refuel(v);
    v.m_bTenkazaiUmu = 1;
    v.m_strTenkazaiName = "添加剤X";
    v.m_dTenkazaiHonsuu = 2.0;
    v.m_dTenkazaiRyou = 0.3;
    v.m_nTenkazaiTanka = 900;
    v.m_nTenkazaiSyoukei = 1800;
    v.m_nTenkazaiSyouhizei = 90;
    v.m_nTenkazaiKingaku = 1890;
    v.m_nZeiModeTenkazai = 0;
    return true;
  };
  doc->OnLogNewKyuuyu();
  CKyuuyu& e = Entry(0);
  ASSERT_EQ(e.m_nMoneyLineCount, 2);
  const CMoneyLineData& additive = e.m_aMoneyLineData[1];
  EXPECT_DOUBLE_EQ(additive.m_dSuuryou, 0.3);  // litres, not bottles
  // The line's subtotal is the additive's total, 1890, and not the 1800 entered as subtotal: 2
  // bottles x 900 = 1800, plus 90 tax. The tax below is therefore already contained in it.
  EXPECT_EQ(additive.m_nSyoukei, 1890);
  EXPECT_EQ(additive.m_nGoukeiKingaku, 1890);
  EXPECT_EQ(additive.m_nGoukeiKingakuKeihiKomi, 1890);
  EXPECT_EQ(additive.m_nTanka, 900);
  EXPECT_EQ(additive.m_nSyouhizei, 90);
  EXPECT_EQ(additive.m_nKeihi, 0);
  // The additive keeps its own tax mode, 0 here, while the fuel's starts at 2.
  EXPECT_EQ(additive.m_nZeiMode, 0);
  EXPECT_EQ(additive.m_strSyumoku, "燃料");
  EXPECT_EQ(additive.m_strHinmei, "添加剤X");
  // The shop's name goes only to the fuel line, though both lines carry the same payment date.
  EXPECT_EQ(additive.m_strTenmei, "");
  EXPECT_EQ(additive.m_dtShiharaibi, COleDateTime(2005, 3, 1, 0, 0, 0));
  EXPECT_EQ(e.m_nTenkazaiKeihi, 0);
  // The additive has no expenses of its own, so its total with expenses stays at 1890; the 100
  // entered by Refuel belong to the fuel.
  EXPECT_EQ(e.m_nTenkazaiGoukeiKingakuKeihiKomi, 1890);
}

TEST_F(EditKyuuyuTest, CancelChangesNothingButTheViews) {
  doc->SetModifiedFlag(FALSE);
  // Fills in a whole refuelling before cancelling, so values taken over without regard to the
  // answer would show up below.
  host.kyuuyuEditor = [](EditKyuuyuValues& v) {
    Refuel(v);
    return false;
  };
  doc->OnLogNewKyuuyu();
  EXPECT_EQ(doc->m_LogList.size(), 1u);
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(doc->m_bSyuukeiDataDirty, 0);
  EXPECT_EQ(doc->m_pLogData->m_dtEventDate, COleDateTime(2005, 3, 4, 0, 0, 0));  // the prepared record
  EXPECT_EQ(host.calls.back(), "update");
}

TEST_F(EditKyuuyuTest, EditedEntryKeepsItsTagsAndMovesAfterTheEntriesOfItsNewDate) {
  auto old = std::make_unique<CKyuuyu>();
  old->m_wLogElementType = 1;
  old->m_wLogSyubetu = 202;
  old->m_dtEventDate = COleDateTime(2005, 1, 1, 0, 0, 0);
  old->m_wRansu1 = 11;
  old->m_wRansu2 = 22;
  old->m_dNenryouZeiritu = 10.0;
  old->m_strNenpikeiTanni = "Km/L";
  old->m_strEventTitle = "A";
  old->m_dtShopTourokuNichiji = COleDateTime(2004, 5, 6, 7, 8, 9);
  // Kept to prove that the entry itself moves. Moving the unique_ptr hands over ownership without
  // moving the object, so the pointer stays valid while the list holds it.
  CKyuuyu* pOld = old.get();
  doc->m_LogList.insert(doc->m_LogList.begin(), std::move(old));  // A, then the driving entry of 3-2
  doc->m_LogList[1]->m_strEventTitle = "B";
  host.kyuuyuEditor = [](EditKyuuyuValues& v) {
    // Only the date changes, to the day of B. Among equal dates the edited entry goes last, which
    // turns A, B into B, A.
    v.m_timeHiduke = COleDateTime(2005, 3, 2, 0, 0, 0);
    return true;
  };
  doc->EditLog2(FALSE, 0);

  EXPECT_EQ(host.kyuuyuIn.m_bShinki, 0);
  EXPECT_DOUBLE_EQ(host.kyuuyuIn.m_dSyouhizeiritu, 10.0);  // the entry's own rate, not the default
  // The entry's own unit as well, although the car of the fixture uses L/100Km.
  EXPECT_EQ(host.kyuuyuIn.m_strNenpikeiTanni, "Km/L");
  ASSERT_EQ(doc->m_LogList.size(), 2u);
  EXPECT_EQ(doc->m_LogList[0]->m_strEventTitle, "B");
  EXPECT_EQ(doc->m_LogList[1].get(), pOld);  // the same entry, now last of its date
  // An edit must not draw these two numbers again; 11 and 22 were chosen here and would be lost.
  EXPECT_EQ(pOld->m_wRansu1, 11);
  EXPECT_EQ(pOld->m_wRansu2, 22);
  EXPECT_EQ(pOld->m_dtShopTourokuNichiji, COleDateTime(2004, 5, 6, 7, 8, 9));  // the shop's stamp is kept
  EXPECT_TRUE(doc->IsModified());
}

TEST_F(EditKyuuyuTest, SecondNewEntryStartsFromAResetRecord) {
  host.kyuuyuEditor = Refuel;
  doc->OnLogNewKyuuyu();
  // Without a handler the second editor is cancelled, but the host has already copied what it was
  // given, which is all this test needs. Leftovers of the first entry would show as ABC石油, 30.5
  // and 12000.
  host.kyuuyuEditor = nullptr;
  doc->OnLogNewKyuuyu();
  EXPECT_EQ(host.kyuuyuIn.m_strShopName, "");
  EXPECT_EQ(host.kyuuyuIn.m_dKyuuyuRyou, 0.0);
  EXPECT_EQ(host.kyuuyuIn.m_nOdometer, 0);
}

TEST_F(EditKyuuyuTest, MeterReadingIsConvertedByTheCarsMeterUnit) {
  struct Case {
    const char* unit;
    double reading;
    BOOL entered;
    double kmL;
  };
  // The result is kilometres per litre: 100 / 8 = 12.5 for L/100Km, 10 x 1.6093 = 16.093 for
  // Mile/L, and 160.93 / 10 = 16.093 for L/100Mile. A reading not entered, a reading of zero and
  // an unknown unit give 0; units are compared by case, so "km/l" counts as unknown.
  const Case cases[] = {{"Km/L", 12.0, TRUE, 12.0},     {"L/100Km", 8.0, TRUE, 12.5},
                        {"Mile/L", 10.0, TRUE, 16.093}, {"L/100Mile", 10.0, TRUE, 16.093},
                        {"Km/L", 12.0, FALSE, 0.0},     {"Km/L", 0.0, TRUE, 0.0},
                        {"km/l", 12.0, TRUE, 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    doc->m_pSetteiCarData->m_strNenpikeiTanni = c.unit;
    EXPECT_NEAR(doc->ConvertNenpiUnit(c.reading, c.entered), c.kmL, 1e-9);
  }
}

TEST_F(EditKyuuyuTest, ExistingEntryCancelledStaysAsItWas) {
  auto old = std::make_unique<CKyuuyu>();
  old->m_wLogElementType = 1;
  old->m_dKyuuyuRyou = 20.0;
  doc->m_LogList.insert(doc->m_LogList.begin(), std::move(old));
  doc->SetModifiedFlag(FALSE);
  host.kyuuyuEditor = [](EditKyuuyuValues& v) {
    // The handler changes both an amount and the date, so a wrong copy and a wrong move would each
    // be seen.
    v.m_dKyuuyuRyou = 99.0;
    v.m_timeHiduke = COleDateTime(2006, 1, 1, 0, 0, 0);
    return false;
  };
  doc->EditLog2(FALSE, 0);
  // The host's copy dates from before the handler ran, so it shows the stored 20 litres and not
  // the 99.
  EXPECT_DOUBLE_EQ(host.kyuuyuIn.m_dKyuuyuRyou, 20.0);
  EXPECT_DOUBLE_EQ(Entry(0).m_dKyuuyuRyou, 20.0);
  // The driving entry is still second, so the cancelled date of 2006 did not reorder the list.
  EXPECT_EQ(doc->m_LogList[1]->m_strEventTitle, "通勤");
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(host.calls.back(), "update");
}

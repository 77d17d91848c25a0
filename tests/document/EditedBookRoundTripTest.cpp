// A book created as a user makes one: a new .car file, entries of every editable kind made and changed
// through the editors, saved; reopened and saved again it is the same file byte for byte.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "DocFixture.h"
#include "records/CKyuuyu.h"
#include "records/CSoukou.h"
#include "records/CTeikiOil.h"
#include "records/CTeikiSolid.h"
#include "settings/CSetteiCarData.h"

namespace {

// Builds a car file through the document's own commands and checks that a reopened copy saves to
// identical bytes. The helpers play the user: EnterCar and Drive are used directly, Refuel and
// Maintain return lambdas with their values bound in, and all confirm with true. The test assigns
// a helper to the host just before the command that calls it. Six entries are made, three are
// changed by list index, which relies on the list being in date order, and a second document then
// loads the file and writes it under another name.
bool EnterCar(CarData1DialogValues& v) {
  v.m_aCarData.m_strMakerName = "ABC";
  v.m_aCarData.m_strSyameiTuusyou = "XY";
  v.m_aCarData.m_strNenshiki = "2004";
  return true;
}

// A full-tank refuelling of `litres` at 110 yen a litre (tax 5 %, price with tax included).
std::function<bool(EditKyuuyuValues&)> Refuel(const COleDateTime& date, int odometer, double litres,
                                              bool additive) {
  // Captures by value, the referenced date included, because the lambda is called after Refuel has
  // returned.
  return [=](EditKyuuyuValues& v) {
    v.m_timeHiduke = date;
    v.m_nOdometer = odometer;
    v.m_strEventTitle = "給油";
    v.m_strNenryouSyurui = "レギュラー";
    v.m_bMantan = 1;
    v.m_dKyuuyuRyou = litres;
    v.m_nNenryouTanka = 110;
    // The cast drops fractions of a yen; the amounts used here are whole: 30 litres give 3300, 25
    // litres give 2750.
    v.m_nSyoukei = static_cast<int>(litres * 110);
    v.m_nNenryouKingaku = v.m_nSyoukei;
    v.m_nNenryouKingakuKeihiKomi = v.m_nSyoukei;
    v.m_nGoukeiKingaku = v.m_nSyoukei;
    v.m_strShopName = "ABC石油";
    v.m_aShop.m_strShopTel = "03-1234";
    if (additive) {
      v.m_bTenkazaiUmu = 1;
      v.m_strTenkazaiName = "添加剤X";
      v.m_dTenkazaiHonsuu = 1.0;
      v.m_dTenkazaiRyou = 0.3;
      v.m_nTenkazaiTanka = 900;
      v.m_nTenkazaiKingaku = 900;
      // Added only to the grand total, so the second refuelling has a subtotal of 2750 and a total
      // of 3650.
      v.m_nGoukeiKingaku += 900;
    }
    return true;
  };
}

bool Drive(EditSoukouValues& v) {
  v.m_strEventTitle = "ドライブ";
  // Falls between the refuellings of 12 and 26 February, although the drive is entered after both.
  v.m_timeNyuukoHiduke = COleDateTime(2005, 2, 20, 0, 0, 0);
  v.m_nOdometerNyuuko = 12300;
  v.m_nOdometerSyukko = 12100;
  v.m_strMokutekiti = "海";
  v.m_nKukanSoukouKyori = 200;
  v.m_nMoneyLineCount = 1;
  v.m_aMoneyLineData[0].m_strHinmei = "駐車場";
  v.m_aMoneyLineData[0].m_nGoukeiKingaku = 500;
  v.m_nMoneyGoukei = 500;
  return true;
}

// The wizard's first page for one kind of work, and what the other pages hold.
std::function<bool(EditTeikiPages&)> Maintain(WORD type, WORD syubetu, int seibiFlg, int teikiType,
                                              const COleDateTime& date, int odometer) {
  // Oil and maintenance pages are both filled; the codes on the event page decide which one the
  // entry is made from.
  return [=](EditTeikiPages& p) {
    p.m_aEventPage.m_wLogElementType = type;
    p.m_aEventPage.m_wLogSyubetu = syubetu;
    p.m_aEventPage.m_nTeikiSeibiFlg = seibiFlg;
    p.m_aEventPage.m_nTeikiType = teikiType;
    p.m_aEventPage.m_timeHiduke = date;
    p.m_aEventPage.m_nOdometer = odometer;
    p.m_aEventPage.m_strEventTitle = "整備";
    p.m_aEventPage.m_spanSyoyouJikan = COleDateTimeSpan(0, 0, 45, 0);
    p.m_aOilPage.m_strOilType = "エンジンオイル";
    p.m_aOilPage.m_strOilHinmei = "オイルX";
    p.m_aOilPage.m_fOilRyou = 3.5f;
    p.m_aOilPage.m_strShopName = "オイル館";
    p.m_aSeibiPage.m_strSeibiKasyo = type == 50 ? "洗車" : "エアフィルター";
    p.m_aSeibiPage.m_strHinmei = "フィルターF";
    p.m_aSeibiPage.m_fSuuryou = 1.0f;
    p.m_aSeibiPage.m_strShopName = "整備工場";
    p.m_aAlarmPage.m_iAlarmSyubetu = 2;
    p.m_aAlarmPage.m_nAlarmKyori = 5000;
    p.m_aAlarmPage.m_nAlarmNen = 1;
    p.m_aMoneyPage.m_nMoneyLineCount = 1;
    p.m_aMoneyPage.m_aMoneyLineData[0].m_strSyumoku = "整備";
    p.m_aMoneyPage.m_aMoneyLineData[0].m_nGoukeiKingaku = 4200;
    p.m_aMoneyPage.m_nMoneyGoukei = 4200;
    return true;
  };
}

std::size_t PositionOf(const CTavimorDoc& doc, const CLog* pLog) {
  for (std::size_t i = 0; i < doc.m_LogList.size(); ++i)
    if (doc.m_LogList[i].get() == pLog) return i;
  // ADD_FAILURE records the failure but does not stop the test, and the 0 returned is also a valid
  // index, so callers should compare with a position other than 0.
  ADD_FAILURE() << "entry not in the list";
  return 0;
}

COleDateTime Day(int month, int day) { return COleDateTime(2005, month, day, 0, 0, 0); }

}  // namespace

TEST_F(DocTest, BookFilledThroughTheEditorsWritesTheSameBytesAfterReopening) {
  host.saveNames = {Path("edited.car")};
  host.carDataDialog = EnterCar;
  auto doc = NewDoc();
  ASSERT_TRUE(doc->OnNewDocument());
  // Cleared so that the final check covers only messages raised from here on.
  messages.texts.clear();  // the welcome and the basic-data notice

  host.teikiWizard = Maintain(2, 200, 0, 0, Day(1, 20), 11500);  // oil
  doc->OnLogNewTeiki();
  host.teikiWizard = Maintain(7, 200, 0, 5, Day(2, 1), 11700);  // filter
  doc->OnLogNewTeiki();
  host.kyuuyuEditor = Refuel(Day(2, 12), 12000, 30.0, false);
  doc->OnLogNewKyuuyu();
  host.kyuuyuEditor = Refuel(Day(2, 26), 12400, 25.0, true);
  doc->OnLogNewKyuuyu();
  host.soukouEditor = Drive;
  doc->OnLogNewSoukou();
  host.teikiWizard = Maintain(50, 203, 1, 1, Day(3, 1), 12500);  // car wash
  doc->OnLogNewTeiki();
  ASSERT_EQ(doc->m_LogList.size(), 6u);

  // Changes of existing entries: the drive moves after the second refuelling, the first refuelling
  // takes more litres, the filter gets another item.
  CLog* pDrive = doc->m_LogList[3].get();
  // Only date and reading change; the parking line must survive from the values the entry already
  // held, as is checked after reopening.
  host.soukouEditor = [](EditSoukouValues& v) {
    v.m_timeNyuukoHiduke = COleDateTime(2005, 2, 27, 0, 0, 0);
    v.m_nOdometerNyuuko = 12450;
    return true;
  };
  // The move to 27 February takes the drive from index 3 to 4, behind the refuelling of the 26th.
  // Indexes 1 and 2, used next, are not affected.
  doc->EditLog2(FALSE, 3);
  host.kyuuyuEditor = [](EditKyuuyuValues& v) {
    v.m_dKyuuyuRyou = 32.0;
    return true;
  };
  doc->EditLog2(FALSE, 2);
  host.teikiWizard = [](EditTeikiPages& p) {
    p.m_aSeibiPage.m_strHinmei = "フィルターG";
    return true;
  };
  doc->EditLog2(FALSE, 1);
  ASSERT_EQ(PositionOf(*doc, pDrive), 4u);

  ASSERT_TRUE(doc->DoFileSave());
  // Read before anything reopens the file, as the reference for both comparisons at the end.
  const std::string first = testenv::ReadFile(Path("edited.car"));

  // A separate document, so the values checked below can only have come from the file.
  auto back = NewDoc();
  ASSERT_TRUE(back->OnOpenDocument(Path("edited.car")));
  // Date order after the edits: oil, filter, two refuellings, the moved drive, car wash.
  const char* classes[] = {"CTeikiOil", "CTeikiSolid", "CKyuuyu", "CKyuuyu", "CSoukou", "CTeikiSolid"};
  ASSERT_EQ(back->m_LogList.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_STREQ(back->m_LogList[i]->GetClassInfo().name, classes[i]) << i;
  EXPECT_EQ(back->m_pSetteiCarData->m_strSyameiTuusyou, "XY");
  EXPECT_EQ(dynamic_cast<CTeikiOil&>(*back->m_LogList[0]).m_strHinmei, "オイルX");
  EXPECT_EQ(dynamic_cast<CTeikiSolid&>(*back->m_LogList[1]).m_strHinmei, "フィルターG");
  EXPECT_DOUBLE_EQ(dynamic_cast<CKyuuyu&>(*back->m_LogList[2]).m_aMoneyLineData[0].m_dSuuryou, 32.0);
  const auto& additive = dynamic_cast<CKyuuyu&>(*back->m_LogList[3]);
  EXPECT_EQ(additive.m_nMoneyLineCount, 2);
  EXPECT_EQ(additive.m_aMoneyLineData[1].m_strHinmei, "添加剤X");
  const auto& drive = dynamic_cast<CSoukou&>(*back->m_LogList[4]);
  EXPECT_EQ(drive.m_dtEventDate, Day(2, 27));
  EXPECT_EQ(drive.m_nOdometer, 12450);
  EXPECT_EQ(drive.m_aMoneyLineData[0].m_strHinmei, "駐車場");
  const auto& wash = dynamic_cast<CTeikiSolid&>(*back->m_LogList[5]);
  EXPECT_EQ(wash.m_wLogElementType, 50);
  EXPECT_EQ(wash.m_iTeikiSyubetu, 20);

  // Saved under a second name so that edited.car stays available for the check that opening left
  // it alone.
  EXPECT_TRUE(back->OnSaveDocument(Path("again.car")));
  EXPECT_TRUE(SameBytes(testenv::ReadFile(Path("again.car")), first));
  EXPECT_EQ(testenv::ReadFile(Path("edited.car")), first);  // opening wrote nothing over it
  EXPECT_TRUE(messages.texts.empty());
}

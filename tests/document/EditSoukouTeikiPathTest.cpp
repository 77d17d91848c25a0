// The driving path and the maintenance path: what the editors are given, what a confirmed editor
// leaves in the entry, and Cancel.
#include <gtest/gtest.h>

#include "DocFixture.h"
#include "records/CLogData.h"
#include "records/CSoukou.h"
#include "records/CTeikiOil.h"
#include "records/CTeikiOlder.h"
#include "records/CTeikiSolid.h"
#include "settings/CSetteiCarData.h"

namespace {

// Drives the document's commands for driving and maintenance entries with a scripted user. A test
// puts a lambda in host.soukouEditor or host.teikiWizard, runs OnLogNewSoukou, OnLogNewTeiki or
// EditLog2, and then inspects m_LogList; the lambda's result is the user's OK (true) or Cancel
// (false). The lambda has to be set before the command, which calls it while running. What the
// editor was offered is read from host.soukouIn or host.teikiIn, the sequence of calls from
// host.calls. Existing entries are pushed straight into m_LogList, which leaves the document
// unmodified until an editor is confirmed.
class EditPathTest : public DocTest {
 protected:
  void SetUp() override {
    doc = NewDoc();
    // The first test expects this 1 both in the editor's m_KyoriTanni and in the finished entry's
    // m_wKyoriTanni.
    doc->m_pSetteiCarData->m_wKyoriTanni = 1;
  }
  std::unique_ptr<CTavimorDoc> doc;
};

// The wizard's answer for one kind of work: the event page's codes and the page-2 values.
struct TeikiCase {
  const char* what;
  WORD type;
  WORD syubetu;
  int seibiFlg;
  // The code as the event page gives it; the entry keeps it unchanged in m_wTeikiSyubetu.
  int teikiType;
  const char* className;
  // Expected m_iTeikiSyubetu, which can differ from the page's code: the car wash answers 1 and is
  // stored as 20.
  int storedTeikiType;
  const char* shop;  // the shop of the page that belongs to the kind
};

// Fills the oil page and the maintenance page whatever the kind, with different shops and item
// names, so an entry built from the wrong page shows up in the checks. Returning true confirms the
// wizard.
bool Finish(EditTeikiPages& p, const TeikiCase& c) {
  p.m_aEventPage.m_wLogElementType = c.type;
  p.m_aEventPage.m_wLogSyubetu = c.syubetu;
  p.m_aEventPage.m_nTeikiSeibiFlg = c.seibiFlg;
  p.m_aEventPage.m_nTeikiType = c.teikiType;
  p.m_aEventPage.m_timeHiduke = COleDateTime(2005, 2, 1, 0, 0, 0);
  p.m_aEventPage.m_nOdometer = 15000;
  p.m_aEventPage.m_strEventTitle = "定期交換作業";
  p.m_aEventPage.m_spanSyoyouJikan = COleDateTimeSpan(0, 1, 30, 0);
  p.m_aOilPage.m_strOilType = "エンジンオイル";
  p.m_aOilPage.m_strOilHinmei = "オイルX";
  p.m_aOilPage.m_fOilRyou = 3.5f;
  p.m_aOilPage.m_strShopName = "オイル館";
  p.m_aOilPage.m_strTenkazaiName = "添加剤";
  p.m_aOilPage.m_bTenkazaiUmu = 1;
  p.m_aSeibiPage.m_strSeibiKasyo = "エアフィルター";
  p.m_aSeibiPage.m_strHinmei = "フィルターF";
  p.m_aSeibiPage.m_fSuuryou = 1.0f;
  p.m_aSeibiPage.m_strShopName = "整備工場";
  p.m_aSeibiPage.m_aShop.m_strShopTel = "045";
  p.m_aAlarmPage.m_iAlarmSyubetu = 2;
  p.m_aAlarmPage.m_nAlarmKyori = 5000;
  p.m_aAlarmPage.m_nAlarmNen = 1;
  p.m_aMoneyPage.m_nMoneyLineCount = 1;
  p.m_aMoneyPage.m_aMoneyLineData[0].m_nGoukeiKingaku = 4200;
  p.m_aMoneyPage.m_nMoneyGoukei = 4200;
  return true;
}

}  // namespace

TEST_F(EditPathTest, NewDrivingEntryGetsTodayAndTheDefaultDistanceAndIsMadeOnOk) {
  host.soukouEditor = [](EditSoukouValues& v) {
    // One day before the date offered, so the entry can only match if it takes the editor's answer
    // and not the default.
    v.m_timeNyuukoHiduke = COleDateTime(2005, 3, 3, 0, 0, 0);
    v.m_nOdometerNyuuko = 12345;
    v.m_nOdometerSyukko = 12300;
    v.m_strMokutekiti = "海";
    v.m_nKukanSoukouKyori = 45;
    // Two lines are counted but only the second is written, so the check on index 1 also shows
    // that lines keep their position and are not closed up.
    v.m_nMoneyLineCount = 2;
    v.m_aMoneyLineData[1].m_strHinmei = "駐車場";
    v.m_aMoneyLineData[1].m_nGoukeiKingaku = 500;
    v.m_nMoneyGoukei = 500;
    return true;
  };
  doc->OnLogNewSoukou();

  // Holds the values as they were before the lambda wrote to them: the date here is still 4 March
  // although the lambda set 3 March.
  const EditSoukouValues& in = host.soukouIn;
  EXPECT_EQ(in.m_bShinki, 1);
  EXPECT_EQ(in.m_KyoriTanni, 1);
  EXPECT_EQ(in.m_nSoukouKyoriDefault, 10);
  EXPECT_EQ(in.m_timeNyuukoHiduke, COleDateTime(2005, 3, 4, 0, 0, 0));
  EXPECT_EQ(in.m_timeSyukkoHiduke, COleDateTime(2005, 3, 4, 0, 0, 0));
  // Date and time fields come from one moment, 4 March 2005 17:45: the date fields are cut to
  // midnight, while the time fields still carry the day.
  EXPECT_EQ(in.m_timeSyukkoJikan, COleDateTime(2005, 3, 4, 17, 45, 0));
  EXPECT_EQ(in.m_timeNyuukoJikan, COleDateTime(2005, 3, 4, 17, 45, 0));
  EXPECT_EQ(in.m_bHeikinSoukou, 1);
  EXPECT_EQ(in.m_bKouNenpiSoukou, 0);

  ASSERT_EQ(doc->m_LogList.size(), 1u);
  // A cast to a reference throws std::bad_cast if the entry is of another class, so the test fails
  // here instead of reading wrong members.
  auto& e = dynamic_cast<CSoukou&>(*doc->m_LogList[0]);
  EXPECT_EQ(e.m_dtEventDate, COleDateTime(2005, 3, 3, 0, 0, 0));
  EXPECT_EQ(e.m_nOdometer, 12345);
  EXPECT_EQ(e.m_nSyukkoOdmeter, 12300);
  EXPECT_EQ(e.m_strMokutekichi, "海");
  EXPECT_EQ(e.m_nSoukouSpan, 45);
  EXPECT_EQ(e.m_wLogSyubetu, 204);
  EXPECT_EQ(e.m_wLogElementMark, 100);
  EXPECT_EQ(e.m_wKyoriTanni, 1);
  EXPECT_EQ(e.m_nMoneyLineCount, 2);
  EXPECT_EQ(e.m_aMoneyLineData[1].m_strHinmei, "駐車場");
  EXPECT_EQ(e.m_nGoukeiKingaku, 500);
  EXPECT_TRUE(doc->IsModified());
}

TEST_F(EditPathTest, ExistingDrivingEntryCancelledStaysAsItWas) {
  auto drive = std::make_unique<CSoukou>();
  drive->m_strEventTitle = "通勤";
  drive->m_nOdometer = 100;
  doc->m_LogList.push_back(std::move(drive));
  host.soukouEditor = [](EditSoukouValues& v) {
    // Writing before returning false matters: the entry keeps its title only if the editor worked
    // on a copy.
    v.m_strEventTitle = "変更";
    return false;
  };
  doc->EditLog2(FALSE, 0);
  EXPECT_EQ(host.soukouIn.m_bShinki, 0);
  EXPECT_EQ(host.soukouIn.m_strEventTitle, "通勤");
  EXPECT_EQ(host.soukouIn.m_nOdometerNyuuko, 100);
  EXPECT_EQ(doc->m_LogList[0]->m_strEventTitle, "通勤");
  EXPECT_FALSE(doc->IsModified());
  // The views are refreshed after Cancel too.
  EXPECT_EQ(host.calls.back(), "update");
}

TEST_F(EditPathTest, WizardAnswerMakesTheEntryOfTheChosenKindFromItsOwnPages) {
  // Type 2 makes a CTeikiOil, 7 and 50 a CTeikiSolid. The last column follows the class, as each
  // class takes its shop from its own page.
  const TeikiCase cases[] = {
      {"oil", 2, 200, 0, 0, "CTeikiOil", 0, "オイル館"},
      {"filter", 7, 200, 0, 5, "CTeikiSolid", 5, "整備工場"},
      {"car wash", 50, 203, 1, 1, "CTeikiSolid", 20, "整備工場"},
  };
  for (const TeikiCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this the earlier case's entry would remain, and neither the size of 1 nor index 0
    // would hold.
    doc->m_LogList.clear();
    // Holds c by reference, which is fine because the wizard runs inside OnLogNewTeiki, while the
    // table still exists.
    host.teikiWizard = [&c](EditTeikiPages& p) { return Finish(p, c); };
    doc->OnLogNewTeiki();

    ASSERT_EQ(doc->m_LogList.size(), 1u);
    CLog& e = *doc->m_LogList[0];
    EXPECT_STREQ(e.GetClassInfo().name, c.className);
    EXPECT_EQ(e.GetLogElementType(), c.type);
    EXPECT_EQ(e.GetLogSyubetu(), c.syubetu);
    auto& teiki = dynamic_cast<CTeiki&>(e);
    EXPECT_EQ(teiki.m_iTeikiSyubetu, c.storedTeikiType);
    EXPECT_EQ(teiki.m_wTeikiSyubetu, c.teikiType);
    EXPECT_EQ(teiki.m_strShopName, c.shop);
    EXPECT_EQ(teiki.m_dtEventDate, COleDateTime(2005, 2, 1, 0, 0, 0));
    EXPECT_EQ(teiki.m_nOdometer, 15000);
    EXPECT_EQ(teiki.m_spanSyoyouJikan, COleDateTimeSpan(0, 1, 30, 0));
    EXPECT_EQ(teiki.m_iAlarmSyubetu, 2);
    EXPECT_EQ(teiki.m_nAlarmKyori, 5000);
    EXPECT_EQ(teiki.m_nMoneyLineCount, 1);
    EXPECT_EQ(teiki.m_aMoneyLineData[0].m_nGoukeiKingaku, 4200);
    // The pointer cast gives null for a CTeikiSolid and so selects the branch; the reference cast
    // in the other branch then insists on that class.
    if (auto* oil = dynamic_cast<CTeikiOil*>(&e)) {
      EXPECT_EQ(oil->m_strHinmei, "オイルX");
      EXPECT_FLOAT_EQ(oil->m_fOilShiyouryou, 3.5f);
      // The oil page's m_strOilType ends up as the alarm item name; for the other class
      // m_strSeibiKasyo does.
      EXPECT_EQ(oil->m_strAlarmItemName, "エンジンオイル");
      EXPECT_EQ(oil->m_strOilTenkazaiName, "添加剤");
    } else {
      auto& solid = dynamic_cast<CTeikiSolid&>(e);
      EXPECT_EQ(solid.m_strHinmei, "フィルターF");
      EXPECT_EQ(solid.m_strAlarmItemName, "エアフィルター");
      EXPECT_EQ(solid.m_strShopTel, "045");
    }
  }
}

TEST_F(EditPathTest, NewMaintenanceUpdatesTheViewsBeforeAndAfterTheWizard) {
  // Starts at 7 so that the change to 2 is visible, both in the document and in what the wizard is
  // offered.
  doc->m_wLogElementTypeCurrent = 7;
  doc->OnLogNewTeiki();
  ASSERT_GE(host.calls.size(), 3u);
  EXPECT_EQ(host.calls.front(), "update");
  EXPECT_EQ(host.calls.back(), "update");
  EXPECT_TRUE(host.Called("teiki-wizard"));
  EXPECT_EQ(doc->m_wLogElementTypeCurrent, 2);
  const EditTeikiPages& in = host.teikiIn;
  EXPECT_EQ(in.m_aEventPage.m_bShinki, 1);
  EXPECT_EQ(in.m_aEventPage.m_timeHiduke, COleDateTime(2005, 3, 4, 0, 0, 0));
  EXPECT_EQ(in.m_aEventPage.m_wLogElementType, 2);
  EXPECT_EQ(in.m_aEventPage.m_nTeikiSeibiFlg, 0);
  EXPECT_EQ(in.m_aEventPage.m_nTeikiType, 0);
  EXPECT_EQ(in.m_aAlarmPage.m_bSaisinLog, 1);
  // No wizard lambda is set here, and the host's own answer leaves the list empty, as Cancel does.
  EXPECT_TRUE(doc->m_LogList.empty());
  EXPECT_FALSE(doc->IsModified());
}

TEST_F(EditPathTest, ExistingMaintenanceEntryFillsItsPagesAndOnCancelStaysAsItWas) {
  auto wash = std::make_unique<CTeikiSolid>();
  wash->m_wLogElementType = 50;
  wash->m_wLogSyubetu = 203;
  // The way back from the stored code: 20 is offered as flag 1 and type 1 on the event page, while
  // the maintenance page receives the plain 20.
  wash->m_iTeikiSyubetu = 20;
  wash->m_strShopName = "洗車場";
  wash->m_strAlarmItemName = "洗車";
  wash->m_nCount = 2;
  doc->m_LogList.push_back(std::move(wash));
  doc->EditLog2(FALSE, 0);

  const EditTeikiPages& in = host.teikiIn;
  EXPECT_EQ(in.m_aEventPage.m_bShinki, 0);
  EXPECT_EQ(in.m_aEventPage.m_nTeikiSeibiFlg, 1);
  EXPECT_EQ(in.m_aEventPage.m_nTeikiType, 1);
  EXPECT_EQ(in.m_aSeibiPage.m_nSeibiKasyoSyubetu, 20);
  EXPECT_EQ(in.m_aSeibiPage.m_strShopName, "洗車場");  // the shop goes to the maintenance page
  EXPECT_EQ(in.m_aOilPage.m_strShopName, "");
  EXPECT_EQ(in.m_aSeibiPage.m_strSeibiKasyo, "洗車");
  EXPECT_EQ(in.m_aAlarmPage.m_bSaisinLog, 0);
  EXPECT_EQ(doc->m_LogList[0]->m_strEventTitle, "");
  EXPECT_FALSE(doc->IsModified());
}

TEST_F(EditPathTest, OlderPeriodicEntryIsToldNotEditableAndNoEditorOpens) {
  auto water = std::make_unique<CTeikiWater>();
  water->m_wLogElementType = 3;
  doc->m_LogList.push_back(std::move(water));
  doc->EditLog2(FALSE, 0);
  EXPECT_FALSE(host.Called("teiki-wizard"));
  // Exactly one message is expected, in place of the wizard, and the entry stays in the list.
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.texts[0], "このデータは古い形式で記録されているため編集できません。");
  EXPECT_EQ(doc->m_LogList.size(), 1u);
}

TEST_F(EditPathTest, ExistingEntriesOfEachKindTakeTheConfirmedValuesInPlace) {
  auto drive = std::make_unique<CSoukou>();
  drive->m_wLogElementType = 0;
  auto filter = std::make_unique<CTeikiSolid>();
  filter->m_wLogElementType = 7;
  filter->m_iTeikiSyubetu = 5;
  filter->m_strHinmei = "古いフィルター";
  // Taken before the list becomes the owner. Comparing these addresses later proves that the same
  // objects were changed and not replaced by new ones.
  CLog* pDrive = drive.get();
  CLog* pFilter = filter.get();
  doc->m_LogList.push_back(std::move(drive));
  doc->m_LogList.push_back(std::move(filter));
  host.soukouEditor = [](EditSoukouValues& v) {
    v.m_strEventTitle = "ドライブ";
    return true;
  };
  host.teikiWizard = [](EditTeikiPages& p) {
    p.m_aEventPage.m_strEventTitle = "日常点検";
    p.m_aSeibiPage.m_strHinmei = "新しいフィルター";
    return true;
  };
  // Both are dated alike, so each edited entry goes back after the other.
  doc->EditLog2(FALSE, 0);
  // The list is now filter, drive, so index 0 in the next call means the filter. If this failed,
  // that call would open the driving editor again, hence ASSERT.
  ASSERT_EQ(doc->m_LogList[1].get(), pDrive);
  doc->EditLog2(FALSE, 0);
  ASSERT_EQ(doc->m_LogList.size(), 2u);
  // The second edit moved the filter behind the drive, which restores the starting order.
  EXPECT_EQ(doc->m_LogList[0].get(), pDrive);
  EXPECT_EQ(doc->m_LogList[1].get(), pFilter);
  EXPECT_EQ(pDrive->m_strEventTitle, "ドライブ");
  EXPECT_EQ(pFilter->m_strEventTitle, "日常点検");
  EXPECT_EQ(dynamic_cast<CTeikiSolid&>(*pFilter).m_strHinmei, "新しいフィルター");
  EXPECT_EQ(pFilter->GetLogElementType(), 7);
  EXPECT_TRUE(doc->IsModified());
}

TEST_F(EditPathTest, NewDrivingEntryCancelledMakesNothing) {
  host.soukouEditor = [](EditSoukouValues& v) {
    v.m_nOdometerNyuuko = 5;
    return false;
  };
  doc->OnLogNewSoukou();
  EXPECT_TRUE(doc->m_LogList.empty());
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(host.calls.back(), "update");
}

// The wizard returns its pages untouched, so a field survives only if it is carried to the pages
// and back, or left alone when the entry is written. The numbers 4, 7 and 8 differ so that a
// mix-up would show.
TEST_F(EditPathTest, ConfirmingAnOilEntryUnchangedKeepsItsFavouriteOilAndAdditive) {
  auto oil = std::make_unique<CTeikiOil>();
  oil->m_wLogElementType = 2;
  oil->m_strTenkazaiBrand = "ブランド";
  oil->m_strTenkazaiName = "添加剤名";
  oil->m_strOilTenkazaiSonota = "エンジンオイル";
  oil->m_strTenkazaiYobi = "その他";
  oil->m_iTenkazaiYobi = 4;
  oil->m_wOilRandomNo1 = 7;
  oil->m_wOilRandomNo2 = 8;
  oil->m_strShopName = "オイル館";
  CTeikiOil* pOil = oil.get();
  doc->m_LogList.push_back(std::move(oil));
  host.teikiWizard = [](EditTeikiPages&) { return true; };
  doc->EditLog2(FALSE, 0);
  EXPECT_EQ(pOil->m_strTenkazaiBrand, "ブランド");
  EXPECT_EQ(pOil->m_strTenkazaiName, "添加剤名");
  EXPECT_EQ(pOil->m_strOilTenkazaiSonota, "エンジンオイル");
  EXPECT_EQ(pOil->m_strTenkazaiYobi, "その他");
  EXPECT_EQ(pOil->m_iTenkazaiYobi, 4);
  EXPECT_EQ(pOil->m_wOilRandomNo1, 7);
  EXPECT_EQ(pOil->m_wOilRandomNo2, 8);
  EXPECT_EQ(pOil->m_strShopName, "オイル館");
  // The entry's m_strOilTenkazaiSonota is what the oil page shows as m_strTenkazaiYouto.
  EXPECT_EQ(host.teikiIn.m_aOilPage.m_strTenkazaiYouto, "エンジンオイル");
}

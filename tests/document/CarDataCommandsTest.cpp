// The certificate, owner and basic options commands with the recording host.
#include <gtest/gtest.h>

#include "DocFixture.h"
#include "document/DocEditorValues.h"
#include "settings/CSetteiCarData.h"
#include "settings/CSetteiCarFile.h"
#include "settings/CSetteiDefFile.h"

namespace {

const char kNoFileNameText[] =
    "carﾌｧｲﾙ名が不定です。名前を付けて保存してください。\n\n保存後はこの項目の操作ができるようになります。"
    "\n\nﾒﾆｭｰ[ﾌｧｲﾙ]-[名前を付けて保存]で保存できます。";

// Every test starts from a document that has been saved once and counts as unmodified, so a later
// modified flag can only come from the command under test.
class CarDataCommandsTest : public DocTest {
 protected:
  CarDataCommandsTest() {
    doc = NewDoc();
    doc->m_pSetteiCarData->m_strKankatu = "品川";
    doc->m_pSetteiCarData->m_strOwnerName = "持ち主";
    // The save gives the document its path, without which the certificate and owner commands
    // refuse to run.
    EXPECT_TRUE(doc->OnSaveDocument(Path("car.car")));
    doc->SetModifiedFlag(FALSE);
    // Some tests compare the whole call list, so it must hold nothing from the setup.
    host.calls.clear();
  }
  std::unique_ptr<CTavimorDoc> doc;
};

TEST_F(CarDataCommandsTest, CertificateAndOwnerNeedAFileName) {
  // Replaces the fixture's saved document with one that has no path yet.
  doc = NewDoc();
  doc->OnToolCarData2();
  doc->OnToolCarData3();
  EXPECT_EQ(messages.texts, (std::vector<std::string>{kNoFileNameText, kNoFileNameText}));
  EXPECT_EQ(messages.icons[0], platform::MB_ICONERROR);
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(CarDataCommandsTest, OkTakesTheFieldsOverMarksModifiedAndUpdatesTheCarList) {
  // The hook plays the user: it receives the values filled from the document, edits them in place,
  // and returns true for OK or false for cancel.
  host.carData2Dialog = [](CarData2DialogValues& v) {
    EXPECT_EQ(v.m_aCarData.m_strKankatu, "品川");
    v.m_aCarData.m_strKankatu = "練馬";
    return true;
  };
  host.carData3Dialog = [](CarData3DialogValues& v) {
    EXPECT_EQ(v.m_aCarData.m_strOwnerName, "持ち主");
    v.m_aCarData.m_strOwnerName = "新しい持ち主";
    return true;
  };
  doc->OnToolCarData2();
  // Checked between the two commands, because after the second one the flag would no longer show
  // that the first had set it.
  EXPECT_TRUE(doc->IsModified());
  doc->OnToolCarData3();
  EXPECT_EQ(doc->m_pSetteiCarData->m_strKankatu, "練馬");
  EXPECT_EQ(doc->m_pSetteiCarData->m_strOwnerName, "新しい持ち主");
  CSetteiCarFile list;
  // Two accepted dialogs for the same car leave one entry, not two.
  ASSERT_EQ(list.m_SetteiCarDataList.size(), 1u);
  EXPECT_EQ(list.m_SetteiCarDataList[0]->m_strOwnerName, "新しい持ち主");
  EXPECT_EQ(list.m_SetteiCarDataList[0]->m_strCarFileName, Path("car.car"));
}

TEST_F(CarDataCommandsTest, CancelChangesNothing) {
  host.carData2Dialog = [](CarData2DialogValues& v) {
    v.m_aCarData.m_strKankatu = "練馬";
    return false;
  };
  doc->OnToolCarData2();
  doc->OnToolCarData3();
  EXPECT_EQ(host.calls, (std::vector<std::string>{"cardata2", "cardata3"}));
  EXPECT_EQ(doc->m_pSetteiCarData->m_strKankatu, "品川");
  EXPECT_FALSE(doc->IsModified());
  // The fixture's save does not create this file either, so finding it would mean a cancelled
  // command had written the car list.
  EXPECT_FALSE(DataFileExists("CarData.cdt"));
}

TEST_F(CarDataCommandsTest, CarListRunsTheDialogAndChangesNothingElse) {
  doc->OnToolCarList();
  EXPECT_EQ(host.calls, std::vector<std::string>{"carlist"});
  EXPECT_FALSE(doc->IsModified());
}

TEST_F(CarDataCommandsTest, OptionsStoreTheDefaultsAndOnlyChangedDocumentSettings) {
  doc->m_pSetteiCarData->m_wKyoriTanni = 1;
  doc->m_nSoukouKyoriDefault = 10;
  doc->m_nAlarmListMaxRow = 5;
  doc->m_bAlarmListKakuninzumiHyouji = 0;
  host.optionDialog = [](ToolOptionValues& v) {
    v.m_dSyouhizeiritu = 8.0;
    v.m_iAutoSaveOnClose = 1;
    v.m_nSoukouKyoriDefault = 25;
    return true;
  };
  doc->OnToolOption();
  // The distance unit and row limit come from the document values set above, while the 5.0 comes
  // from the stored defaults.
  EXPECT_EQ(host.optionIn.m_wKyoriTanni, 1);
  EXPECT_EQ(host.optionIn.m_dSyouhizeiritu, 5.0);
  EXPECT_EQ(host.optionIn.m_nAlarmListMaxRow, 5);
  // A new object is built for each check, so the value is read from what was stored.
  EXPECT_EQ(CSetteiDefFile().m_pSetteiDefData->m_dSyouhizeiritu, 8.0);
  EXPECT_EQ(CSetteiDefFile().m_pSetteiDefData->m_iAutoSaveOnClose, 1);
  EXPECT_EQ(doc->m_nSoukouKyoriDefault, 25);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(host.updateCount, 0) << "the default distance redraws nothing";

  host.optionDialog = [](ToolOptionValues& v) {
    v.m_nAlarmListMaxRow = 3;
    v.m_bAlarmListKakuninzumiHyouji = 1;
    return true;
  };
  doc->OnToolOption();
  // Both alarm list values differ from the document's, 5 to 3 and 0 to 1, and the count goes from
  // 0 to 2.
  EXPECT_EQ(host.updateCount, 2);
  EXPECT_EQ(doc->m_nAlarmListMaxRow, 3);
  EXPECT_EQ(doc->m_bAlarmListKakuninzumiHyouji, 1);
}

TEST_F(CarDataCommandsTest, OptionsUnchangedOrCancelledLeaveTheDocumentAndTheDefaultsFile) {
  // OK with nothing edited must behave like no change at all.
  host.optionDialog = [](ToolOptionValues&) { return true; };
  doc->OnToolOption();
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(host.updateCount, 0);

  host.optionDialog = [](ToolOptionValues& v) {
    v.m_dSyouhizeiritu = 10.0;
    v.m_nAlarmListMaxRow = 9;
    return false;
  };
  doc->OnToolOption();
  EXPECT_EQ(CSetteiDefFile().m_pSetteiDefData->m_dSyouhizeiritu, 5.0);
  EXPECT_NE(doc->m_nAlarmListMaxRow, 9);
  EXPECT_FALSE(doc->IsModified());
}

}  // namespace

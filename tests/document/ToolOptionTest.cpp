// The two totals settings commands: the user periods with the detailed fuel-economy switch, and the
// money categories.
#include <gtest/gtest.h>

#include "DocFixture.h"
#include "TotalsBook.h"
#include "document/CNenpiSyuukeiData.h"
#include "document/CSyuukeiData1.h"
#include "document/DocEditorValues.h"
#include "records/CKyuuyu.h"
#include "settings/CSetteiMoneySyumokuData.h"
#include "settings/CSetteiMoneySyumokuFile.h"

using namespace totalsbook;

namespace {

// Gives each test a calculated book with one 30 km drive and one entry with a car-wash line of
// 800, then wipes the traces of that setup, so that flags and host calls seen later come from the
// command under test.
class ToolOptionTest : public DocTest {
 protected:
  ToolOptionTest() {
    doc = NewDoc();
    doc->m_strTitle = "マイカー";
    AddSoukou(*doc, COleDateTime(2004, 8, 10, 9, 0, 0), "", 30);
    CLog& wash = AddTeiki(*doc, COleDateTime(2004, 8, 12, 9, 0, 0), "", 1000);
    AddLine(wash, "洗車", 800);
    // The entries are recalculated first, since the totals are built from them.
    doc->RecalculateLogs();
    doc->RecalculateSyuukei();
    // These resets must follow the recalculation and the added entries, or the tests for "nothing
    // changed" would see the setup's own marks.
    doc->SetModifiedFlag(FALSE);
    doc->m_bSyuukeiDataDirty = 0;
    host.calls.clear();
    host.updateCount = 0;
  }

  std::unique_ptr<CTavimorDoc> doc;
};

// No dialog handler is set here, which stands for a cancelled dialog; the host still keeps the
// values it was given. The first index of m_aTab is the totals kind (0 fuel, 1 money, 2 driving),
// the second the slot.
TEST_F(ToolOptionTest, DialogGetsTheFiveEditableSlotsOfEachTotalsAndCancelChangesNothing) {
  doc->m_bNenpiSyuukeiSyousai = 1;
  doc->m_pSyuukeiData1->m_strShiteiKikanName[4] = "燃費5";
  doc->m_pSyuukeiData2Money->m_bShiteiKikanYuukou[0] = 1;
  doc->m_pSyukeiData3Soukou->m_timeShiteiKikanSyuuryou[2] = COleDateTime(2004, 12, 31, 0, 0, 0);
  doc->m_pSyukeiData3Soukou->m_strShiteiKikanName[5] = "六";  // not editable: not shown
  doc->OnToolOptionSyuukei();

  const ToolOptionSyuukeiValues& in = host.optionSyuukeiIn;
  EXPECT_EQ(in.m_bNenpiSyuukeiSyousai, 1);
  EXPECT_EQ(in.m_aTab[0][4].m_strName, "燃費5");
  EXPECT_EQ(in.m_aTab[1][0].m_bYuukou, 1);
  EXPECT_EQ(in.m_aTab[2][2].m_timeSyuuryou, COleDateTime(2004, 12, 31, 0, 0, 0));
  EXPECT_EQ(in.m_aTab[2][0].m_timeKaishi, COleDateTime(2005, 3, 4, 0, 0, 0));  // a slot's default: today

  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(doc->m_bSyuukeiDataDirty, 0);
  EXPECT_EQ(host.updateCount, 0);
}

TEST_F(ToolOptionTest, ConfirmedPeriodsAreCopiedBackAndEveryTotalsGetsTheirRows) {
  host.optionSyuukeiDialog = [](ToolOptionSyuukeiValues& v) {
    for (auto& tab : v.m_aTab) {
      tab[1].m_strName = "夏";
      tab[1].m_timeKaishi = COleDateTime(2004, 8, 1, 0, 0, 0);
      tab[1].m_timeSyuuryou = COleDateTime(2004, 8, 31, 0, 0, 0);
      tab[1].m_bYuukou = 1;
    }
    // A different name on the money tab shows that each totals gets its own tab back, not a shared
    // copy.
    v.m_aTab[1][1].m_strName = "お盆";
    v.m_bNenpiSyuukeiSyousai = 1;
    // Returning true confirms the dialog.
    return true;
  };
  doc->OnToolOptionSyuukei();

  EXPECT_EQ(doc->m_pSyuukeiData1->m_strShiteiKikanName[1], "夏");
  EXPECT_EQ(doc->m_pSyuukeiData2Money->m_timeShiteiKikanKaishi[1], COleDateTime(2004, 8, 1, 0, 0, 0));
  EXPECT_EQ(doc->m_pSyukeiData3Soukou->m_bShiteiKikanYuukou[1], 1);
  EXPECT_EQ(doc->m_bNenpiSyuukeiSyousai, 1);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(doc->m_bSyuukeiDataDirty, 1);
  // The views are told last, once the totals already hold the new rows.
  EXPECT_EQ(host.calls.back(), "update");
  // The new period's rows, each with its own totals' text.
  EXPECT_NE(FindRow(doc->m_pSyuukeiData2Money->m_MoneySougouSyuukeiDataList, "指定期間：お盆", kAll),
            nullptr);
  EXPECT_NE(FindRow(doc->m_pSyukeiData3Soukou->m_SoukouSyuukeiDataList, "指定期間夏", kAll), nullptr);
}

TEST_F(ToolOptionTest, MoneyCategoriesAreFollowedWhateverTheDialogEndsWith) {
  // This dialog returns nothing: it saves the category file itself, and the command reads that
  // file again afterwards.
  host.optionMoneyDialog = [] {
    // The user keeps only the car-wash category as a tab.
    CSetteiMoneySyumokuFile store;
    auto& tabs = store.m_SetteiMoneySyumokuTabDataList;
    std::erase_if(tabs, [](const auto& c) { return c->m_strSyumokuName != "洗車"; });
    // Tab numbers are put in order again after the removal and before saving.
    store.RenumberTab();
    store.SaveSetteiFile();
  };
  doc->OnToolOptionMoney();

  EXPECT_TRUE(host.Called("option-money"));
  const CSyuukeiData2Money& money = *doc->m_pSyuukeiData2Money;
  EXPECT_EQ(money.m_strSyumokuName[1], "洗車");
  EXPECT_EQ(money.m_strSyumokuName[2], "その他の種目");
  // The count covers the kept category and the catch-all one, at places 1 and 2.
  EXPECT_EQ(money.m_nCountSyumoku, 2);
  const CMoneySougouSyuukeiData* whole = FindRow(money.m_MoneySougouSyuukeiDataList, "全期間", kAll);
  ASSERT_NE(whole, nullptr);
  // The 800 from the fixture's car-wash line is found under the category's new place.
  EXPECT_EQ(whole->m_nSyumokuKingaku[1], 800);
  // The totals file follows at once; the document and its views do not change.
  CSyuukeiData2Money file(0);
  // A fresh object loaded from disk proves that the file was written, not just the document's copy
  // in memory.
  file.LoadSyuukeiData2File(0, "マイカー");
  EXPECT_EQ(file.m_nCountSyumoku, 2);
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(host.updateCount, 0);
}

}  // namespace

// The totals periods without their window: the three tabs' rows kept while switching and at OK.
#include <gtest/gtest.h>

#include "dialogs/CToolOptionSyuukeiDlgModel.h"
#include "document/DocEditorValues.h"
#include "support/TestEnv.h"

namespace {

using Model = CToolOptionSyuukeiDlgModel;

/// Every period named "<tab>-<row>", starting on day row+1 of month tab+1, ending a year later, on for
/// odd rows.
ToolOptionSyuukeiValues Periods() {
  // Gives each of the fifteen rows a distinct name, so a row copied to the wrong tab or index
  // shows in the comparisons. Tab 0, row 3 becomes "0-3", from 2004-01-04 to 2005-01-04, and is on
  // because 3 % 2 is 1.
  ToolOptionSyuukeiValues values;
  for (int t = 0; t < 3; ++t) {
    for (int k = 0; k < 5; ++k) {
      auto& kikan = values.m_aTab[t][k];
      kikan.m_strName = std::to_string(t) + "-" + std::to_string(k);
      kikan.m_timeKaishi = COleDateTime(2004, t + 1, k + 1, 0, 0, 0);
      kikan.m_timeSyuuryou = COleDateTime(2005, t + 1, k + 1, 0, 0, 0);
      kikan.m_bYuukou = k % 2;
    }
  }
  return values;
}

TEST(SyuukeiPeriodsModelTest, ANewDialogHasEmptyNamesFlagsOffAndEveryDateNow) {
  // The clock must be fixed before the model is built, since a new model takes its dates from the
  // current time.
  testenv::FixedClock clock(COleDateTime(2006, 1, 2, 3, 4, 5));
  Model model;
  for (int t = 0; t < 3; ++t) {
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(model.m_strKikanNameTab[t][k], "");
      EXPECT_EQ(model.m_dtKikanEndTab[t][k], COleDateTime(2006, 1, 2, 3, 4, 5));
      EXPECT_EQ(model.m_bKikanYuukouTab[t][k], 0);
    }
  }
  EXPECT_EQ(model.m_dtKikanStart[4], COleDateTime(2006, 1, 2, 3, 4, 5));
}

TEST(SyuukeiPeriodsModelTest, OpeningShowsTheFuelEconomyRowsAndTheDetailedSwitch) {
  Model model;
  // FromValues fills the stored tabs and OnInitDialog then brings tab 0 to the visible arrays,
  // which is why row 3 reads "0-3" below.
  model.FromValues(Periods());
  model.OnInitDialog();
  EXPECT_EQ(model.m_strKikanName[3], "0-3");
  EXPECT_EQ(model.m_dtKikanStart[3], COleDateTime(2004, 1, 4, 0, 0, 0));
  EXPECT_EQ(model.m_bKikanYuukou[3], 1);
  EXPECT_TRUE(model.IsSyousaiShown());
}

TEST(SyuukeiPeriodsModelTest, SwitchingTabsKeepsWhatWasEnteredOnTheTabLeft) {
  Model model;
  model.FromValues(Periods());
  model.OnInitDialog();
  model.m_strKikanName[0] = "夏休み";
  model.m_dtKikanEnd[0] = COleDateTime(2004, 8, 31, 0, 0, 0);
  // The switch has to save the visible rows to tab 0 before it loads tab 1 over them; otherwise
  // the two edits above would be lost.
  model.OnTcnSelchangeTab(1);
  EXPECT_EQ(model.m_nTabPrev, 0);
  EXPECT_EQ(model.m_strKikanName[0], "1-0");
  EXPECT_FALSE(model.IsSyousaiShown());
  EXPECT_EQ(model.m_strKikanNameTab[0][0], "夏休み");
  EXPECT_EQ(model.m_dtKikanEndTab[0][0], COleDateTime(2004, 8, 31, 0, 0, 0));
  model.OnTcnSelchangeTab(0);
  EXPECT_EQ(model.m_strKikanName[0], "夏休み");
  EXPECT_TRUE(model.IsSyousaiShown());
}

TEST(SyuukeiPeriodsModelTest, OkOnTheDrivingTabStoresItsRowsAndKeepsTheOthersAsLastSwitched) {
  Model model;
  model.FromValues(Periods());
  model.m_bNenpiSyuukeiSyousai = 1;
  model.OnInitDialog();
  // Row 2 starts off (2 % 2 is 0), so a 1 coming back at the end proves that this edit was stored.
  model.m_bKikanYuukou[2] = 1;  // stored by the switch below
  model.OnTcnSelchangeTab(1);
  model.m_strKikanName[1] = "お盆";  // stored by the switch to the driving tab
  model.OnTcnSelchangeTab(2);
  model.m_strKikanName[4] = "走行";
  model.m_dtKikanStart[4] = COleDateTime(2003, 3, 3, 0, 0, 0);
  // Tab 2 is not left by a switch, so OnOK, told which tab is shown, has to store its visible rows
  // itself.
  model.OnOK(2);

  ToolOptionSyuukeiValues out;
  model.ToValues(out);
  // Fresh values plus the edits made above: comparing all fifteen rows also catches an edit that
  // leaked into another tab.
  ToolOptionSyuukeiValues expected = Periods();
  expected.m_bNenpiSyuukeiSyousai = 1;
  expected.m_aTab[0][2].m_bYuukou = 1;
  expected.m_aTab[1][1].m_strName = "お盆";
  expected.m_aTab[2][4].m_strName = "走行";
  expected.m_aTab[2][4].m_timeKaishi = COleDateTime(2003, 3, 3, 0, 0, 0);
  EXPECT_EQ(out.m_bNenpiSyuukeiSyousai, 1);
  for (int t = 0; t < 3; ++t) {
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(out.m_aTab[t][k].m_strName, expected.m_aTab[t][k].m_strName) << t << k;
      EXPECT_EQ(out.m_aTab[t][k].m_timeKaishi, expected.m_aTab[t][k].m_timeKaishi) << t << k;
      EXPECT_EQ(out.m_aTab[t][k].m_timeSyuuryou, expected.m_aTab[t][k].m_timeSyuuryou) << t << k;
      EXPECT_EQ(out.m_aTab[t][k].m_bYuukou, expected.m_aTab[t][k].m_bYuukou) << t << k;
    }
  }
}

TEST(SyuukeiPeriodsModelTest, SavingToATabThatDoesNotExistCopiesNothing) {
  Model model;
  model.FromValues(Periods());
  model.OnInitDialog();
  // The visible rows now differ from the stored tabs, so a copy made for index -1 or 3, the two
  // values just outside 0 to 2, would turn a name into "x".
  model.m_strKikanName.fill("x");
  for (int tab : {-1, 3}) model.SaveTabData(tab);
  ToolOptionSyuukeiValues out;
  model.ToValues(out);
  for (int t = 0; t < 3; ++t) EXPECT_EQ(out.m_aTab[t][0].m_strName, std::to_string(t) + "-0");
}

}  // namespace

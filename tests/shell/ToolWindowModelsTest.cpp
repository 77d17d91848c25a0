// The list window's tool windows without windows: the money log window's tabs, rows, cells and total,
// the placement of kept rectangles on the displays present, and what closing, moving and the close
// messages keep in the document.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/AppendEntry.h"
#include "document/CTavimorDoc.h"
#include "document/QuietDocHost.h"
#include "records/CKyuuyu.h"
#include "shell/CMoneyLogViewDlgModel.h"
#include "shell/ToolWindowBook.h"
#include "support/MoneyTabCategories.h"
#include "support/TestEnv.h"
#include "widgets/WindowPlacement.h"

namespace {

// Each test gets its own new home and document, so what one test writes or appends does not reach
// another.
class ToolWindowModelsTest : public ::testing::Test {
 protected:
  // Claims the log's next free line by raising its count and returns a reference into the log, so
  // a caller can fill further fields afterwards. The item name joins category and amount, as in
  // "燃料1000", which lets a cell tell the line it came from.
  CMoneyLineData& Line(CLog& log, const std::string& syumoku, int kingaku, double suuryou = 1.0) {
    CMoneyLineData& line = log.GetMoneyLine(log.m_nMoneyLineCount++);
    line.m_strSyumoku = syumoku;
    line.m_strHinmei = syumoku + std::to_string(kingaku);
    line.m_nGoukeiKingakuKeihiKomi = kingaku;
    line.m_dSuuryou = suuryou;
    return line;
  }

  // Members are destroyed in reverse order, so the document goes before the host it was
  // constructed with, and the home outlasts both.
  testenv::TempHome home;
  testenv::MessageRecorder messages;
  QuietDocHost host;
  CTavimorDoc doc{host};
};

TEST_F(ToolWindowModelsTest, MoneyLogTabsListTheirLinesWithTheirTotal) {
  // Written before the model exists, because the tabs are built from the stored list: two names
  // give four tabs, with the all-lines tab in front and the one for other categories last.
  testenv::WriteMoneyTabCategories({"燃料", "駐車場"});
  CKyuuyu& log = AppendEntry<CKyuuyu>(doc, 1, 202, COleDateTime(2006, 3, 5, 9, 30, 0), "通勤", 12345);
  Line(log, "燃料", 1000);
  Line(log, "駐車場", 300);
  Line(log, "燃料", 2000);
  Line(log, "洗車用品", 40);  // not a tab category
  Line(log, "", 5);

  CMoneyLogViewDlgModel model;
  model.m_nTabCurSel = 1;
  model.FillFromLog(log);
  model.OnInitDialog();
  EXPECT_EQ(model.m_strTabName, (std::vector<std::string>{"一覧", "燃料", "駐車場", "その他の種目"}));
  EXPECT_EQ(model.m_nTabCount, 4);
  // Two rows of "燃料": each row carries its own line's cells although a line between was left out.
  ASSERT_EQ(model.RowCount(), 2);
  EXPECT_EQ(model.CellText(0, 0), "燃料1000");
  EXPECT_EQ(model.CellText(1, 0), "燃料2000");
  EXPECT_EQ(model.RowLine(1), 2);
  EXPECT_EQ(model.m_nGoukeiKingaku, 3000);
  struct Case {
    int tab;
    int rows;
    int total;
  };
  // Tab 0 sums all five lines, 1000 + 300 + 2000 + 40 + 5 = 3345; tab 3 takes the unlisted 40 and
  // the 5 without a category, 45.
  for (const Case& c : {Case{0, 5, 3345}, Case{2, 1, 300}, Case{3, 2, 45}}) {
    model.OnTcnSelchangeTab(c.tab);
    EXPECT_EQ(model.RowCount(), c.rows) << c.tab;
    EXPECT_EQ(model.m_nGoukeiKingaku, c.total) << c.tab;
  }
  EXPECT_TRUE(model.IsDispLine(3, 3));
  EXPECT_FALSE(model.IsDispLine(3, 1));

  CKyuuyu& empty = AppendEntry<CKyuuyu>(doc, 1, 202, COleDateTime(2006, 3, 6, 0, 0, 0), "", 0);
  // Refilling the same model from an entry without lines must clear the rows and total of the log
  // before, on every tab.
  model.FillFromLog(empty);
  for (int tab = 0; tab < 4; ++tab) {
    model.OnTcnSelchangeTab(tab);
    EXPECT_EQ(model.RowCount(), 0);
    EXPECT_EQ(model.m_nGoukeiKingaku, 0);
  }
}

TEST_F(ToolWindowModelsTest, MoneyLogCellsAndHeader) {
  testenv::WriteMoneyTabCategories({"燃料"});
  CKyuuyu& log = AppendEntry<CKyuuyu>(doc, 1, 202, COleDateTime(2006, 3, 5, 9, 30, 0), "通勤", 12345);
  CMoneyLineData& line = Line(log, "燃料", 2100, 0.5);
  line.m_strHinban = "R-1";
  line.m_nTanka = 140;
  line.m_nSyoukei = 2000;
  line.m_nSyouhizei = 100;
  line.m_nGoukeiKingaku = 2100;
  line.m_nKeihi = 0;
  line.m_strTenmei = "スタンド";
  line.m_dtShiharaibi = COleDateTime(2006, 3, 5, 0, 0, 0);
  line.m_strMemo = "メモ";
  CMoneyLogViewDlgModel model;
  model.FillFromLog(log);
  model.OnInitDialog();
  // In column order. The total stands twice, before and after the expenses column, and is 2100
  // both times because the expenses are 0.
  const char* cells[] = {"燃料2100",
                         "R-1",
                         "140",
                         ".50",
                         "2000",
                         "100",
                         "2100",
                         "0",
                         "2100",
                         "スタンド",
                         "2006 年 03月 05日(Sun)",
                         "燃料",
                         "メモ"};
  // The bound is the model's own column count, so a column added there needs its text in cells, or
  // the loop reads past the array.
  for (int c = 0; c < CMoneyLogViewDlgModel::kColumnCount; ++c)
    EXPECT_EQ(model.CellText(0, c), cells[c]) << c;
  EXPECT_EQ(CMoneyLogViewDlgModel::ColumnTitle(5), "消費税(外税)");
  EXPECT_EQ(CMoneyLogViewDlgModel::ColumnWidth(12), 200);
  // Quantities: two decimals, none before the point below 1, exactly 0 as .00, below 0.005 "****".
  const std::pair<double, const char*> quantities[] = {
      {1.0, "1.00"}, {0.05, ".05"}, {0.0, ".00"}, {0.004, "****"}};
  for (const auto& [q, text] : quantities) {
    model.m_aMoneyLine[0].m_dSuuryou = q;
    EXPECT_EQ(model.CellText(0, 3), text) << q;
  }
  EXPECT_EQ(model.m_header.strLogSyurui, "給油ログ");
  EXPECT_EQ(model.m_header.strHiduke, "2006 年 03月 05日 Sun");
  EXPECT_EQ(model.m_header.strEventTitle, "通勤");
  EXPECT_EQ(model.m_header.strOdometer, "12345Km");
}

TEST_F(ToolWindowModelsTest, KeptRectanglesAreUsedOnlyWhereTheyCanBeReached) {
  const std::vector<WindowRect> two = {{0, 0, 1280, 1024}, {1280, 0, 3200, 1080}};
  struct Case {
    const char* name;
    CRect kept;
    bool usable;
  };
  // The straddling rectangle has 100 of its 600 px on the first display and 500 on the second, and
  // passes; one with 300 of 600 px off every display fails. The size cases miss narrowly: 1300 px
  // against 1280 across, 1030 against 1024 down.
  const Case cases[] = {
      {"on the first display", {100, 100, 700, 500}, true},
      {"corners given the other way round", {700, 500, 100, 100}, true},
      {"on the second display", {2000, 200, 2600, 700}, true},
      {"mostly on the second", {1180, 100, 1780, 500}, true},
      {"half off every display", {-300, 100, 300, 500}, false},
      {"where a display was", {3300, 100, 3900, 500}, false},
      {"wider than its display", {0, 0, 1300, 500}, false},
      {"higher than its display", {100, 0, 500, 1030}, false},
      {"empty", {100, 100, 100, 500}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckWindowRectOnScreen(c.kept, two) == TRUE, c.usable) << c.name;
  // The second display is gone: its window comes back at its own rectangle.
  const std::vector<WindowRect> one = {{0, 0, 1280, 1024}};
  const CRect own{40, 40, 440, 340};
  EXPECT_EQ(ToolWindowRect({2000, 200, 2600, 700}, own, two), (CRect{2000, 200, 2600, 700}));
  EXPECT_EQ(ToolWindowRect({2000, 200, 2600, 700}, own, one), own);
  EXPECT_EQ(ToolWindowRect({}, own, one), own);
  EXPECT_EQ(ToolWindowRect({0, 0, 1400, 600}, own, one), own);
}

TEST_F(ToolWindowModelsTest, CloseMoveAndCloseMessagesKeepWhatTravelsInTheFile) {
  // slotOf points to a function giving pointers into the document, so the same steps run for both
  // windows and each write lands in the document's own fields.
  for (auto slotOf : {&MoneyLogViewSlot, &MyWebLogViewSlot}) {
    doc.SetModifiedFlag(FALSE);
    const EntryWindowSlot slot = slotOf(doc);
    *slot.pbOn = 1;
    KeepEntryWindowRect(doc, slot, *slot.pRect);
    EXPECT_FALSE(doc.IsModified()) << "an unchanged rectangle";
    KeepEntryWindowRect(doc, slot, {10, 20, 410, 320});
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(*slot.pRect, (CRect{10, 20, 410, 320}));

    doc.SetModifiedFlag(FALSE);
    // Closing clears the open flag even when the state is unchanged, and that flag alone does not
    // mark the document modified.
    KeepEntryWindowState(doc, slot, *slot.pnState);
    EXPECT_FALSE(doc.IsModified()) << "an unchanged state";
    EXPECT_EQ(*slot.pbOn, 0);
    *slot.pbOn = 1;
    KeepEntryWindowState(doc, slot, 3);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(*slot.pnState, 3);
    EXPECT_EQ(*slot.pbOn, 0);
  }
  EXPECT_EQ(doc.m_nMoneyLogViewTab, 3);
  EXPECT_EQ(doc.m_nMyWebLogViewState, 3);
  EXPECT_EQ(doc.m_rectMyWebLogView, (CRect{10, 20, 410, 320}));

  doc.SetModifiedFlag(FALSE);
  // Unlike a changed state in the slots above, this tab is stored without marking the document
  // modified.
  KeepNenpiSyuukeiTab(doc, 4);
  EXPECT_EQ(doc.m_nSyuukeiNenpiDlgTab, 4);
  EXPECT_FALSE(doc.IsModified());
}

}  // namespace

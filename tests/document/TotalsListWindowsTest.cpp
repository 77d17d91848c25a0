// The totals list windows without their controls: the fuel-economy columns and cells, the rows each tab
// lists, the money sum, the order after a click on a column, the kept tabs, a damaged totals file, and
// the two document commands that show the money and driving windows.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "DocFixture.h"
#include "TotalsBook.h"
#include "document/CNenpiSyuukeiData.h"
#include "document/CSyukeiData3Soukou.h"
#include "document/CSyuukeiData1.h"
#include "document/CSyuukeiData2Money.h"
#include "document/CToolSyuukeiMoneyDlgModel.h"
#include "document/CToolSyuukeiNenpiDlgModel.h"
#include "document/CToolSyuukeiSoukouDlgModel.h"
#include "document/MoneySyumokuTabs.h"
#include "support/MoneyTabCategories.h"
#include "support/RecordBookGenerator.h"

using namespace totalsbook;

namespace {

// The book's title is also the prefix of its totals file names.
const std::string kTitle = "マイカー";

COleDateTime D(int y, int m, int d) { return COleDateTime(y, m, d, 0, 0, 0); }

// A row with only what the window tests look at: the kind number picks its tab, the period text is
// column 0 and the log count is column 40.
std::unique_ptr<CNenpiSyuukeiData> NenpiRow(int nKind, const std::string& kikan, int nLogs) {
  auto row = std::make_unique<CNenpiSyuukeiData>();
  row->m_aJouken.m_nSyuukeiKind = nKind;
  row->m_aJouken.m_strSyuukeiKikanName = kikan;
  row->m_aJouken.m_nSoukouPaternGenteiSyuukei = 4;
  row->m_aJouken.m_nSoukouPaternAcOffGenteiSyuukei = 2;
  row->m_nSyuukeiLogCount = nLogs;
  return row;
}

// The windows read their rows from the totals files, so a test writes a file first and then opens
// the model with the same title.
class TotalsListWindowsTest : public DocTest {
 protected:
  /// The fuel-economy totals file of the title holding these rows (standard totals).
  void WriteNenpiRows(std::vector<std::unique_ptr<CNenpiSyuukeiData>> rows, BOOL bSyousai = 0) {
    // The flag selects the standard or the detailed totals, which are kept in separate files, so
    // writing one leaves the other alone.
    CSyuukeiData1 totals(bSyousai);
    for (auto& row : rows) totals.m_NenpiSyuukeiDataList.push_back(std::move(row));
    ASSERT_TRUE(totals.SaveSyuukeiData1File(kTitle));
  }
};

// Columns 3 to 5 repeat the three Km/L figures that open the blocks further right: average from
// 14, highest from 22, lowest from 30, eight units each. The units are shown in another order than
// they are stored: column 16 (Km/100円) shows 5.00, which is place 4, and column 18 (Mile/L) shows
// 3.00, which is place 2.
TEST_F(TotalsListWindowsTest, FuelColumnsTitleAndFormatEveryFigure) {
  CNenpiSyuukeiData row;
  CNenpiSyuukeiJouken& j = row.m_aJouken;
  j.m_strSyuukeiKikanName = "季別集計　１月～　３月";
  // The year 400 stands for every year and is shown as "****年".
  j.m_timeKikanKaishi = D(400, 1, 1);
  j.m_timeKikanSyuuryou = D(2006, 3, 31);
  j.m_nSoukouPaternGenteiSyuukei = 2;
  j.m_nSoukouPaternAcOffGenteiSyuukei = 1;
  j.m_strEventTitleJouken = "通勤";
  j.m_strOilNameJouken = "オイルA";
  j.m_strEngineOilTenkazaiJouken = "添加剤E";
  j.m_strNenryouSyuruiJouken = "レギュラー";
  j.m_strNenryouBrandJouken = "B : レギュラー";
  j.m_strNenryouTenkazaiJouken = "添加剤F";
  // Distinct values per place: average 1..8, highest 11..18, lowest 21..28 (place p holds base + p + 1).
  for (std::size_t p = 0; p < 8; ++p) {
    row.m_dNenpiHeikin[p] = 1.0 + static_cast<double>(p);
    row.m_dNenpiSaikou[p] = 11.0 + static_cast<double>(p);
    row.m_dNenpiSaitei[p] = 21.0 + static_cast<double>(p);
  }
  // Values below one are shown without a leading zero: 0.5 becomes ".50", and the zero on the next
  // line becomes ".00".
  row.m_dNenpiHeikin[1] = 0.5;
  row.m_dNenpiSaitei[7] = 0.0;
  row.m_nSoukouKyoriGoukei = 1234;
  row.m_dKyuuyuRyouGoukei = 98.5;
  row.m_nSyuukeiLogCount = 3;

  struct Case {
    int column;
    const char* title;
    const char* cell;
  };
  const Case cases[] = {
      {0, "集計方法", "季別集計　１月～　３月"},
      {1, "集計開始日付", "****年 01月 01日"},
      {2, "集計終了日付", "2006 年 03月 31日"},
      {3, "平均燃費( Km/L )", "1.00"},
      {4, "最高燃費( Km/L )", "11.00"},
      {5, "最低燃費( Km/L )", "21.00"},
      {6, "走行パターン条件", "高燃費走行のみ"},
      {7, "走行パターンエアコンオフ条件", "エアコンオフ"},
      {8, "イベントタイトル条件", "通勤"},
      {9, "オイル名条件", "オイルA"},
      {10, "エンジンオイル添加剤名称条件", "添加剤E"},
      {11, "燃料種類条件", "レギュラー"},
      {12, "燃料（ブランド＋燃料種類）名条件", "B : レギュラー"},
      {13, "燃料添加剤名称条件", "添加剤F"},
      {14, "平均燃費( Km/L )", "1.00"},
      {15, "平均燃費( L/100Km )", ".50"},
      {16, "平均燃費( Km/100円 )", "5.00"},
      {17, "平均燃費( 円/Km )", "7.00"},
      {18, "平均燃費( Mile/L )", "3.00"},
      {19, "平均燃費( L/100Mile )", "4.00"},
      {20, "平均燃費( Mile/100円 )", "6.00"},
      {21, "平均燃費( 円/Mile )", "8.00"},
      {22, "最高燃費( Km/L )", "11.00"},
      {25, "最高燃費( 円/Km )", "17.00"},
      {26, "最高燃費( Mile/L )", "13.00"},
      {29, "最高燃費( 円/Mile )", "18.00"},
      {30, "最低燃費( Km/L )", "21.00"},
      {32, "最低燃費( Km/100円 )", "25.00"},
      {36, "最低燃費( Mile/100円 )", "26.00"},
      {37, "最低燃費( 円/Mile )", ".00"},
      {38, "走行距離の合計", "1234"},
      {39, "区間給油量の合計", "98.50"},
      {40, "集計に用いたログの数", "3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CNenpiSyuukeiData::GetListColumnData(0, c.column), c.title) << c.column;
    EXPECT_EQ(row.GetListData(3, c.column), c.cell) << c.column;
  }
  // Columns run from 0 to 40; a number past either end is a fatal error, not an empty cell.
  EXPECT_THROW(CNenpiSyuukeiData::GetListColumnData(0, 41), platform::FatalErrorException);
  EXPECT_THROW(row.GetListData(0, -1), platform::FatalErrorException);
}

// Tab 0 lists all rows and tabs 1 to 5 the rows of the kind with the same number. The kinds below
// give 8 rows on tab 0, then 1, 2, 1, 3 and 1.
TEST_F(TotalsListWindowsTest, FuelTabsListTheirPeriodKindsAndKeepTheTab) {
  std::vector<std::unique_ptr<CNenpiSyuukeiData>> rows;
  const int kinds[] = {1, 2, 2, 3, 4, 4, 4, 5};
  for (int k : kinds) rows.push_back(NenpiRow(k, "k" + std::to_string(k), k));
  WriteNenpiRows(std::move(rows));

  CToolSyuukeiNenpiDlgModel model;
  // The kept tab has to be set before OnInitDialog, which selects it and lists its rows.
  model.m_nTabSaved = 2;
  model.OnInitDialog(kTitle);
  EXPECT_EQ(model.m_strSyuukeiHouhou, "標準集計");
  EXPECT_EQ(model.m_nTabCurrent, 2);
  ASSERT_EQ(model.RowCount(), 2u);
  EXPECT_EQ(model.CellText(0, 0), "k2");
  const std::size_t expected[] = {8, 1, 2, 1, 3, 1};
  for (int tab = 0; tab < CToolSyuukeiNenpiDlgModel::kTabCount; ++tab) {
    model.OnTcnSelchangeTab(tab);
    EXPECT_EQ(model.RowCount(), expected[tab]) << "tab " << tab;
  }
  model.OnTcnSelchangeTab(4);
  // Changing tabs moves only the current tab; OnOK copies it to the kept one.
  model.OnOK();
  EXPECT_EQ(model.m_nTabSaved, 4);

  CToolSyuukeiNenpiDlgModel damagedTab;
  damagedTab.m_nTabSaved = 9;  // from a damaged file
  damagedTab.OnInitDialog(kTitle);
  EXPECT_EQ(damagedTab.m_nTabCurrent, 0);
  EXPECT_EQ(damagedTab.RowCount(), 8u);
}

// The two files hold one and two rows, so the row count tells which was read.
TEST_F(TotalsListWindowsTest, FuelWindowReadsTheFileOfItsMethod) {
  std::vector<std::unique_ptr<CNenpiSyuukeiData>> standard;
  standard.push_back(NenpiRow(1, "標準", 1));
  WriteNenpiRows(std::move(standard));
  std::vector<std::unique_ptr<CNenpiSyuukeiData>> detailed;
  detailed.push_back(NenpiRow(1, "詳細a", 1));
  detailed.push_back(NenpiRow(1, "詳細b", 1));
  WriteNenpiRows(std::move(detailed), 1);

  CToolSyuukeiNenpiDlgModel model;
  model.OnInitDialog(kTitle);
  EXPECT_EQ(model.RowCount(), 1u);
  // Switching the method reads the other file and replaces both the rows and the method's text.
  model.ResetSyuukeiHouhou(1, kTitle);
  EXPECT_EQ(model.m_strSyuukeiHouhou, "詳細集計");
  ASSERT_EQ(model.RowCount(), 2u);
  EXPECT_EQ(model.CellText(1, 0), "詳細b");
  // Only 0 and 1 are methods.
  EXPECT_THROW(model.SetStrSyuukeiHouhouSyousai(2), platform::FatalErrorException);
}

TEST_F(TotalsListWindowsTest, DamagedTotalsFilesAreToldAndListNothing) {
  std::vector<std::unique_ptr<CNenpiSyuukeiData>> rows;
  rows.push_back(NenpiRow(1, "a", 1));
  WriteNenpiRows(std::move(rows));
  CToolSyuukeiNenpiDlgModel model;
  model.OnInitDialog(kTitle);
  // The window starts with a row from a good file, so the zero after the damage shows that old
  // rows are dropped when reading fails.
  ASSERT_EQ(model.RowCount(), 1u);

  for (const char* name : {"SyuukeiData1.dat", "SyuukeiData2.dat", "SyukeiData3Soukou.dat"})
    std::ofstream(DataFile(kTitle + name), std::ios::binary) << "\x05\x00\xff";
  // Cleared so that the count at the end covers just the three damaged files.
  messages.texts.clear();
  model.ResetSyuukeiHouhou(0, kTitle);
  EXPECT_EQ(model.RowCount(), 0u);
  CToolSyuukeiMoneyDlgModel money;
  money.OnInitDialog(kTitle);
  EXPECT_EQ(money.MoneyLogRowCount(), 0u);
  EXPECT_EQ(money.SyuukeiRowCount(), 0u);
  CToolSyuukeiSoukouDlgModel soukou;
  soukou.OnInitDialog(kTitle);
  EXPECT_EQ(soukou.RowCount(), 0u);
  // One message per window. The money window fills two lists, but from a single file, so it also
  // reports once.
  EXPECT_EQ(messages.texts.size(), 3u);
}

// The first click on a column sorts numbers from the largest and texts ascending; a second click
// on the same column turns the order round. Clicking another column starts again with its own
// first order.
TEST_F(TotalsListWindowsTest, SortingOrdersNumbersThenTextsAndFlips) {
  // Column 40 (the number of logs) holds whole numbers; column 0 texts; column 3 decimals or "****".
  std::vector<std::unique_ptr<CNenpiSyuukeiData>> rows;
  // By name the rows are d (5 logs, 10.50), c (12, "****"), b (5, 9.25) and a (7, 10.50). The
  // equal counts of d and b test that ties stay stable, and 0.001 is a figure shown as the text
  // "****".
  const int logs[] = {5, 12, 5, 7};
  const double kmL[] = {10.5, 0.001, 9.25, 10.5};
  for (int i = 0; i < 4; ++i) {
    rows.push_back(NenpiRow(1, std::string(1, static_cast<char>('d' - i)), logs[i]));
    rows.back()->m_dNenpiHeikin[0] = kmL[i];
  }
  WriteNenpiRows(std::move(rows));
  CToolSyuukeiNenpiDlgModel model;
  model.OnInitDialog(kTitle);
  // Reads one column from top to bottom through the cell texts, as the list would show it.
  auto column = [&](int c) {
    std::vector<std::string> cells;
    for (std::size_t r = 0; r < model.RowCount(); ++r) cells.push_back(model.CellText(r, c));
    return cells;
  };
  auto names = [&] { return column(0); };

  model.OnLvnColumnclickList(40);  // largest first; equal cells keep their order
  EXPECT_EQ(names(), (std::vector<std::string>{"c", "a", "d", "b"}));
  // The counts now run 5, 5, 7, 12, and d still stands before b.
  model.OnLvnColumnclickList(40);
  EXPECT_EQ(names(), (std::vector<std::string>{"d", "b", "a", "c"}));
  model.OnLvnColumnclickList(0);  // texts ascending on the first click
  EXPECT_EQ(names(), (std::vector<std::string>{"a", "b", "c", "d"}));
  // Coming from the order a, b, c, d, the two 10.50 rows lead and c with its "****" goes last.
  model.OnLvnColumnclickList(3);  // decimals first, largest down, then the text "****"
  EXPECT_EQ(column(3), (std::vector<std::string>{"10.50", "10.50", "9.25", "****"}));
  EXPECT_EQ(model.m_nSortColumn, 3);
  EXPECT_EQ(model.m_bSortFlag, 1);
  model.OnLvnColumnclickList(3);  // the whole order reversed, the text first
  EXPECT_EQ(column(3), (std::vector<std::string>{"****", "9.25", "10.50", "10.50"}));
  EXPECT_EQ(model.m_bSortFlag, 0);
}

// A line belongs to the tab of its category. Lines whose category has no tab go to "その他の種目", the
// last tab; here those are a removed category, the catch-all name itself, an empty name and one
// named like the first tab.
TEST_F(TotalsListWindowsTest, MoneyLinesFollowTheirCategoryTabAndSum) {
  testenv::WriteMoneyTabCategories({"燃料", "駐車場", "削除後"});
  // The lines were totalled while "削除後" was still a tab; it is removed from the tab list afterwards.
  CSyuukeiData2Money totals(0);
  auto line = [&](const std::string& syumoku, int kingaku) {
    auto row = std::make_unique<CMoneySyuukeiData>();
    row->m_aMoneyLineData.m_strSyumoku = syumoku;
    row->m_aMoneyLineData.m_nGoukeiKingakuKeihiKomi = kingaku;
    totals.m_MoneySyuukeiDataList.push_back(std::move(row));
  };
  line("燃料", 1000);
  line("燃料", 2000);
  line("駐車場", 300);
  line("削除後", 40);
  line("その他の種目", 5);
  line("", 6);
  // A category called "一覧" must not be taken for the tab of that name, which lists everything.
  line("一覧", 7);
  ASSERT_TRUE(totals.SaveSyuukeiData2File(kTitle));
  // Written after the totals are saved, so the file still holds a category that the window no
  // longer finds among its tabs.
  testenv::WriteMoneyTabCategories({"燃料", "駐車場"});

  CToolSyuukeiMoneyDlgModel model;
  model.OnInitDialog(kTitle);
  EXPECT_EQ(model.m_strSyumokuTab, (std::vector<std::string>{"一覧", "燃料", "駐車場", "その他の種目"}));
  EXPECT_EQ(model.m_nCountSyumokuTab, 4);
  struct Case {
    int tab;
    std::size_t rows;
    int sum;
  };
  // Tab 0 adds up all seven lines to 3358. Tab 3 takes the four lines without a tab: 40 + 5 + 6 +
  // 7 = 58.
  for (const Case& c : {Case{0, 7, 3358}, Case{1, 2, 3000}, Case{2, 1, 300}, Case{3, 4, 58}}) {
    model.OnTcnSelchangeTabMoneyLog(c.tab);
    EXPECT_EQ(model.MoneyLogRowCount(), c.rows) << "tab " << c.tab;
    EXPECT_EQ(model.m_nGoukeiKingaku, c.sum) << "tab " << c.tab;
  }
  // The question is put to the current tab, still tab 3 from the loop above. After the change to
  // tab 1 the same category is no longer on it.
  EXPECT_TRUE(model.IsSyumokuInTab("削除後"));
  EXPECT_FALSE(model.IsSyumokuInTab("燃料"));
  model.OnTcnSelchangeTabMoneyLog(1);
  EXPECT_FALSE(model.IsSyumokuInTab("削除後"));
  EXPECT_EQ(model.MoneyLogColumnTitle(10), "合計金額経費込み");
  EXPECT_EQ(model.MoneyLogColumnWidth(1), 138);
  EXPECT_EQ(model.MoneyLogCell(0, 0), "燃料");
}

TEST_F(TotalsListWindowsTest, GrandTotalAndDrivingTabsListByKindNumber) {
  testenv::WriteMoneyTabCategories({"燃料", "駐車場"});
  CSyuukeiData2Money money(0);
  CSyukeiData3Soukou soukou(0);
  for (int kind = 0; kind <= 5; ++kind) {
    // Money kinds count from 0, driving kinds from 1: kind k is on money tab k + 1 and driving tab k.
    money.GetMoneySougouSyuukeiData("イベントタイトル別", "p" + std::to_string(kind), "t", kind);
    soukou.GetSoukouSyuukeiData("", "p" + std::to_string(kind), "t", kind);
  }
  // A second row of kind 1, so that one tab lists two. Amount place 2 appears in column 6, because
  // four condition and date columns come first and column 4 is the total, place 0.
  money.GetMoneySougouSyuukeiData("イベントタイトル別", "p1b", "t", 1)->m_nSyumokuKingaku[2] = 77;
  ASSERT_TRUE(money.SaveSyuukeiData2File(kTitle));
  ASSERT_TRUE(soukou.SaveSyukeiData3SoukouFile(kTitle));

  CToolSyuukeiMoneyDlgModel m;
  // Money tab 2 lists kind 1, hence "p1" and "p1b" and not "p2".
  m.m_nTabSyuukei = 2;
  m.OnInitDialog(kTitle);
  ASSERT_EQ(m.SyuukeiRowCount(), 2u);
  EXPECT_EQ(m.SyuukeiCell(0, 0), "p1");
  EXPECT_EQ(m.SyuukeiCell(1, 0), "p1b");
  EXPECT_EQ(m.SyuukeiCell(1, 6), "77");
  // Five fixed columns, the two categories and the catch-all one.
  EXPECT_EQ(m.SyuukeiColumnCount(), 8);
  const char* titles[] = {"条件（期間）", "条件（ｲﾍﾞﾝﾄﾀｲﾄﾙ）", "集計開始日付", "集計終了日付", "合計", "燃料",
                          "駐車場",       "その他の種目"};
  for (int c = 0; c < 8; ++c) EXPECT_EQ(m.SyuukeiColumnTitle(c), titles[c]) << c;
  EXPECT_EQ(m.SyuukeiColumnWidth(0), 133);
  EXPECT_EQ(m.SyuukeiColumnWidth(7), 60);
  m.OnTcnSelchangeTabSyuukei(0);
  // The first tab lists all seven rows, including kind 5, which in the money totals lies past the
  // last kind.
  EXPECT_EQ(m.SyuukeiRowCount(), 7u);
  m.OnTcnSelchangeTabSyuukei(1);
  EXPECT_EQ(m.SyuukeiRowCount(), 1u);
  EXPECT_EQ(m.SyuukeiCell(0, 0), "p0");

  CToolSyuukeiSoukouDlgModel s;
  // Driving tab 1 lists kind 1 directly, without the shift by one of the money tabs.
  s.m_nTab = 1;
  s.OnInitDialog(kTitle);
  ASSERT_EQ(s.RowCount(), 1u);
  EXPECT_EQ(s.CellText(0, 0), "p1");
  s.OnTcnSelchangeTab(5);
  EXPECT_EQ(s.CellText(0, 0), "p5");
  s.OnTcnSelchangeTab(0);
  EXPECT_EQ(s.RowCount(), 6u);
  EXPECT_EQ(CToolSyuukeiSoukouDlgModel::GetColumnDataInDlg(21), "少なからず雨が降った率（％）");
  EXPECT_EQ(CToolSyuukeiSoukouDlgModel::GetColumnDataInDlg(33), "集計終了日付");
  // The driving columns end at 33, and the next number is a fatal error.
  EXPECT_THROW(CToolSyuukeiSoukouDlgModel::GetColumnDataInDlg(34), platform::FatalErrorException);
}

// With one category the money window has tabs 0 to 2. A kept tab outside the tabs in use falls
// back to 0, and 2, the last valid one, is kept.
TEST_F(TotalsListWindowsTest, KeptTabsOutOfRangeSelectTheFirstTab) {
  testenv::WriteMoneyTabCategories({"燃料"});
  CToolSyuukeiMoneyDlgModel m;
  m.m_nTabSyumoku = 3;  // past "その他の種目", inside the 32 slots
  m.m_nTabSyuukei = -1;
  m.OnInitDialog(kTitle);
  EXPECT_EQ(m.m_nTabSyumoku, 0);
  EXPECT_EQ(m.m_nTabSyuukei, 0);
  m.m_nTabSyumoku = 2;
  m.OnInitDialog(kTitle);
  EXPECT_EQ(m.m_nTabSyumoku, 2);
  CToolSyuukeiSoukouDlgModel s;
  // Driving tabs run from 0 to 5, so 6 is the first value out of range.
  s.m_nTab = 6;
  s.OnInitDialog(kTitle);
  EXPECT_EQ(s.m_nTab, 0);
}

// There are 32 places, and "一覧" and "その他の種目" always take two of them, which leaves 30 for
// categories. Of the 32 written here the last two get no tab.
TEST_F(TotalsListWindowsTest, MoreThanThirtyTabCategoriesShowTheFirstThirty) {
  std::vector<std::string> names;
  for (int i = 1; i <= 32; ++i) names.push_back("種目" + std::to_string(i));
  testenv::WriteMoneyTabCategories(names);
  const std::vector<std::string> tabs = MoneySyumokuTabNames();
  ASSERT_EQ(tabs.size(), 32u);
  EXPECT_EQ(tabs[0], "一覧");
  EXPECT_EQ(tabs[30], "種目30");
  EXPECT_EQ(tabs[31], "その他の種目");
  // The lines of the categories left out are "その他の種目" lines.
  EXPECT_TRUE(IsSyumokuOnTab(tabs, 31, "種目31"));
  EXPECT_FALSE(IsSyumokuOnTab(tabs, 30, "種目31"));
  // A tab number past the list is answered with false.
  EXPECT_FALSE(IsSyumokuOnTab(tabs, 32, "種目31"));
}

// The dialogs get the kept tabs by reference. The command stores what they return and marks the
// document modified only if a tab has changed, so just looking at the totals does not ask for a
// save.
TEST_F(TotalsListWindowsTest, TotalsCommandsKeepTheTabsTheWindowsReturn) {
  auto doc = NewDoc();
  doc->m_strTitle = kTitle;
  doc->m_nSyuukeiMoneyDlgTab1 = 2;
  doc->m_nSyuukeiMoneyDlgTab2 = 3;
  doc->m_nSyuukeiSoukouDlgTab = 1;

  // A handler that leaves both numbers alone, like a window closed on the tabs it opened with.
  host.syuukeiMoneyDialog = [](int&, int&) {};
  doc->OnToolSyuukeiMoney();
  EXPECT_TRUE(host.Called("syuukei-money:2:3"));
  EXPECT_FALSE(doc->IsModified());
  // The command also leaves the book's title in the profile.
  EXPECT_EQ(ProfileTitle(), kTitle);

  // Only the second tab changes, so the first must keep its 2.
  host.syuukeiMoneyDialog = [](int&, int& nTabSyuukei) { nTabSyuukei = 5; };
  doc->OnToolSyuukeiMoney();
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(doc->m_nSyuukeiMoneyDlgTab1, 2);
  EXPECT_EQ(doc->m_nSyuukeiMoneyDlgTab2, 5);

  // Reset, or the change made through the money window would hide what the driving command does.
  doc->SetModifiedFlag(FALSE);
  doc->OnToolSyuukeiSoukou();
  EXPECT_TRUE(host.Called("syuukei-soukou:1"));
  EXPECT_FALSE(doc->IsModified());
  host.syuukeiSoukouDialog = [](int& nTab) { nTab = 4; };
  doc->OnToolSyuukeiSoukou();
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(doc->m_nSyuukeiSoukouDlgTab, 4);
}

// Checks on a large book that the tabs divide the rows without losing or repeating one: the rows
// of tabs 1 and up must add up to those of tab 0.
TEST_F(TotalsListWindowsTest, TheTabsOfAGeneratedBooksTotalsShareOutEveryRow) {
  auto doc = NewDoc();
  doc->m_strTitle = kTitle;
  recordbook::GeneratorOptions options;
  options.nEntries = 2000;
  recordbook::RecordBookGenerator(options).Fill(*doc);
  doc->RecalculateLogs();
  doc->RecalculateSyuukei();
  doc->WriteSyuukeiFiles();  // as the totals commands do before their windows read the files
  // The expected line count and sum are taken straight from the entries, independent of the totals
  // and their files.
  int nLines = 0, nSum = 0;
  for (const auto& log : doc->m_LogList)
    for (int i = 0; i < log->m_nMoneyLineCount; ++i, ++nLines)
      nSum += log->GetMoneyLine(i).m_nGoukeiKingakuKeihiKomi;

  // Every money line is on "一覧" and on exactly one of the other category tabs.
  CToolSyuukeiMoneyDlgModel money;
  money.OnInitDialog(kTitle);
  ASSERT_GT(nLines, 0);
  EXPECT_EQ(money.MoneyLogRowCount(), static_cast<std::size_t>(nLines));
  EXPECT_EQ(money.m_nGoukeiKingaku, nSum);
  std::size_t nRows = 0;
  int nTabSums = 0;
  // Starts at 1 because tab 0 already holds every line and would double the count.
  for (int tab = 1; tab < money.m_nCountSyumokuTab; ++tab) {
    money.OnTcnSelchangeTabMoneyLog(tab);
    nRows += money.MoneyLogRowCount();
    nTabSums += money.m_nGoukeiKingaku;
  }
  EXPECT_EQ(nRows, static_cast<std::size_t>(nLines));
  EXPECT_EQ(nTabSums, nSum);

  // Every grand-total, driving and fuel-economy row is on "一覧" and on the tab of its kind.
  auto sharedOut = [](auto& model, int nTabs, auto select, auto count) {
    select(model, 0);
    const std::size_t all = count(model);
    std::size_t parts = 0;
    for (int tab = 1; tab < nTabs; ++tab) {
      select(model, tab);
      parts += count(model);
    }
    // Without this check an empty window would pass, as zero equals zero.
    EXPECT_GT(all, 0u);
    EXPECT_EQ(parts, all);
  };
  sharedOut(
      money, CToolSyuukeiMoneyDlgModel::kSyuukeiTabCount,
      [](auto& m, int t) { m.OnTcnSelchangeTabSyuukei(t); }, [](auto& m) { return m.SyuukeiRowCount(); });
  CToolSyuukeiSoukouDlgModel soukou;
  soukou.OnInitDialog(kTitle);
  sharedOut(
      soukou, CToolSyuukeiSoukouDlgModel::kTabCount, [](auto& m, int t) { m.OnTcnSelchangeTab(t); },
      [](auto& m) { return m.RowCount(); });
  CToolSyuukeiNenpiDlgModel nenpi;
  nenpi.OnInitDialog(kTitle);
  sharedOut(
      nenpi, CToolSyuukeiNenpiDlgModel::kTabCount, [](auto& m, int t) { m.OnTcnSelchangeTab(t); },
      [](auto& m) { return m.RowCount(); });
  // No window may have reported a damaged file. The text after the check is evaluated only on
  // failure, when there is a first message to show.
  EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
}

}  // namespace

// The list window's rows without a window: columns and widths, cells and titles by tab, icons, alarm rows,
// the alarm band, the selection clamp and the column sort.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "document/AppendEntry.h"
#include "document/CTavimorDoc.h"
#include "document/LogTabFilter.h"
#include "document/QuietDocHost.h"
#include "platform/Seams.h"
#include "records/CKyuuyu.h"
#include "records/CSoukou.h"
#include "records/CTeikiOil.h"
#include "records/CTeikiSolid.h"
#include "shell/ListCells.h"
#include "shell/ListColumns.h"
#include "shell/LogListModel.h"
#include "support/RecordBookGenerator.h"
#include "support/TestEnv.h"
#include "widgets/ListDateColumns.h"

namespace {

// The tests fill a document through the fixture's helpers, build a list model for one tab and
// compare its rows, header and cell texts with the free functions for columns, cells and icons.
// The filter picks a tab's rows from the entries' codes, while the entry's class decides what its
// cells say, so the two can be set against each other. Positions in the document, not row numbers,
// identify entries, which is how a sorted list is checked against its unsorted source. Build has
// to run again after the document or its options change, because the model keeps its texts and
// rows. Entries made by the helpers share this one date, so it never tells two of them apart.
const COleDateTime kDay(2005, 3, 4, 10, 0, 0);

// The declaration order matters: doc is constructed from host, so host has to stand above it, and
// members are destroyed in reverse.
class ListModelTest : public ::testing::Test {
 protected:
  testenv::TempHome home;
  testenv::MessageRecorder messages;
  QuietDocHost host;
  CTavimorDoc doc{host};

  // The count defaults to 1 here and in Fuel, but to 0 in Oil, Spot and Wash. It drives the icon
  // tests: a Drive with count 0 gets icon 5, with count 2 icon 0.
  CSoukou& Drive(int odo, int count = 1) {
    auto& e = AppendEntry<CSoukou>(doc, 0, 204, kDay, "drive", odo);
    e.m_nCount = count;
    return e;
  }
  CKyuuyu& Fuel(int odo, int count = 1) {
    auto& e = AppendEntry<CKyuuyu>(doc, 1, 202, kDay, "fuel", odo);
    e.m_nCount = count;
    return e;
  }
  // Count 0 by default, because an entry with a count is left out of the alarm list whatever its
  // flags are.
  CTeikiOil& Oil(int odo, int count = 0) {
    auto& e = AppendEntry<CTeikiOil>(doc, 2, 200, kDay, "oil", odo);
    e.m_nCount = count;
    return e;
  }
  // The type code and m_iTeikiSyubetu are passed separately, so a test can make an entry whose
  // code and class disagree, such as code 50 with 3.
  CTeikiSolid& Spot(WORD type, int teiki, int odo, int count = 0) {
    auto& e = AppendEntry<CTeikiSolid>(doc, type, 200, kDay, "spot", odo);
    e.m_iTeikiSyubetu = teiki;
    e.m_nCount = count;
    return e;
  }
  // Type 50 with class 7 is the matching pair; Spot(50, 3, ...) below is the one that disagrees.
  CTeikiSolid& Wash(int odo, int count = 0) {
    auto& e = AppendEntry<CTeikiSolid>(doc, 50, 203, kDay, "wash", odo);
    e.m_iTeikiSyubetu = 7;
    e.m_nCount = count;
    return e;
  }
};

std::vector<std::string> Titles(const LogListModel& model) {
  std::vector<std::string> titles;
  for (const ListHeaderColumn& c : model.Header()) titles.push_back(c.strTitle);
  return titles;
}

// The count and the last column together catch a column dropped from or added to a tab's table,
// and the two indexed titles catch a shift in the middle.
TEST(ListColumns, EachTabHasItsTitlesAndWidths) {
  struct Case {
    int tab;
    std::size_t count;
    const char* last;
    int lastWidth;
  };
  const Case cases[] = {{0, 8, "ｶｳﾝﾄ(ALL)", 80},  {1, 30, "ｶｳﾝﾄ(ALL)", 80}, {2, 38, "ｶｳﾝﾄ(ALL)", 80},
                        {3, 15, "ｶｳﾝﾄ(ALL)", 80}, {4, 17, "ｶｳﾝﾄ(ALL)", 80}, {5, 15, "ｶｳﾝﾄ(ALL)", 80},
                        {6, 11, "ｶｳﾝﾄ(ALL)", 80}};
  for (const Case& c : cases) {
    const auto columns = LogListColumns(c.tab);
    ASSERT_EQ(columns.size(), c.count) << "tab " << c.tab;
    EXPECT_STREQ(columns.back().strTitle, c.last);
    EXPECT_EQ(columns.back().nWidth, c.lastWidth);
  }
  EXPECT_STREQ(LogListColumns(2)[15].strTitle, "日付");
  EXPECT_STREQ(LogListColumns(1)[19].strTitle, "仮想燃費（走行状況に応じ想定した燃費）Km/L");
  // Valid tabs run from 0 to 6; the next number gives an empty table rather than ending the
  // program, unlike the lookups by title.
  EXPECT_TRUE(LogListColumns(7).empty());
  EXPECT_EQ(AlarmListColumns().size(), 7u);
}

TEST(ListColumns, WidthLookupByTitle) {
  struct Case {
    const char* title;
    int log;
    int alarm;  // -1: the alarm list does not know it
  };
  const Case cases[] = {
      {"日付", 150, -1},          {"種別", 280, 140},
      {"現在の状態", 190, 140},   {"条件", 70, 140},
      {"作業店名", 110, 120},     {"備考２", 110, -1},
      {"メッセージ", 340, 340},   {"前回作業距離", 90, 90},
      {"燃費( 円/Km )", 109, -1}, {"ｴﾗｰ", kListErrorColumnWidth, kListErrorColumnWidth},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetListColumnWideInView(c.title), c.log) << c.title;
    // Titles marked -1 are skipped because that lookup ends the program for a title it does not
    // have; the last line of the test shows it with one of them.
    if (c.alarm >= 0) {
      EXPECT_EQ(GetListColumnWideAlarmInViewAlarmList(c.title), c.alarm) << c.title;
    }
  }
  EXPECT_THROW(GetListColumnWideInView("無い"), platform::FatalErrorException);
  EXPECT_THROW(GetListColumnWideAlarmInViewAlarmList("日付"), platform::FatalErrorException);
}

// The classic font measures 60 for ten digits and 12 for a full-width character. The larger of the
// two ratios scales the width, and a ratio below 1 is ignored. For 140 with 66 and 18 the ratios
// are 1.1 and 1.5, so the result is 140 * 1.5 = 210; for 109 with 80 and 13 it is 109 * 80 / 60 =
// 145.33, rounded to 145.
TEST(ListColumns, ClassicWidthsScaleToTheWiderKindOfCharacterAndNeverShrink) {
  struct Case {
    int classic, tenDigits, fullWidth, expected;
  };
  const Case cases[] = {
      {150, 60, 12, 150},  // the classic font
      {150, 80, 13, 200},  // wider digits rule
      {140, 66, 18, 210},  // wider full-width characters rule
      {150, 50, 10, 150},  // a smaller font keeps the classic width
      {109, 80, 13, 145},  // rounded to the nearest pixel
  };
  for (const Case& c : cases)
    EXPECT_EQ(ScaledListColumnWidth(c.classic, c.tenDigits, c.fullWidth), c.expected) << c.classic;
}

TEST_F(ListModelTest, CellsAndTitlesFollowTheTabAndDisagreeingKindsSayError) {
  CKyuuyu& fuel = Fuel(12345);
  // The same field sits at a different index in each tab, so an index means something only
  // together with its tab.
  EXPECT_EQ(GetSelectedListData(0, fuel, 1), "12345");  // ｵﾄﾞﾒｰﾀｰ of the all-entries tab
  EXPECT_EQ(GetSelectedListData(2, fuel, 2), "12345");  // ｵﾄﾞﾒｰﾀｰ of the refuelling tab
  EXPECT_EQ(GetSelectedListData(2, fuel, 1), "fuel");
  EXPECT_EQ(GetSelectedListColumnData(2, fuel, 3), "給油量");
  // Tab 2 has 38 columns, indices 0 to 37. Index 38 is the end marker and gives an empty title; 39
  // is beyond it and ends the program.
  EXPECT_EQ(GetSelectedListColumnData(2, fuel, 38), "");
  try {
    GetSelectedListColumnData(2, fuel, 39);
    ADD_FAILURE() << "a column past the end marker must end the program";
  } catch (const platform::FatalErrorException& e) {
    EXPECT_STREQ(e.what(), "Bad nSubItem code:CTavimorView::GetListColumnDataKyuuyuInView(int nSubItem)");
  }
  // A refuelling entry asked for under another kind's tab answers with the error text in both the
  // cell and the title, and does not end the program.
  for (int tab : {1, 3, 4, 5, 6}) {
    EXPECT_EQ(GetSelectedListData(tab, fuel, 0), "ｴﾗｰ") << tab;
    EXPECT_EQ(GetSelectedListColumnData(tab, fuel, 0), "ｴﾗｰ") << tab;
  }
  // A car wash whose class says maintenance (a damaged file) is listed under its tab with error cells
  // and a header that still ends.
  CTeikiSolid& odd = Spot(50, 3, 500);
  // This takes out the refuelling entry, leaving odd as the only one; fuel is not used after this
  // point.
  doc.m_LogList.erase(doc.m_LogList.begin());
  LogListModel model;
  model.Build(doc, 3);
  ASSERT_EQ(model.RowCount(), 1);
  EXPECT_EQ(model.Header().size(), LogListColumns(3).size());
  // The title is the error text although the number of columns is still the tab's own, so the
  // header takes its length from the tab and its titles from an entry.
  EXPECT_EQ(model.Header().front().strTitle, "ｴﾗｰ");
  EXPECT_EQ(model.Header().front().nWidth, kListErrorColumnWidth);
  EXPECT_EQ(model.CellText(0, 4), "ｴﾗｰ");
  EXPECT_EQ(model.Row(0).pLog, &odd);
  // Kind codes of another class (a damaged file): every column of the tab answers, none ends the program.
  AppendEntry<CSoukou>(doc, 0, 202, kDay, "", 1);
  // These are the codes Drive passes, but on a CTeikiSolid; the entry above carries Fuel's 202 on
  // a CSoukou and the one below Oil's codes on a CTeikiSolid. Each of the tabs 1, 2 and 4
  // therefore gets exactly one row of the wrong class.
  AppendEntry<CTeikiSolid>(doc, 0, 204, kDay, "", 2);
  AppendEntry<CTeikiSolid>(doc, 2, 200, kDay, "", 3);
  for (int tab : {1, 2, 4}) {
    model.Build(doc, tab);
    ASSERT_EQ(model.RowCount(), 1) << tab;
    for (int c = 0; c < static_cast<int>(LogListColumns(tab).size()); ++c)
      EXPECT_EQ(model.CellText(0, c), "ｴﾗｰ");
  }
}

TEST_F(ListModelTest, EachTabListsItsEntriesInDocumentOrderWithItsHeader) {
  Drive(100);
  Fuel(200);
  Oil(300);
  Wash(400);
  Spot(5, 2, 500);
  Drive(600, 0);
  LogListModel model;
  // Tab 0 lists all six entries. Tabs 1 to 5 add up to six as well, and tab 6 shows three, so one
  // entry can appear under several tabs.
  const int expectedRows[] = {6, 2, 1, 1, 1, 1, 3};
  for (int tab = 0; tab < 7; ++tab) {
    model.Build(doc, tab);
    EXPECT_EQ(model.RowCount(), expectedRows[tab]) << "tab " << tab;
    EXPECT_EQ(model.Header().size(), LogListColumns(tab).size()) << "tab " << tab;
  }
  model.Build(doc, 1);
  // nLogPos is the index in the whole document, not in the tab: the two drives were appended first
  // and sixth, hence 0 and 5.
  EXPECT_EQ(model.Row(0).nLogPos, 0u);
  EXPECT_EQ(model.Row(1).nLogPos, 5u);
  EXPECT_EQ(Titles(model).front(), "出庫日時");
  model.Build(doc, 4);
  EXPECT_EQ(Titles(model)[3], "オイル種");
  doc.m_LogList.clear();
  model.Build(doc, 0);
  EXPECT_EQ(model.RowCount(), 0);
  EXPECT_TRUE(model.Header().empty());  // an empty tab shows no header
}

TEST_F(ListModelTest, IconsByKindAndAlarmState) {
  EXPECT_EQ(GetLogIconNumber(Drive(1, 0)), 5);
  EXPECT_EQ(GetLogIconNumber(Drive(1, 2)), 0);
  EXPECT_EQ(GetLogIconNumber(Fuel(1, 0)), 15);
  EXPECT_EQ(GetLogIconNumber(Fuel(1, 1)), 10);
  struct Case {
    int w, wa, k, ka, count;
    int logOffset, alarmList;
  };
  // With no count, an open Keihou gives offset 2 and an acknowledged one 4, an open Chuuihou 1 and
  // an acknowledged one 3, and no flag 5. Keihou goes before Chuuihou when both are set. A wash
  // with only an open Keihou thus gets 90 + 2 = 92. In the last row a count of 3 brings the log
  // icon back to offset 0, while the alarm list's icon still follows the flag.
  const Case cases[] = {
      {0, 0, 0, 0, 0, 5, 0}, {1, 0, 0, 0, 0, 2, 1}, {1, 1, 0, 0, 0, 4, 3}, {0, 0, 1, 0, 0, 1, 2},
      {0, 0, 1, 1, 0, 3, 4}, {1, 0, 1, 1, 0, 2, 1}, {1, 0, 0, 0, 3, 0, 1},
  };
  for (const Case& c : cases) {
    for (WORD type : {WORD{4}, WORD{50}}) {
      CTeikiSolid& e = type == 50 ? Wash(1, c.count) : Spot(type, 2, 1, c.count);
      e.SetAlarmKeihouFlg(c.w);
      e.SetAlarmKeihouKakuninFlg(c.wa);
      e.SetAlarmChuuihouFlg(c.k);
      e.SetAlarmChuuihouKakuninFlg(c.ka);
      EXPECT_EQ(GetLogIconNumber(e), (type == 50 ? 90 : 40) + c.logOffset) << c.w << c.wa << c.k << c.ka;
      EXPECT_EQ(GetAlarmListIconNumber(e), c.alarmList);
    }
  }
  // A type code without an icon of its own falls back to 0, which is also the icon of a drive with
  // a count.
  CTeikiSolid& damaged = Spot(9, 2, 1);
  EXPECT_EQ(GetLogIconNumber(damaged), 0);
  damaged.m_wLogElementType = 12;
  EXPECT_EQ(GetLogIconNumber(damaged), 0);
}

TEST_F(ListModelTest, AlarmRowsWithAndWithoutAcknowledgedOnes) {
  struct Case {
    int w, wa, k, ka, count;
    bool shown, shownWithAcknowledged;
  };
  // An acknowledged Keihou hides the row even while a Chuuihou is still open, as the fifth case
  // shows. The option brings acknowledged rows back, but nothing brings back an entry with a
  // count.
  const Case cases[] = {
      {1, 0, 0, 0, 0, true, true},   {1, 1, 0, 0, 0, false, true}, {0, 0, 1, 0, 0, true, true},
      {0, 0, 1, 1, 0, false, true},  {1, 1, 1, 0, 0, false, true}, {0, 0, 0, 0, 0, false, false},
      {1, 0, 0, 0, 1, false, false},
  };
  for (const Case& c : cases) {
    CTeikiOil& e = Oil(1, c.count);
    e.SetAlarmKeihouFlg(c.w);
    e.SetAlarmKeihouKakuninFlg(c.wa);
    e.SetAlarmChuuihouFlg(c.k);
    e.SetAlarmChuuihouKakuninFlg(c.ka);
    EXPECT_EQ(IsAlarmListRow(e, false), c.shown) << c.w << c.wa << c.k << c.ka << c.count;
    EXPECT_EQ(IsAlarmListRow(e, true), c.shownWithAcknowledged) << c.w << c.wa << c.k << c.ka << c.count;
  }
  CKyuuyu& fuel = Fuel(1, 0);
  EXPECT_FALSE(IsAlarmListRow(fuel, true));
  doc.m_bAlarmListKakuninzumiHyouji = 0;
  AlarmListModel alarms;
  alarms.Build(doc);
  // The loop left seven oil entries at positions 0 to 6, in the order of the cases. Only cases 0
  // and 2 are open; with the option on, cases 0 to 4 are listed, which makes five.
  ASSERT_EQ(alarms.RowCount(), 2);
  EXPECT_EQ(alarms.Row(0).nLogPos, 0u);
  EXPECT_EQ(alarms.Row(1).nLogPos, 2u);
  doc.m_bAlarmListKakuninzumiHyouji = 1;
  alarms.Build(doc);
  EXPECT_EQ(alarms.RowCount(), 5);
  EXPECT_EQ(AlarmListModel::Header().front().nWidth, 340);
}

TEST_F(ListModelTest, AlarmBandHeightAndListRectangles) {
  struct Case {
    int keihou, chuuihou, acknowledged, option, maxRow;
    int height;
  };
  // Without a row to show the band is 10 high. Otherwise it is 18 a row plus 50, with the rows
  // limited by maxRow: 2 + 1 gives 3 * 18 + 50 = 104, and 7 + 5 is cut to 5, giving 140.
  // Acknowledged ones count only when the option is on. A negative limit counts as no rows, so 50
  // remains.
  const Case cases[] = {{0, 0, 0, 0, 5, 10}, {2, 1, 0, 0, 5, 104}, {7, 5, 0, 0, 5, 140},
                        {0, 0, 4, 0, 5, 10}, {0, 0, 4, 1, 5, 122}, {1, 0, 0, 0, -3, 50}};
  for (const Case& c : cases) {
    doc.m_nKeihouCount = c.keihou;
    doc.m_nChuuihouCount = c.chuuihou;
    doc.m_nKeihouKakuninzumiCount = c.acknowledged;
    doc.m_bAlarmListKakuninzumiHyouji = c.option;
    doc.m_nAlarmListMaxRow = c.maxRow;
    EXPECT_EQ(AlarmBandHeight(doc), c.height) << c.keihou << "/" << c.chuuihou << "/" << c.acknowledged;
  }
  // The last case leaves its values in the document, among them the limit of -3, so they are set
  // again before the layout is checked.
  doc.m_nAlarmListMaxRow = 5;
  doc.m_nKeihouKakuninzumiCount = 0;
  doc.m_nKeihouCount = doc.m_nChuuihouCount = 0;
  ListLayoutRects none = LayoutLists({0, 30, 800, 600}, doc);
  EXPECT_EQ(none.alarm.height, 0);
  EXPECT_EQ(none.log.y, 50);  // 20 below the top of the display area
  EXPECT_EQ(none.log.x, 10);
  EXPECT_EQ(none.log.width, 780);
  // The area ends at 30 + 600 = 630 and the list at 50 + 570 = 620, so a margin of 10 stays below
  // it.
  EXPECT_EQ(none.log.height, 600 - 30);
  doc.m_nKeihouCount = 3;
  ListLayoutRects three = LayoutLists({0, 30, 800, 600}, doc);
  EXPECT_EQ(three.alarm.y, 40);
  // The band is 104 high and the list inside it 10 less, because it starts 10 below the top of the
  // area.
  EXPECT_EQ(three.alarm.height, 94);
  EXPECT_EQ(three.log.y, 30 + 104 + 10);
  EXPECT_EQ(AlarmBandHeight(doc, 22, 58), 3 * 22 + 58);  // a window's own metrics
  EXPECT_EQ(LayoutLists({0, 30, 800, 600}, doc, 22, 58).alarm.height, 3 * 22 + 58 - 10);
}

TEST_F(ListModelTest, TheFilterNamesItsCallerForABadSelector) {
  CKyuuyu& fuel = Fuel(1);
  // The third argument matters only for a bad selector, where it becomes part of the error text. A
  // null entry is simply not shown.
  EXPECT_TRUE(LogShownUnder(2, &fuel, "graph"));
  EXPECT_FALSE(LogShownUnder(2, nullptr, "graph"));
  try {
    LogShownUnder(7, &fuel, "Bad  code nGraphTypeCurrent :CTavimorScrollView::DispOrNot(CLog* pLog) ");
    ADD_FAILURE() << "a selector of 7 must end the program";
  } catch (const platform::FatalErrorException& e) {
    EXPECT_NE(std::string(e.what()).find("nGraphTypeCurrent"), std::string::npos);
  }
}

TEST(SelectedRow, ClampsAtBothEnds) {
  struct Case {
    int selected, move, rows, row;
  };
  // Without a selection (-1) a key selects nothing, and a list without rows always gives -1, even
  // if a row was selected before.
  const Case cases[] = {{4, 1, 5, 4}, {0, -1, 5, 0},  {2, 1, 5, 3}, {2, -1, 5, 1},
                        {2, 0, 5, 2}, {-1, 1, 5, -1}, {0, 1, 0, -1}};
  for (const Case& c : cases)
    EXPECT_EQ(SelectedRowAfterKey(c.selected, c.move, c.rows), c.row) << c.selected << c.move << c.rows;
}

TEST_F(ListModelTest, KeptTextsAndKeysGiveTheEntriesTextsAndTheOneOrder) {
  recordbook::FillRecalculated(doc, 400);
  for (int tab : {0, 2, 4}) {
    LogListModel model;
    model.Build(doc, tab);
    // Enough rows are required so that comparing the orders means something; an almost empty tab
    // would pass with any sort.
    ASSERT_GT(model.RowCount(), 10) << "tab " << tab;
    const int nColumns = static_cast<int>(model.Header().size());
    for (int column : {0, 1, 3, nColumns - 1}) {
      // The order a stable sort of the entries' own texts by the one comparator gives, in document order.
      std::vector<int> expected(static_cast<std::size_t>(model.RowCount()));
      std::iota(expected.begin(), expected.end(), 0);
      std::vector<ListSortKey> keys;
      for (int r = 0; r < model.RowCount(); ++r)
        keys.push_back(MakeListSortKey(GetSelectedListData(tab, *model.Row(r).pLog, column)));
      for (bool first : {true, false}) {
        std::vector<int> order = expected;
        // The second direction turns the comparison round instead of reversing the finished order,
        // so rows with equal keys stay in document order both times.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
          const int c =
              CompareListSortKeys(keys[static_cast<std::size_t>(a)], keys[static_cast<std::size_t>(b)]);
          return first ? c < 0 : c > 0;
        });
        std::vector<std::size_t> wantPos;
        for (int r : order) wantPos.push_back(model.Row(r).nLogPos);
        LogListModel sorted;
        sorted.Build(doc, tab);
        sorted.ClickColumn(column);
        // Only a second click on the same column turns the direction, which is why the model is
        // built afresh for each pass.
        if (!first) sorted.ClickColumn(column);
        std::vector<std::size_t> got;
        for (int r = 0; r < sorted.RowCount(); ++r) got.push_back(sorted.Row(r).nLogPos);
        EXPECT_EQ(got, wantPos) << "tab " << tab << " column " << column << (first ? " first" : " second");
        // Whole rows are compared at every 37th row only, to show that each text moved along with
        // its entry.
        for (int r = 0; r < sorted.RowCount(); r += 37)
          for (int c = 0; c < nColumns; ++c)
            ASSERT_EQ(sorted.CellText(r, c), GetSelectedListData(tab, *sorted.Row(r).pLog, c))
                << r << " " << c;
      }
    }
  }
}

TEST_F(ListModelTest, AChangeNoticeShowsTheNewTexts) {
  CKyuuyu& fuel = Fuel(1000);
  LogListModel model;
  model.Build(doc, 0);
  // A copy, so that the later comparisons do not depend on what the model holds by then.
  const std::string before = model.CellText(0, 1);
  ASSERT_EQ(before, GetSelectedListData(0, fuel, 1));
  fuel.m_nOdometer = 2345;
  EXPECT_EQ(model.CellText(0, 1), before) << "kept until the notice";
  model.Build(doc, 0);  // the refresh every change notice runs
  EXPECT_EQ(model.CellText(0, 1), GetSelectedListData(0, fuel, 1));
  EXPECT_NE(model.CellText(0, 1), before);
}

TEST_F(ListModelTest, ColumnSortFirstClickAndSecondClick) {
  // Odometers as the all-entries tab shows them; equal ones keep document order in both directions.
  const int odo[] = {300, 1200, 300, 50, 1200};
  for (int o : odo) Fuel(o);
  LogListModel model;
  model.Build(doc, 0);
  // The positions are joined without a separator, which is readable only while the book has at
  // most ten entries.
  auto order = [&] {
    std::string s;
    for (int r = 0; r < model.RowCount(); ++r) s += std::to_string(model.Row(r).nLogPos);
    return s;
  };
  // Numbers come largest first on the first click: 1200 at positions 1 and 4, then 300 at 0 and 2,
  // then 50 at 3.
  model.ClickColumn(1);
  EXPECT_EQ(order(), "14023");
  EXPECT_EQ(model.SortOrder(), 1);
  model.ClickColumn(1);
  // Not the first result read backwards, which would be 32041: the equal odometers at 0 and 2, and
  // at 1 and 4, keep their order.
  EXPECT_EQ(order(), "30214");
  EXPECT_EQ(model.SortOrder(), 0);
  model.ClickColumn(2);  // texts: ascending at first
  EXPECT_EQ(model.SortColumn(), 2);
  // A click on another column starts again at order 1, although the previous column was left at 0.
  EXPECT_EQ(model.SortOrder(), 1);
  model.Build(doc, 0);  // a refresh lists the document order again
  EXPECT_EQ(order(), "01234");
}

}  // namespace

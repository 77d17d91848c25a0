// The car list without its window: the store's order, sorting, selection and buttons, deleting and
// choosing a car in both modes, and the one order of the sortable lists.
#include <gtest/gtest.h>

#include <algorithm>

#include "dialogs/CToolCarListDlgModel.h"
#include "dialogs/ListSort.h"
#include "settings/CSetteiCarData.h"
#include "settings/CSetteiCarFile.h"
#include "support/TestEnv.h"

namespace {

const char kNoSelectionText[] =
    "アイテムが選択されていません。開発者へ連絡してください。CToolCarListDlg::OnOK() ";

// The members are built before a test's body and destroyed after it, so the home and the recorder
// are in place before the first store or model is opened.
class CarListModelTest : public ::testing::Test {
 protected:
  /// Cars "a.car", "b.car", ... with these nicknames and ORGA numbers, in this store order.
  void AddCars(const std::vector<std::pair<std::string, std::string>>& cars) {
    // There is no save call here, yet other CSetteiCarFile objects read the cars back, so the
    // store has them once this helper returns.
    CSetteiCarFile file;
    for (std::size_t i = 0; i < cars.size(); ++i) {
      CSetteiCarData car;
      car.m_strCarFileName = std::string(1, static_cast<char>('a' + i)) + ".car";
      car.m_strSyameiAisyou = cars[i].first;
      car.m_strOrgaNo = cars[i].second;
      file.ReplaceOrAddCar(&car);
    }
  }
  static std::vector<std::string> Column(const CToolCarListDlgModel& model, int column) {
    std::vector<std::string> cells;
    for (std::size_t r = 0; r < model.RowCount(); ++r) cells.push_back(model.CellText(r, column));
    return cells;
  }
  // Opens the store anew, so it tells what was written and not what a model still holds.
  static std::vector<std::string> StoredNames() {
    CSetteiCarFile file;
    std::vector<std::string> names;
    for (const auto& car : file.m_SetteiCarDataList) names.push_back(car->m_strSyameiAisyou);
    return names;
  }

  testenv::TempHome home;
  testenv::MessageRecorder messages;
};

TEST_F(CarListModelTest, AnEmptyListHasNoRowsOnAnyTabAndNoButtons) {
  CToolCarListDlgModel model;
  model.OnInitDialog();
  for (int tab = 0; tab < 3; ++tab) {
    model.OnTcnSelchangeTab(tab);
    EXPECT_EQ(model.RowCount(), 0u);
  }
  // The loop left tab 2 open, hence 15 columns; tab 0 has 9 and tab 1 has 36.
  EXPECT_EQ(model.ColumnCount(), 15);
  EXPECT_FALSE(model.IsSakujoEnabled());
  EXPECT_FALSE(model.IsOkEnabled());
  EXPECT_EQ(model.CancelText(), "戻る");
}

TEST_F(CarListModelTest, TabsHaveTheirColumnsAndRowsFollowTheStore) {
  AddCars({{"一", "1"}, {"二", "2"}});
  CToolCarListDlgModel model;
  model.OnInitDialog();
  EXPECT_EQ(model.ColumnCount(), 9);
  EXPECT_EQ(model.ColumnTitle(0), "車名（愛称）");
  EXPECT_EQ(model.ColumnWidth(8), 140);
  EXPECT_EQ(Column(model, 0), (std::vector<std::string>{"一", "二"}));
  EXPECT_EQ(model.CellText(1, 8), "b.car");
  model.OnTcnSelchangeTab(1);
  EXPECT_EQ(model.ColumnCount(), 36);
  EXPECT_EQ(model.ColumnWidth(29), 225);
}

TEST_F(CarListModelTest, ManageModeDeletesButNeverChooses) {
  AddCars({{"一", ""}, {"二", ""}, {"三", ""}});
  CToolCarListDlgModel model;
  model.OnInitDialog();
  // The two rows have a gap between them: once row 0 is gone, "三" moves from row 2 to row 1, and
  // deleting by the old row numbers would miss it.
  model.SetSelection({0, 2});
  EXPECT_TRUE(model.IsSakujoEnabled());
  EXPECT_FALSE(model.IsOkEnabled());

  // Cancels the first question; the second click finds no queued answer and deletes. It needs no
  // new SetSelection, so a cancelled delete keeps the selection.
  messages.answers = {platform::IDCANCEL};
  model.OnBnClickedButtonSakujo();
  EXPECT_EQ(model.RowCount(), 3u);
  model.OnBnClickedButtonSakujo();
  EXPECT_EQ(messages.texts,
            (std::vector<std::string>{"削除してもよろしいですか？", "削除してもよろしいですか？"}));
  EXPECT_EQ(Column(model, 0), std::vector<std::string>{"二"});
  EXPECT_EQ(StoredNames(), std::vector<std::string>{"二"});
  EXPECT_FALSE(model.IsSakujoEnabled());
}

TEST_F(CarListModelTest, PickModeHandsBackACopyOfTheFirstSelectedCarWhichThenHeadsTheStore) {
  AddCars({{"一", ""}, {"二", ""}, {"三", ""}});
  CToolCarListDlgModel model;
  // Mode 0 is the one for picking and is set before OnInitDialog; a model left at its default
  // manages the list instead.
  model.m_nCarListMode = 0;
  model.OnInitDialog();
  EXPECT_EQ(model.CancelText(), "ｷｬﾝｾﾙ");
  EXPECT_FALSE(model.OnOK());
  EXPECT_EQ(messages.texts, std::vector<std::string>{kNoSelectionText});
  EXPECT_EQ(model.m_pSetteiCarData, nullptr);

  // The first selected car is the one highest in the list, not the first one given: {2, 1} yields
  // row 1, "二".
  model.SetSelection({2, 1});
  EXPECT_TRUE(model.IsOkEnabled());
  ASSERT_TRUE(model.OnOK());
  EXPECT_EQ(model.m_pSetteiCarData->m_strSyameiAisyou, "二");
  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"二", "一", "三"}));
  model.OnTcnSelchangeTab(0);  // the handed-back car is no record of the store
  EXPECT_EQ(model.m_pSetteiCarData->m_strCarFileName, "b.car");

  CToolCarListDlgModel next;
  next.OnInitDialog();
  EXPECT_EQ(Column(next, 0), (std::vector<std::string>{"二", "一", "三"}));
}

TEST_F(CarListModelTest, SortingByAColumnAndAgainReversesAndTheSelectionFollowsItsCar) {
  AddCars({{"b", "30"}, {"A", "abc"}, {"c", ""}, {"d", "200"}});
  CToolCarListDlgModel model;
  model.OnInitDialog();
  model.SetSelection({1});  // "A"
  // Column 7 holds the ORGA numbers. The first click puts numbers from the largest down, ""
  // counting as 0, and text last. Car "A" with "abc" moves from row 1 to row 3, and the selection
  // goes with it.
  model.OnLvnColumnclickList(7);
  EXPECT_EQ(Column(model, 7), (std::vector<std::string>{"200", "30", "", "abc"}));
  EXPECT_EQ(model.Selection(), std::vector<std::size_t>{3});
  model.OnLvnColumnclickList(7);
  EXPECT_EQ(Column(model, 7), (std::vector<std::string>{"abc", "", "30", "200"}));
  // Another column starts in the forward direction again, although the last click had reversed
  // column 7; the names run from "A" to "d" without regard to case.
  model.OnLvnColumnclickList(0);
  EXPECT_EQ(Column(model, 0), (std::vector<std::string>{"A", "b", "c", "d"}));

  model.OnTcnSelchangeTab(2);  // store order again, nothing selected, the sort state stays
  EXPECT_TRUE(model.Selection().empty());
  EXPECT_EQ(model.m_sort.m_nSortSubItem, 0);
  EXPECT_EQ(model.m_sort.m_bSortFlag, 1);
}

// The standard library's sorts are undefined with a contradictory comparison. The loops try all
// ten cells against one another for both flags: no cell comes before itself, no two come before
// each other, and a before b before c puts a before c.
TEST(ListSort, IsAStrictWeakOrderOverNumbersDecimalsAndTexts) {
  const std::vector<std::string> cells = {"10", "9.5", "", "１２", "x", "X", "abc", "3.", "-1", "２.５"};
  for (int flag : {0, 1}) {
    for (const std::string& a : cells) {
      EXPECT_FALSE(ListCellLess(a, a, flag)) << a;
      for (const std::string& b : cells) {
        EXPECT_FALSE(ListCellLess(a, b, flag) && ListCellLess(b, a, flag)) << a << " " << b;
        for (const std::string& c : cells)
          if (ListCellLess(a, b, flag) && ListCellLess(b, c, flag)) {
            EXPECT_TRUE(ListCellLess(a, c, flag)) << a << b << c;
          }
      }
    }
  }
  std::vector<std::size_t> rows = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  // Row numbers are sorted while cells stays as it is, the lambda supplying the text. "-1" is
  // placed among the decimals, after "２.５", not with the whole numbers.
  SortListRows(
      rows, [&](std::size_t r) { return cells[r]; }, 1);
  std::vector<std::string> sorted;
  for (std::size_t r : rows) sorted.push_back(cells[r]);
  // Whole numbers from the largest down ("" counts 0), then decimals, then texts without case, equal
  // ones in their order; flag 0 is the exact reverse but for equal cells.
  EXPECT_EQ(sorted,
            (std::vector<std::string>{"１２", "10", "", "9.5", "3.", "２.５", "-1", "abc", "x", "X"}));
  // Starts from the order the first sort left. "x" stays ahead of "X" both times, since they
  // compare equal.
  SortListRows(
      rows, [&](std::size_t r) { return cells[r]; }, 0);
  sorted.clear();
  for (std::size_t r : rows) sorted.push_back(cells[r]);
  EXPECT_EQ(sorted,
            (std::vector<std::string>{"x", "X", "abc", "-1", "２.５", "3.", "9.5", "", "10", "１２"}));
}

}  // namespace

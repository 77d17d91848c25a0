// The favourite item and oil lists and their editors without windows: the filter, most-recently-used
// order in the file after new, edit, choice and delete, the buttons, the oil list's sort, and the
// oil editor's lists and address test.
#include <gtest/gtest.h>

#include <tuple>

#include "dialogs/COkiniiriItemDlgModel.h"
#include "dialogs/COkiniiriOilDlgModel.h"
#include "platform/Seams.h"
#include "support/TestEnv.h"
#include "tables/ConstStrings.h"

namespace {

// StoreItems and StoreOils write a file in a temporary home, a list model is opened on one
// category or oil type, and StoredItems and StoredOils load the file again to check the saved
// order. That order carries the recent use: a choice, a new entry or an edit moves its record to
// the head, and the others keep their places. Column reads what the list shows, which is only the
// part that fits the filter. Editors are callbacks that fill in the editor model and return true
// for OK.
class FavouriteItemOilTest : public ::testing::Test {
 protected:
  /// Items of these categories and names, in this order.
  static void StoreItems(const std::vector<std::pair<std::string, std::string>>& items) {
    CSetteiItemFile file;
    for (const auto& [category, name] : items) {
      auto item = std::make_unique<CSetteiItemData>();
      item->m_strTeikiSyumoku = category;
      item->m_strHinmei = name;
      file.m_SetteiItemDataList.push_back(std::move(item));
    }
    file.SaveSetteiFile();
  }
  static std::vector<std::string> StoredItems() {
    std::vector<std::string> names;
    for (const auto& item : CSetteiItemFile().m_SetteiItemDataList) names.push_back(item->m_strHinmei);
    return names;
  }
  /// Oils of these type numbers, names and viscosities (low, high), in this order.
  static void StoreOils(const std::vector<std::tuple<int, std::string, std::string, std::string>>& oils) {
    CSetteiOilFile file;
    for (const auto& [type, name, low, high] : oils) {
      auto oil = std::make_unique<CSetteiOilData>();
      oil->m_wOilType = static_cast<WORD>(type);
      // The type number also indexes the name table, so it must be a valid index; this keeps
      // number and name in step.
      oil->m_strOilSyurui = g_strOilTypeName[static_cast<std::size_t>(type)];
      oil->m_strOilName = name;
      oil->m_strNendoLow = low;
      oil->m_strNendoHigh = high;
      file.m_SetteiOilDataList.push_back(std::move(oil));
    }
    file.SaveSetteiFile();
  }
  static std::vector<std::string> StoredOils() {
    std::vector<std::string> names;
    for (const auto& oil : CSetteiOilFile().m_SetteiOilDataList) names.push_back(oil->m_strOilName);
    return names;
  }
  template <class Model>
  static std::vector<std::string> Column(const Model& model, int column) {
    std::vector<std::string> cells;
    for (std::size_t r = 0; r < model.RowCount(); ++r) cells.push_back(model.CellText(r, column));
    return cells;
  }

  testenv::TempHome home;
  testenv::MessageRecorder messages;
};

TEST_F(FavouriteItemOilTest, ItemsOfTheCategoryMostRecentFirstAndTheChoiceHeadsTheFile) {
  StoreItems({{"水類", "w"}, {"ラバー類", "r1"}, {"ラバー類", "r2"}});
  COkiniiriItemDlgModel model;
  model.m_strSyubetu = "ラバー類";
  model.OnInitDialog();
  // 3 is the place of ラバー類 in the category list, found from the text set before opening.
  EXPECT_EQ(model.m_nComboSelection, 3);
  EXPECT_EQ(Column(model, 2), (std::vector<std::string>{"r1", "r2"}));
  EXPECT_EQ(model.ColumnTitle(0), "定期交換/整備　種別");
  model.SetSelection({1});
  ASSERT_TRUE(model.OnOK());
  EXPECT_EQ(model.m_pSelectItemData->m_strHinmei, "r2");
  // r2 jumps over both others, including w, which the list did not show: the order covers the
  // whole file.
  EXPECT_EQ(StoredItems(), (std::vector<std::string>{"r2", "w", "r1"}));
  messages.texts.clear();  // the store's own notice of a new file
  // No stored item has this category, so the list is empty. Unlike the additive list, OnOK then
  // returns false without a message.
  model.OnCbnSelchangeComboSyubetu(6);
  EXPECT_EQ(model.RowCount(), 0u);
  EXPECT_FALSE(model.IsButtonEnabled());
  EXPECT_FALSE(model.OnOK()) << "Enter without a row does nothing";
  EXPECT_EQ(messages.texts, std::vector<std::string>{});
}

TEST_F(FavouriteItemOilTest, NewAndEditedItemsHeadTheFileAndDeleteTakesEverySelectedRow) {
  // Fixed values make the two random numbers of the new item predictable; both must come out as
  // non-zero.
  testenv::FixedRandom random({0x1234, 0x5678});
  StoreItems({{"その他", "a"}, {"その他", "b"}});
  COkiniiriItemDlgModel model;
  model.m_strSyubetu = "その他";
  model.OnInitDialog();
  model.OnBnClickedButtonShinki([](COkiniiriItemShinkiDlgModel& editor) {
    EXPECT_EQ(editor.m_strSyubetu, "その他");
    editor.m_strHinmei = "new";
    return true;
  });
  EXPECT_EQ(Column(model, 2), (std::vector<std::string>{"new", "a", "b"}));
  EXPECT_EQ(model.Selection(), std::vector<std::size_t>{0});
  {
    const CSetteiItemFile file;
    const CSetteiItemData& item = *file.m_SetteiItemDataList[0];
    EXPECT_EQ(item.m_wItemYobi, 0);
    EXPECT_NE(item.m_wRandomNo1, 0);
    EXPECT_NE(item.m_wRandomNo2, 0);
  }
  // The rows are now new, a, b, so row 2 is b. After the edit it heads the file as b, new, a.
  model.SetSelection({2});
  model.OnBnClickedButtonHensyuu([](COkiniiriItemShinkiDlgModel& editor) {
    EXPECT_EQ(editor.m_strHinmei, "b");
    editor.m_strBrand = "B";
    return true;
  });
  EXPECT_EQ(StoredItems(), (std::vector<std::string>{"b", "new", "a"}));
  EXPECT_EQ(model.CellText(0, 1), "B");

  // Rows 0 and 2 are b and a. Deleting several at once must not let the first removal shift the
  // second one's place, or new would go instead of a.
  model.SetSelection({0, 2});
  model.OnBnClickedButtonSakujo();
  EXPECT_EQ(StoredItems(), std::vector<std::string>{"new"});
  model.SetSelection({});
  // The callback would accept, but with no row selected the edit only ends in the message.
  model.OnBnClickedButtonHensyuu([](COkiniiriItemShinkiDlgModel&) { return true; });
  EXPECT_EQ(messages.texts.back(), "Pos値がNULLです。m_ctrListOkiniiriItem.GetFirstSelectedItemPosition()");
  // The one row left has no address, and the message starts with the item's name.
  model.SetSelection({0});
  model.OnBnClickedButtonHomePage();
  EXPECT_EQ(messages.texts.back(), "newのＵＲＬが入力されていません");
}

TEST_F(FavouriteItemOilTest, OilsOfTheTypeAndAnotherTypeSelectsItsFirstRow) {
  StoreOils({{1, "atf", "", "なし"}, {0, "e1", "１０", "４０"}, {0, "e2", "", "３０"}});
  COkiniiriOilDlgModel model;
  model.m_strOilType = "ＡＴＦ";
  model.OnInitDialog();
  // The number is worked out on opening from the type's name, the only thing the test sets.
  EXPECT_EQ(model.m_wOilType, 1);
  EXPECT_EQ(Column(model, 2), std::vector<std::string>{"atf"});
  EXPECT_EQ(model.ColumnWidth(3), 87);
  // Changing the type filters anew and selects row 0. Both engine oils appear in file order,
  // although atf stands before them in the file.
  model.OnCbnSelchangeComboOilType(0);
  EXPECT_EQ(model.m_wOilType, 0);
  EXPECT_EQ(Column(model, 2), (std::vector<std::string>{"e1", "e2"}));
  EXPECT_EQ(model.Selection(), std::vector<std::size_t>{0});
  // The viscosity cell is put together from the low value １０ and the high value ４０.
  EXPECT_EQ(model.CellText(0, 4), "１０Ｗ－４０");
  model.SetSelection({1});
  ASSERT_TRUE(model.OnOK());
  EXPECT_EQ(model.m_strOilType, "エンジンオイル");
  // e2 moves from last place to the head, past the atf of another type.
  EXPECT_EQ(StoredOils(), (std::vector<std::string>{"e2", "atf", "e1"}));
}

TEST_F(FavouriteItemOilTest, ANewOilNeedsATypeAndIsListedFirstUnderTheEditorsType) {
  StoreOils({{0, "e1", "", "３０"}});
  COkiniiriOilDlgModel model;
  model.m_strOilType = "";
  model.OnInitDialog();
  bool opened = false;
  // The assignment both records that the editor was opened and returns true, so opened stays false
  // only if the callback never ran.
  model.OnBnClickedButtonShinki([&](COkiniiriOilShinkiDlgModel&) { return opened = true; });
  EXPECT_FALSE(opened);
  EXPECT_EQ(messages.texts, std::vector<std::string>{"オイル種を選択してください。"});

  model.OnCbnSelchangeComboOilType(0);
  model.OnBnClickedButtonShinki([](COkiniiriOilShinkiDlgModel& editor) {
    EXPECT_EQ(editor.m_strOilType, "エンジンオイル");
    // The type changes inside the editor, and the name must be set after it, because a type change
    // empties the oil's fields.
    editor.OnCbnSelchangeComboOilType(2);
    editor.m_strOilName = "gear";
    return true;
  });
  // The list follows the type chosen in the editor, not the engine oil it was opened under.
  EXPECT_EQ(model.m_strOilType, "ＭＴＦ");
  EXPECT_EQ(model.m_wOilType, 2);
  EXPECT_EQ(model.m_nComboSelection, 2);
  EXPECT_EQ(Column(model, 2), std::vector<std::string>{"gear"});
  // e1 is still in the file; it is only hidden by the new filter.
  EXPECT_EQ(StoredOils(), (std::vector<std::string>{"gear", "e1"}));
  EXPECT_EQ(CSetteiOilFile().m_SetteiOilDataList[0]->m_wOilType, 2);
}

// Mended: the oil list's comparator was no ordering; equal cells now keep their order both ways.
TEST_F(FavouriteItemOilTest, TheViscosityColumnSortsNumbersByValueTextsAsTextsAndKeepsTies) {
  // a and d share the value ４０ and show whether ties keep their order. c and e have a low
  // viscosity as well, and stand after the plain values on the first click.
  StoreOils({{0, "a", "", "４０"},
             {0, "b", "", "１００"},
             {0, "c", "１０", "４０"},
             {0, "d", "", "４０"},
             {0, "e", "５", "３０"}});
  COkiniiriOilDlgModel model;
  model.m_strOilType = "エンジンオイル";
  model.OnInitDialog();
  // The first click puts the larger value first, so １００ comes before ４０.
  model.OnLvnColumnclickList(4);
  EXPECT_EQ(Column(model, 2), (std::vector<std::string>{"b", "a", "d", "c", "e"}));
  model.OnLvnColumnclickList(4);
  // Not a plain reversal of the first order, which would be e, c, d, a, b: the equal a and d stay
  // in file order.
  EXPECT_EQ(Column(model, 2), (std::vector<std::string>{"e", "c", "a", "d", "b"}));
}

TEST(COkiniiriOilShinkiDlgModel, ATypeChangeEmptiesTheOilAndOffersItsGradesAndViscosities) {
  COkiniiriOilShinkiDlgModel editor;
  editor.m_strOilType = "エンジンオイル";
  // Works out the type number from the name; the viscosity lists checked next belong to that type.
  editor.StrToWordOilType();
  EXPECT_EQ(editor.NendoLowItems().size(), 23u);
  EXPECT_EQ(editor.NendoHighItems().size(), 24u);
  EXPECT_EQ(editor.GradeItems(0).front(), "ＳＭ");
  // These four are filled so that the type change below has something to empty.
  editor.m_strOilGrade = "ＳＭ";
  editor.m_strOilNendoLow = "１０";
  editor.m_strBrand = "B";
  editor.m_strOilName = "N";
  editor.OnCbnSelchangeComboOilType(1);
  EXPECT_EQ(editor.m_strOilType, "ＡＴＦ");
  EXPECT_EQ(editor.m_wOilType, 1);
  // Joining the four texts checks in one step that each is empty.
  EXPECT_EQ(editor.m_strOilGrade + editor.m_strOilNendoLow + editor.m_strBrand + editor.m_strOilName, "");
  // For this type なし is the only viscosity on offer, in both lists.
  EXPECT_EQ(editor.NendoLowItems(), std::vector<std::string>{"なし"});
  EXPECT_EQ(editor.NendoHighItems(), std::vector<std::string>{"なし"});
  EXPECT_EQ(editor.GradeItems(1), (std::vector<std::string>{"ＤＸ－Ⅲ", "ＤＸ－Ⅳ"}));
  EXPECT_EQ(COkiniiriOilShinkiDlgModel::BrandItems().size(), 25u);
  // 15 is no known type, and asking for its grades is treated as a fatal error, not as an empty
  // list.
  EXPECT_THROW(editor.GradeItems(15), platform::FatalErrorException);
}

TEST(COkiniiriOilShinkiDlgModel, TheAddressMustBeHalfWidth) {
  testenv::MessageRecorder messages;
  COkiniiriOilShinkiDlgModel editor;
  editor.m_strURL = "http://oil.example/";
  EXPECT_TRUE(editor.OnEnKillfocusEditURL());
  // One address has a blank inside, the other starts with a full-width letter; each is refused.
  for (const char* bad : {"http://a b", "ｈttp://x"}) {
    editor.m_strURL = bad;
    EXPECT_FALSE(editor.OnEnKillfocusEditURL()) << bad;
  }
  // Round brackets build a vector of two equal texts, one message for each refused address; the
  // good address adds none.
  EXPECT_EQ(messages.texts, (std::vector<std::string>(2, "半角文字で入力してください")));
}

}  // namespace

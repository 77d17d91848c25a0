// The favourite additive list and editor without windows: the use shown, row 0 picked at once, the use
// handed back, new and edit under a use, serials over other uses, and the address test.
#include <gtest/gtest.h>

#include <tuple>

#include "dialogs/COkiniiriTenkazaiDlgModel.h"
#include "dialogs/COkiniiriTenkazaiShinkiDlgModel.h"
#include "settings/CSetteiTenkazaiFile.h"
#include "support/TestEnv.h"

namespace {

// The tests write additives to a file in a temporary home, open the list model on one use, act on
// it, and then load the file again to see what was saved. The order of the file is the state they
// share: a chosen, new or edited additive moves to its head, and the list shows the additives of
// one use in that order. The editor dialog is passed in as a callback that changes the editor
// model and returns true for OK.
const char kNoSelectionText[] =
    "アイテムが選択されていません。開発者へ連絡してください。COkiniiriTenkazaiDlg::OnOK() ";

class FavouriteAdditiveModelTest : public ::testing::Test {
 protected:
  /// The store holds additives of these uses, names and serials in this order.
  static void Store(const std::vector<std::tuple<std::string, std::string, int>>& additives) {
    CSetteiTenkazaiFile file;
    for (const auto& [youto, name, no] : additives) {
      auto additive = std::make_unique<CSetteiTenkazaiData>();
      additive->m_strYouto = youto;
      additive->m_strTenkazaiName = name;
      additive->m_nTenkazaiNo = no;
      // Filled so that a test can see a field the list does not edit come through the choice.
      additive->m_strTenkazaiYobi = "keep";
      file.m_SetteiTenkazaiDataList.push_back(std::move(additive));
    }
    file.SaveSetteiFile();
  }
  // Loads the file anew, so it shows what was saved and not what a model holds in memory.
  static std::vector<std::string> StoredNames() {
    std::vector<std::string> names;
    // The loop binds to a data member of the temporary, which keeps the whole file object alive
    // until the loop ends. A reference returned by a function would not.
    for (const auto& additive : CSetteiTenkazaiFile().m_SetteiTenkazaiDataList)
      names.push_back(additive->m_strTenkazaiName);
    return names;
  }
  static std::vector<std::string> Names(const COkiniiriTenkazaiDlgModel& model) {
    std::vector<std::string> cells;
    for (std::size_t r = 0; r < model.RowCount(); ++r) cells.push_back(model.CellText(r, 2));
    return cells;
  }

  testenv::TempHome home;
  testenv::MessageRecorder messages;
};

TEST_F(FavouriteAdditiveModelTest, FuelOpensOnItsMostRecentAdditiveSelectedSoOkPicksItAtOnce) {
  Store({{"ＡＴＦ", "atf", 1}, {"燃料", "fuel1", 2}, {"燃料", "fuel2", 3}});
  COkiniiriTenkazaiDlgModel model;
  model.m_strYouto = "燃料";
  model.OnInitDialog();
  EXPECT_EQ(model.m_nComboSelection, 12);
  EXPECT_EQ(Names(model), (std::vector<std::string>{"fuel1", "fuel2"}));
  // The test makes no selection itself; opening has already picked row 0, which OnOK then uses.
  EXPECT_EQ(model.Selection(), std::vector<std::size_t>{0});
  EXPECT_TRUE(model.IsButtonEnabled());
  EXPECT_EQ(model.ColumnCount(), 4);
  EXPECT_EQ(model.ColumnTitle(2), "添加剤名称");
  EXPECT_EQ(model.ColumnWidth(3), 200);
  ASSERT_TRUE(model.OnOK());
  EXPECT_EQ(model.m_pSetteiTenkazaiData->m_strTenkazaiName, "fuel1");
  EXPECT_EQ(model.m_pSetteiTenkazaiData->m_strTenkazaiYobi, "keep");
  // fuel1 moves from second place to the head, and the others keep their order.
  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"fuel1", "atf", "fuel2"}));
}

TEST_F(FavouriteAdditiveModelTest, OkHandsBackTheUseOfTheChosenAdditiveAndNeedsASelection) {
  Store({{"ＡＴＦ", "atf", 1}, {"", "none", 2}});
  COkiniiriTenkazaiDlgModel model;
  model.m_strYouto = "";
  model.OnInitDialog();
  EXPECT_EQ(model.m_nComboSelection, -1);
  EXPECT_EQ(Names(model), std::vector<std::string>{"none"})
      << "an empty use lists only additives of that use";
  // The use is taken from the list by index, and the model's own use text follows it.
  model.OnCbnSelchangeComboYouto(1);
  EXPECT_EQ(model.m_strYouto, "ＡＴＦ");
  // Without a selection the button is off, and OnOK still guards itself: it reports and returns
  // false.
  model.SetSelection({});
  EXPECT_FALSE(model.IsButtonEnabled());
  EXPECT_FALSE(model.OnOK());
  EXPECT_EQ(messages.texts, std::vector<std::string>{kNoSelectionText});
  model.OnCbnSelchangeComboYouto(12);
  EXPECT_EQ(model.RowCount(), 0u);
  // Coming back from the empty use selects the first row again, so OnOK succeeds without another
  // SetSelection.
  model.OnCbnSelchangeComboYouto(1);
  ASSERT_TRUE(model.OnOK());
  EXPECT_EQ(model.m_strYouto, "ＡＴＦ");
  EXPECT_EQ(model.m_pSetteiTenkazaiData->m_strTenkazaiName, "atf");
}

TEST_F(FavouriteAdditiveModelTest, NewAndEditedAdditivesHeadTheStoreUnderTheirUseWithSerialsOverEveryUse) {
  // The highest serial, 9, belongs to another use than the one opened, so a new additive must get
  // 10, not 3.
  Store({{"燃料", "fuel", 9}, {"ＡＴＦ", "atf", 2}});
  COkiniiriTenkazaiDlgModel model;
  model.m_strYouto = "ＡＴＦ";
  model.OnInitDialog();
  model.OnBnClickedButtonShinki([](COkiniiriTenkazaiShinkiDlgModel& editor) {
    EXPECT_EQ(editor.m_strYouto, "ＡＴＦ");
    editor.m_strTenkazaiName = "new";
    return true;
  });
  EXPECT_EQ(Names(model), (std::vector<std::string>{"new", "atf"}));
  EXPECT_EQ(model.Selection(), std::vector<std::size_t>{0});
  {
    const CSetteiTenkazaiFile file;
    EXPECT_EQ(file.m_SetteiTenkazaiDataList[0]->m_strYouto, "ＡＴＦ");
    EXPECT_EQ(file.m_SetteiTenkazaiDataList[0]->m_nTenkazaiNo, 10);
  }

  // Row 1 is atf, since the new additive has taken row 0.
  model.SetSelection({1});
  model.OnBnClickedButtonHensyuu([](COkiniiriTenkazaiShinkiDlgModel& editor) {
    EXPECT_EQ(editor.m_strTenkazaiName, "atf");
    // The use is changed inside the editor. Afterwards the list has to follow to that use, where
    // atf is the only row.
    editor.OnCbnSelchangeComboYouto(0);
    editor.m_strBrand = "brand";
    return true;
  });
  EXPECT_EQ(model.m_strYouto, "エンジンオイル");
  EXPECT_EQ(model.m_nComboSelection, 0);
  EXPECT_EQ(Names(model), std::vector<std::string>{"atf"});
  EXPECT_EQ(model.CellText(0, 1), "brand");
  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"atf", "new", "fuel"}));
  // An edit keeps the serial 2; only a new additive draws another.
  EXPECT_EQ(CSetteiTenkazaiFile().m_SetteiTenkazaiDataList[0]->m_nTenkazaiNo, 2);
}

TEST(COkiniiriTenkazaiShinkiDlgModel, TheAddressMustBeHalfWidthWhenLeftAndTheUseComesOnlyFromTheList) {
  testenv::MessageRecorder messages;
  COkiniiriTenkazaiShinkiDlgModel editor;
  // A use that is not in the list is kept as text and has the index -1.
  editor.m_strYouto = "自作";
  EXPECT_EQ(editor.ComboYoutoIndex(), -1);
  // 14 lies past the end of the list and is ignored, while 13 is accepted.
  editor.OnCbnSelchangeComboYouto(14);
  EXPECT_EQ(editor.m_strYouto, "自作");
  editor.OnCbnSelchangeComboYouto(13);
  EXPECT_EQ(editor.m_strYouto, "スーパーチャージャーオイル");
  // An empty address may be left as it is.
  for (const char* url : {"", "http://x.example/a?b=c"}) {
    editor.m_strURL = url;
    EXPECT_TRUE(editor.OnEnKillfocusEditURL()) << url;
  }
  // The blank is what makes this address fail. It is also the only one to leave a message.
  editor.m_strURL = "http://x.example/ a";
  EXPECT_FALSE(editor.OnEnKillfocusEditURL());
  EXPECT_EQ(messages.texts, std::vector<std::string>{"半角文字で入力してください"});
}

}  // namespace

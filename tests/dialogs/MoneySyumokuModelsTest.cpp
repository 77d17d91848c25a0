// The money categories without their windows: the name editor's refusals, the two lists' operations
// with their limits and messages as the store file keeps them, and the pick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/CMoneySyumokuEditModel.h"
#include "dialogs/CToolOptionMoneyDlgModel.h"
#include "settings/CSetteiMoneySyumokuData.h"
#include "settings/CSetteiMoneySyumokuFile.h"
#include "support/TestEnv.h"

namespace {

using Model = CToolOptionMoneyDlgModel;
using Names = std::vector<std::string>;

// Compared as a whole, half-width kana included. The move commands do not use it: their texts name
// the command as well.
const char kNoSelection[] = "ﾘｽﾄﾎﾞｯｸｽでｱｲﾃﾑが選択されていない状態です。m_ctrListBoxMoneySyomoku";
const char kTabLimit[] = "ﾀﾌﾞの種目に追加できる数は30個までです。";
// The order counts as well as the names: a built-in category is numbered by its position, so the
// last of the 23 has number 22.
const Names kBuiltIn{"燃料",     "油脂",   "ケミカル", "部品",         "工具",     "工賃", "洗車",  "輸送",
                     "有料道路", "駐車場", "入場料",   "クリーニング", "レンタル", "会費", "衣類",  "生活",
                     "飲食",     "交際",   "手数料",   "代行",         "税",       "保険", "その他"};

// Loads the file anew on each call, so it returns what a command saved and not what a model holds
// in memory.
Names StoredNames(bool tab) {
  CSetteiMoneySyumokuFile file;
  Names names;
  for (const auto& rec : tab ? file.m_SetteiMoneySyumokuTabDataList : file.m_SetteiMoneySyumokuDataList)
    names.push_back(rec->m_strSyumokuName);
  return names;
}

/// The store with these names in its edit list and tab list (numbers 999, order by position).
void Store(const Names& list, const Names& tabs) {
  CSetteiMoneySyumokuFile file;
  // Pointers to the source names and to the target list are paired, so both lists are filled by
  // the same code and the lists in the file object are changed directly.
  for (auto [names, target] : {std::pair{&list, &file.m_SetteiMoneySyumokuDataList},
                               std::pair{&tabs, &file.m_SetteiMoneySyumokuTabDataList}}) {
    // A missing store loads with the 23 built-in categories in both lists. Without this the test's
    // names would be added behind them.
    target->clear();
    for (const std::string& name : *names) {
      auto rec = std::make_unique<CSetteiMoneySyumokuData>();
      rec->m_strSyumokuName = name;
      target->push_back(std::move(rec));
    }
  }
  // The two lists are numbered separately, each record by its place, so both calls are needed
  // after filling.
  file.Renumber();
  file.RenumberTab();
  // A fatal assertion leaves this helper only. The calling test is marked as failed but carries
  // on.
  ASSERT_TRUE(file.SaveSetteiFile());
}

// The numbers start at 0, so Numbered("t", 28) gives t0 to t27.
Names Numbered(const std::string& stem, int count) {
  Names names;
  for (int i = 0; i < count; ++i) names.push_back(stem + std::to_string(i));
  return names;
}

class MoneySyumokuModelTest : public ::testing::Test {
 protected:
  testenv::TempHome home;
  testenv::MessageRecorder messages;
  testenv::FixedClock clock{COleDateTime(2006, 5, 6, 7, 8, 9)};
};

TEST_F(MoneySyumokuModelTest, NameEditorRefusesTheEmptyNameAndTheTwoFixedTabNames) {
  // The two reserved names are compared whole, so "一覧2" and "その他" are accepted. Only the truly
  // empty name counts as blank: a single space passes because nothing is trimmed.
  const struct {
    const char* name;
    const char* message;  // null: accepted
  } cases[] = {
      {"", "種目が空白です。"},
      {"その他の種目", "その他の種目はﾃﾞﾌｫﾙﾄで使用されています。別の名称を使用してください。"},
      {"一覧", "一覧はﾃﾞﾌｫﾙﾄで使用されています。別の名称を使用してください。"},
      {"一覧2", nullptr},
      {"その他", nullptr},
      {" ", nullptr},
  };
  for (const auto& c : cases) {
    messages.texts.clear();
    CMoneySyumokuEditModel model;
    model.m_strSyumoku = c.name;
    EXPECT_EQ(model.OnOK(), c.message == nullptr) << c.name;
    EXPECT_EQ(messages.texts, c.message ? Names{c.message} : Names{}) << c.name;
  }
}

TEST_F(MoneySyumokuModelTest, AMissingStoreShowsTheBuiltInCategoriesInBothListsWithNothingSelected) {
  Model model;
  model.OnInitDialog();
  EXPECT_EQ(model.ListNames(), kBuiltIn);
  EXPECT_EQ(model.TabNames(), kBuiltIn);
  const Model::Buttons b = model.EnableButtons();
  for (bool on : {b.addTab, b.hensyuu, b.sakujo, b.ok, b.up, b.down, b.sakujoTab, b.upTab, b.downTab})
    EXPECT_FALSE(on);
  CSetteiMoneySyumokuFile file;
  ASSERT_EQ(file.m_SetteiMoneySyumokuDataList.size(), 23u);
  EXPECT_EQ(file.m_SetteiMoneySyumokuDataList[22]->m_iSyumokuNo, 22);
  // Built-in records carry 1 here, and a category the user creates carries 0.
  EXPECT_EQ(file.m_SetteiMoneySyumokuDataList[22]->m_bKitei, 1);
}

TEST_F(MoneySyumokuModelTest, ButtonsFollowTheSelectionInEachListAndTheMode) {
  Store({"a", "b", "c"}, {"x", "y"});
  // With rows a, b, c the first can only go down, the last only up and the middle one both ways;
  // the tab list follows the same rule with its two rows. OK needs mode 1 and a selection in the
  // left list, so a selected tab does not enable it.
  const struct {
    int mode, sel, selTab;
    Model::Buttons expected;
  } cases[] = {
      {0, 0, -1, {true, true, true, false, false, true, false, false, false}},
      {0, 1, -1, {true, true, true, false, true, true, false, false, false}},
      {1, 2, -1, {true, true, true, true, true, false, false, false, false}},
      {1, -1, 0, {false, false, false, false, false, false, true, false, true}},
      {0, 1, 1, {true, true, true, false, true, true, true, true, false}},
      {1, 7, 9, {false, false, false, false, false, false, false, false, false}},  // out of range: none
  };
  for (const auto& c : cases) {
    Model model;
    model.m_nSyumokuSelectMode = c.mode;
    model.OnInitDialog();
    model.OnLbnSelchangeListMoneySyumoku(c.sel, c.selTab);
    const Model::Buttons b = model.EnableButtons();
    const Model::Buttons& e = c.expected;
    // All nine flags are put into one vector, so a failure shows the whole state of the buttons at
    // once.
    EXPECT_EQ((std::vector<bool>{b.addTab, b.hensyuu, b.sakujo, b.ok, b.up, b.down, b.sakujoTab, b.upTab,
                                 b.downTab}),
              (std::vector<bool>{e.addTab, e.hensyuu, e.sakujo, e.ok, e.up, e.down, e.sakujoTab, e.upTab,
                                 e.downTab}))
        << "mode " << c.mode << " selection " << c.sel << "/" << c.selTab;
  }
}

TEST_F(MoneySyumokuModelTest, ANewCategoryHeadsTheListSelectedAndIsNoTab) {
  Store({"a", "b"}, {"a"});
  Model model;
  model.OnInitDialog();
  // A tab is selected too, to show that the new category clears that selection.
  model.OnLbnSelchangeListMoneySyumoku(1, 0);
  // Returning false is the editor's Cancel. The name is handed over by reference and is read back
  // after OK.
  model.OnBnClickedButtonMoneySyumokuShinki([](std::string& name) {
    EXPECT_EQ(name, "") << "a new category starts without a name";
    return false;
  });
  EXPECT_EQ(StoredNames(false), (Names{"a", "b"})) << "the editor's Cancel changes nothing";

  model.OnBnClickedButtonMoneySyumokuShinki([](std::string& name) {
    name = "車検";
    return true;
  });
  EXPECT_EQ(model.Selection(), 0);
  EXPECT_EQ(model.SelectionTab(), -1);
  CSetteiMoneySyumokuFile file;
  ASSERT_EQ(file.m_SetteiMoneySyumokuDataList.size(), 3u);
  const CSetteiMoneySyumokuData& made = *file.m_SetteiMoneySyumokuDataList[0];
  EXPECT_EQ(made.m_strSyumokuName, "車検");
  // A new category gets 999 and not a number from its position, so this number does not tell two
  // user categories apart.
  EXPECT_EQ(made.m_iSyumokuNo, 999);
  EXPECT_EQ(made.m_bKitei, 0);
  EXPECT_EQ(made.m_dtTourokuNichiji, COleDateTime(2006, 5, 6, 7, 8, 9));
  EXPECT_EQ(made.m_dtKoushinNichiji, COleDateTime(2006, 5, 6, 7, 8, 9));
  EXPECT_EQ(file.m_SetteiMoneySyumokuDataList[2]->m_strSyumokuName, "b");
  // "b" was at position 1 and moves to 2, so the order of the whole list is written anew and not
  // just that of the new record.
  EXPECT_EQ(file.m_SetteiMoneySyumokuDataList[2]->m_iJunban, 2);
  EXPECT_EQ(StoredNames(true), (Names{"a"}));
}

TEST_F(MoneySyumokuModelTest, RenamingAndDeletingLeaveTheTabCopyAsItWas) {
  Store({"a", "b", "c"}, {"b"});
  Model model;
  model.OnInitDialog();
  model.OnLbnSelchangeListMoneySyumoku(1, -1);
  model.OnBnClickedButtonMoneySyumokuHensyuu([](std::string& name) {
    EXPECT_EQ(name, "b");
    name = "B2";
    return true;
  });
  EXPECT_EQ(model.Selection(), 1);
  EXPECT_EQ(StoredNames(false), (Names{"a", "B2", "c"}));
  // The tab list holds its own copy of the record, so neither the new name nor the deletion below
  // reaches it.
  EXPECT_EQ(StoredNames(true), (Names{"b"}));

  // This one answer is used up by the first deletion. The second finds none queued and counts as
  // confirmed.
  messages.answers = {platform::IDCANCEL};
  model.OnBnClickedButtonMoneySyumokuSakujo();
  EXPECT_EQ(messages.texts, Names{"削除してもよろしいですか？"});
  EXPECT_EQ(StoredNames(false), (Names{"a", "B2", "c"}));
  EXPECT_EQ(model.Selection(), -1) << "the lists are refilled after either answer";

  // The refill removed the selection, so the row has to be selected again before the second try.
  model.OnLbnSelchangeListMoneySyumoku(1, -1);
  model.OnBnClickedButtonMoneySyumokuSakujo();
  EXPECT_EQ(StoredNames(false), (Names{"a", "c"}));
  EXPECT_EQ(StoredNames(true), (Names{"b"}));
  // "c" closes the gap and moves from order 2 to 1.
  EXPECT_EQ(CSetteiMoneySyumokuFile().m_SetteiMoneySyumokuDataList[1]->m_iJunban, 1);
}

TEST_F(MoneySyumokuModelTest, MovesSwapNeighboursInTheirOwnListAndRefuseAtTheEnds) {
  // A step of -1 moves up and +1 down. The expected selection follows the moved item: row 1 moved
  // up ends as row 0. At an end or without a selection both lists stay as they are and a message
  // appears.
  const struct {
    bool tab;
    int sel, step;
    Names list, tabs;
    int selAfter;
    const char* message;
  } cases[] = {
      {false, 1, -1, {"b", "a", "c"}, {"x", "y", "z"}, 0, nullptr},
      {false, 1, +1, {"a", "c", "b"}, {"x", "y", "z"}, 2, nullptr},
      {false,
       0,
       -1,
       {"a", "b", "c"},
       {"x", "y", "z"},
       0,
       "選択されているのは一番上のｱｲﾃﾑです。これ以上上には移動できません。"},
      {false,
       2,
       +1,
       {"a", "b", "c"},
       {"x", "y", "z"},
       2,
       "選択されているのは一番下のｱｲﾃﾑです。これ以上下には移動できません。"},
      {true, 2, -1, {"a", "b", "c"}, {"x", "z", "y"}, 1, nullptr},
      {true, 0, +1, {"a", "b", "c"}, {"y", "x", "z"}, 1, nullptr},
      {true,
       2,
       +1,
       {"a", "b", "c"},
       {"x", "y", "z"},
       2,
       "選択されているのは一番下のｱｲﾃﾑです。これ以上下には移動できません。"},
      {false,
       -1,
       -1,
       {"a", "b", "c"},
       {"x", "y", "z"},
       -1,
       "ﾘｽﾄﾎﾞｯｸｽでｱｲﾃﾑが選択されていない状態です。CToolOptionMoneyDlg::OnBnClickedButtonMoneySyumokuUp() "
       "m_ctrListBoxMoneySyomoku"},
      {false,
       -1,
       +1,
       {"a", "b", "c"},
       {"x", "y", "z"},
       -1,
       "ﾘｽﾄﾎﾞｯｸｽでｱｲﾃﾑが選択されていない状態です。CToolOptionMoneyDlg::OnBnClickedButtonMoneyDown() "
       "m_ctrListBoxMoneySyomoku"},
      {true,
       -1,
       -1,
       {"a", "b", "c"},
       {"x", "y", "z"},
       -1,
       "ﾘｽﾄﾎﾞｯｸｽでｱｲﾃﾑが選択されていない状態です。CToolOptionMoneyDlg::OnBnClickedButtonMoneySyumokuUpTab() "
       "m_ctrListBoxMoneySyomokuTab"},
      {true,
       -1,
       +1,
       {"a", "b", "c"},
       {"x", "y", "z"},
       -1,
       "ﾘｽﾄﾎﾞｯｸｽでｱｲﾃﾑが選択されていない状態です。CToolOptionMoneyDlg::OnBnClickedButtonMoneySyumokuDownTab()"
       " "
       "m_ctrListBoxMoneySyomoku"},
  };
  for (const auto& c : cases) {
    // Moves are saved at once, so both lists are written again for each case; otherwise it would
    // start from the order the case before left.
    Store({"a", "b", "c"}, {"x", "y", "z"});
    messages.texts.clear();
    Model model;
    model.OnInitDialog();
    // Just the list under test gets a selection, so a command that acted on the wrong list would
    // find none.
    model.OnLbnSelchangeListMoneySyumoku(c.tab ? -1 : c.sel, c.tab ? c.sel : -1);
    if (c.tab)
      c.step < 0 ? model.OnBnClickedButtonMoneySyumokuUpTab() : model.OnBnClickedButtonMoneySyumokuDownTab();
    else
      c.step < 0 ? model.OnBnClickedButtonMoneySyumokuUp() : model.OnBnClickedButtonMoneyDown();
    const std::string what =
        (c.tab ? "tab " : "list ") + std::to_string(c.sel) + " by " + std::to_string(c.step);
    EXPECT_EQ(StoredNames(false), c.list) << what;
    EXPECT_EQ(StoredNames(true), c.tabs) << what;
    EXPECT_EQ(c.tab ? model.SelectionTab() : model.Selection(), c.selAfter) << what;
    EXPECT_EQ(messages.texts, c.message ? Names{c.message} : Names{}) << what;
  }
  // The tab order on disk must equal the position after the moves too, since the order number is
  // what a swap could leave behind.
  CSetteiMoneySyumokuFile file;
  for (std::size_t i = 0; i < file.m_SetteiMoneySyumokuTabDataList.size(); ++i)
    EXPECT_EQ(file.m_SetteiMoneySyumokuTabDataList[i]->m_iJunban, static_cast<int>(i));
}

TEST_F(MoneySyumokuModelTest, EachResetAsksAndTouchesOnlyItsOwnList) {
  Store({"a"}, {"x"});
  Model model;
  model.OnInitDialog();
  messages.answers = {platform::IDCANCEL};
  model.OnBnClickedButtonMoneySyumokuReset();
  EXPECT_EQ(messages.texts, Names{"マネー種目を初期状態に戻します。よろしいですか？"});
  EXPECT_EQ(StoredNames(false), Names{"a"});

  // The cancelled question changed nothing. This time no answer is queued, which counts as yes,
  // and the left list returns to the built-in names while the tab keeps "x".
  model.OnBnClickedButtonMoneySyumokuReset();
  EXPECT_EQ(StoredNames(false), kBuiltIn);
  EXPECT_EQ(StoredNames(true), Names{"x"});

  // The left list was just reset, so both lists are stored anew to see the tab reset on its own.
  Store({"a"}, {"x"});
  Model other;
  other.OnInitDialog();
  other.OnBnClickedButtonMoneySyumokuResetTab();
  // The recorder still holds the earlier questions, so just the last one is looked at.
  EXPECT_EQ(messages.texts.back(), "タブの種目を初期状態に戻します。よろしいですか？");
  EXPECT_EQ(StoredNames(true), kBuiltIn);
  EXPECT_EQ(StoredNames(false), Names{"a"});
}

TEST_F(MoneySyumokuModelTest, AddingToTheTabsAppendsACopySelectedUpToThirty) {
  // With 28 tabs there is room for exactly two more: the first two calls reach 30, and the third
  // is refused with the limit text.
  Store({"a", "b"}, Numbered("t", 28));
  Model model;
  model.OnInitDialog();
  model.OnLbnSelchangeListMoneySyumoku(1, -1);
  model.OnBnClickedButtonMoneySyumokuAddTab();
  model.OnBnClickedButtonMoneySyumokuAddTab();  // the same category twice
  EXPECT_TRUE(messages.texts.empty());
  EXPECT_EQ(model.SelectionTab(), 29);
  EXPECT_EQ(model.Selection(), 1);
  model.OnBnClickedButtonMoneySyumokuAddTab();
  EXPECT_EQ(messages.texts, Names{kTabLimit});
  CSetteiMoneySyumokuFile file;
  ASSERT_EQ(file.m_SetteiMoneySyumokuTabDataList.size(), 30u);
  // The same category may be in the tabs more than once, and each copy counts towards the limit.
  EXPECT_EQ(file.m_SetteiMoneySyumokuTabDataList[28]->m_strSyumokuName, "b");
  EXPECT_EQ(file.m_SetteiMoneySyumokuTabDataList[29]->m_strSyumokuName, "b");
  EXPECT_EQ(file.m_SetteiMoneySyumokuTabDataList[29]->m_iJunban, 29);
}

TEST_F(MoneySyumokuModelTest, TakingATabAwayAsksAndNeedsASelection) {
  Store({"a"}, {"x", "y"});
  Model model;
  model.OnInitDialog();
  // Without a selected tab the message comes in place of the question, so nothing is asked about.
  model.OnBnClickedButtonMoneySyumokuSakujoTab();
  EXPECT_EQ(messages.texts, Names{kNoSelection});
  // Both lists are selected, so the end of the test can show that removing a tab clears the tab
  // selection and leaves the left one.
  model.OnLbnSelchangeListMoneySyumoku(0, 0);
  messages.texts.clear();
  model.OnBnClickedButtonMoneySyumokuSakujoTab();
  EXPECT_EQ(messages.texts, Names{"タブの項目から削除してもよろしいですか？"});
  EXPECT_EQ(StoredNames(true), Names{"y"});
  EXPECT_EQ(model.SelectionTab(), -1);
  EXPECT_EQ(model.Selection(), 0) << "the left list is not refilled";
}

TEST_F(MoneySyumokuModelTest, CommandsWithoutTheirSelectionSayItAndClearBothSelections) {
  Store({"a"}, {"x"});
  // Both commands take no arguments, so a pointer to member can run them through the same steps.
  // The rename command needs an editor callback and is tested below.
  for (auto command :
       {&Model::OnBnClickedButtonMoneySyumokuSakujo, &Model::OnBnClickedButtonMoneySyumokuAddTab}) {
    messages.texts.clear();
    Model model;
    model.OnInitDialog();
    // A tab is selected but no category. These commands work from the left list, so the tab
    // selection does not help them, and it is cleared along with the message.
    model.OnLbnSelchangeListMoneySyumoku(-1, 0);
    (model.*command)();
    EXPECT_EQ(messages.texts, Names{kNoSelection});
    EXPECT_EQ(model.SelectionTab(), -1);
  }
  Model model;
  model.OnInitDialog();
  messages.texts.clear();
  bool edited = false;
  // The flag is also the answer, so an editor opened by mistake would both show up and rename
  // something.
  model.OnBnClickedButtonMoneySyumokuHensyuu([&](std::string&) { return edited = true; });
  EXPECT_FALSE(edited);
  EXPECT_EQ(messages.texts, Names{kNoSelection});
  EXPECT_EQ(StoredNames(false), Names{"a"});
  EXPECT_EQ(StoredNames(true), Names{"x"});
}

TEST_F(MoneySyumokuModelTest, PickHandsBackTheSelectedNameAndRefusesWithoutOne) {
  Store({"a", "b"}, {"x"});
  Model model;
  // Mode 1 is the one in which the dialog picks a category and OK can be enabled.
  model.m_nSyumokuSelectMode = 1;
  model.OnInitDialog();
  EXPECT_FALSE(model.OnOK());
  // A missing selection gives two messages in turn: first that nothing is selected, then that the
  // name is empty, since no name could be taken from the list.
  EXPECT_EQ(messages.texts, (Names{kNoSelection, "種目が空白です。"}));
  model.OnLbnSelchangeListMoneySyumoku(1, -1);
  messages.texts.clear();
  EXPECT_TRUE(model.OnOK());
  EXPECT_EQ(model.m_strSelectSyumoku, "b");
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(MoneySyumokuModelTest, PickIsTakenWithThirtyTabsAndRefusedOnlyAboveThirty) {
  // The two sides of the limit: adding stops at 30, so a store with exactly 30 is full but valid,
  // and the pick must still work with it.
  for (int tabs : {30, 31}) {
    // Writes the store directly and so gets past the limit of the add command, which would not
    // produce 31 tabs.
    Store({"a"}, Numbered("t", tabs));
    messages.texts.clear();
    Model model;
    model.m_nSyumokuSelectMode = 1;
    model.OnInitDialog();
    model.OnLbnSelchangeListMoneySyumoku(0, -1);
    EXPECT_EQ(model.OnOK(), tabs == 30) << tabs;
    EXPECT_EQ(messages.texts,
              tabs == 30 ? Names{} : Names{"ﾀﾌﾞの種目に追加できる数は30個までです。削除してください。"})
        << tabs;
  }
}

}  // namespace

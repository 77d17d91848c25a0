// The home-page settings model as the dialog drives it: the transfer file it loads and saves, the
// uniqueness tests with the edit dialog opened again, the selection after delete and move, the chooser
// locks, the entry texts and the top-page rule.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "myweb/CMyWebGroupDataEditDlgModel.h"
#include "myweb/CMyWebGroupFile.h"
#include "myweb/CMyWebPageDataEditDlgModel.h"
#include "myweb/CToolMyWebOptionDlgModel.h"
#include "myweb/GroupFileTestUtil.h"
#include "platform/Profile.h"
#include "support/TestEnv.h"

namespace {

using groupfiletest::AddGroup;
using groupfiletest::AddPage;

// The tests compare these texts whole with what the recorder caught, so a change of wording or of
// the closing full stop fails here. The add and edit variants differ just in the verb near the
// end.
const char kGroupTitleAdd[] = "同じグループタイトルのグループが既に存在しています。別名で追加してください。";
const char kGroupFileAdd[] = "同じグループファイル名のグループが既に存在しています。別名で追加してください。";
const char kGroupTitleEdit[] = "同じグループタイトルのグループが既に存在しています。別名で編集してください。";
const char kPageFileAdd[] = "同じページファイル名のページが既に存在しています。別名で追加してください。";

// Each test starts from the same stored structure: G1 with P1 and P2, G2 with P3, and G3 without
// pages. A test drives the model through its handlers and then looks twice: at the model's own
// selection and entries, and at the transfer file read back through Saved(), so a change that
// stays in memory does not pass.
class MyWebOptionModelTest : public ::testing::Test {
 protected:
  // The order matters: the members are constructed before this body runs, so the temporary home is
  // in place when the transfer file is written, and the file is written before OnInitDialog so
  // that the model has something to load. Messages are cleared last, which lets a test compare the
  // whole list with what its own steps caused.
  MyWebOptionModelTest() {
    platform::Profile::Get().WriteString("init", "title", "Book");
    CMyWebGroupFile f;
    AddPage(*AddGroup(f, "G1", "g1"), "P1", "p1");
    AddPage(*f.m_MyWebGroupDataList[0], "P2", "p2");
    AddPage(*AddGroup(f, "G2", "g2"), "P3", "p3");
    AddGroup(f, "G3", "g3");
    EXPECT_TRUE(f.SaveMyWebGroupFileDefInDoc());
    model.OnInitDialog();
    messages.texts.clear();
  }

  // The structure as the transfer file now holds it.
  static std::unique_ptr<CMyWebGroupFile> Saved() {
    // A fresh object is loaded on each call, so the result shows the file and not the model's
    // memory. A later change needs a new call; a result kept from before does not follow it.
    auto f = std::make_unique<CMyWebGroupFile>();
    EXPECT_TRUE(f->LoadMyWebGroupFileDefInDoc());
    return f;
  }
  // The titles keep the list order, so one comparison checks both which groups exist and how they
  // are sorted.
  static std::vector<std::string> GroupTitles(const CMyWebGroupFile& f) {
    std::vector<std::string> titles;
    for (const auto& g : f.m_MyWebGroupDataList) titles.push_back(g->m_strGroupTitle);
    return titles;
  }

  // Declaration order is construction order and the reverse of destruction order: home, recorder
  // and clock exist before the model and outlive it. Keep the model last.
  testenv::TempHome home;
  testenv::MessageRecorder messages;
  // Add and edit stamp the record with the current time; with the clock held here the tests can
  // compare the stamp exactly.
  testenv::FixedClock clock{COleDateTime(2007, 3, 5, 14, 3, 9)};
  CToolMyWebOptionDlgModel model;
};

TEST_F(MyWebOptionModelTest, AddingAGroupWithTakenNamesReopensTheEditorWithWhatWasTyped) {
  struct Case {
    const char* title;
    const char* file;
    std::vector<std::string> expected;
  };
  // The first row collides on the title alone, the second on the file name alone and the third on
  // both. The third expects two messages, title first, so the file name is still tested after the
  // title has been refused.
  const Case cases[] = {
      {"G1", "free", {kGroupTitleAdd}},
      {"free", "g2", {kGroupFileAdd}},
      {"G3", "g3", {kGroupTitleAdd, kGroupFileAdd}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    messages.texts.clear();
    // Holds what the editor showed on each opening, taken before the callback types anything into
    // it.
    std::vector<std::string> seen;
    // The return value plays the button: true is OK, false is Cancel. The callback refers to
    // locals of this loop pass, so it has to be set anew before each OnGroupAdd.
    model.runGroupEditor = [&](CMyWebGroupDataEditDlgModel& e) {
      seen.push_back(e.m_strGroupTitle + "/" + e.m_strGroupFileName + "/" + std::to_string(e.m_bYuukou));
      if (seen.size() == 1) {
        e.m_strGroupTitle = c.title;
        e.m_strGroupFileName = c.file;
        return true;
      }
      return false;  // the second run is cancelled: nothing is added
    };
    model.OnGroupAdd();
    EXPECT_EQ(messages.texts, c.expected);
    // An ASSERT, because the next two lines index the vector and would read past its end after a
    // single run.
    ASSERT_EQ(seen.size(), 2u);
    // Two empty names and m_bYuukou 1: a new record opens blank but switched on.
    EXPECT_EQ(seen[0], "//1");
    EXPECT_EQ(seen[1], std::string(c.title) + "/" + c.file + "/1");
    EXPECT_EQ(GroupTitles(*Saved()), (std::vector<std::string>{"G1", "G2", "G3"}));
  }
}

TEST_F(MyWebOptionModelTest, AnAddedGroupIsSavedAndSelected) {
  int runs = 0;
  model.runGroupEditor = [&](CMyWebGroupDataEditDlgModel& e) {
    // The counter goes up before the comparison, so the first run types the taken "G1" and the
    // second the free title. Returning true both times means the model has to reopen the editor by
    // itself after the refusal.
    e.m_strGroupTitle = ++runs == 1 ? "G1" : "新グループ";
    e.m_strGroupFileName = "new";
    e.m_strComment = "コメント";
    return true;
  };
  model.OnGroupAdd();
  EXPECT_EQ(runs, 2);
  const auto saved = Saved();
  ASSERT_EQ(GroupTitles(*saved), (std::vector<std::string>{"G1", "G2", "G3", "新グループ"}));
  // Index 3 is the end of the list, behind G1, G2 and G3: a new group is appended, not inserted at
  // the selection.
  const CMyWebGroupData& added = *saved->m_MyWebGroupDataList[3];
  EXPECT_EQ(added.m_strComment, "コメント");
  EXPECT_EQ(added.m_dtKousinNichiji, COleDateTime(2007, 3, 5, 14, 3, 9));
  EXPECT_EQ(model.SelectedGroup(), 3);
  EXPECT_TRUE(model.PageEntries().empty());
}

TEST_F(MyWebOptionModelTest, EditingLeavesTheEditedRecordOutOfTheTests) {
  model.OnSelectGroup(1);
  int runs = 0;
  model.runGroupEditor = [&](CMyWebGroupDataEditDlgModel& e) {
    // At this point runs counts the finished openings: 0 on the first, where the stored title
    // shows, and 1 on the second, where the refused "G1" is still in the field.
    EXPECT_EQ(e.m_strGroupTitle, runs == 0 ? "G2" : "G1");
    e.m_strGroupTitle = ++runs == 1 ? "G1" : "G2";  // taken, then its own title again
    e.m_strGroupFileName = "renamed";
    return true;
  };
  model.OnGroupEdit();
  // Exactly one message: "G1" is refused once, while "G2" does not collide with the record being
  // edited, which still carries that title in the list.
  EXPECT_EQ(messages.texts, (std::vector<std::string>{kGroupTitleEdit}));
  const auto saved = Saved();
  EXPECT_EQ(saved->m_MyWebGroupDataList[1]->m_strGroupFileName, "renamed");
  EXPECT_EQ(saved->m_MyWebGroupDataList[1]->m_dtKousinNichiji, COleDateTime(2007, 3, 5, 14, 3, 9));
  EXPECT_EQ(model.SelectedGroup(), 1);
}

TEST_F(MyWebOptionModelTest, PageNamesAreUniqueAcrossGroupsButMayEqualAGroupFileName) {
  model.OnSelectGroup(1);
  int runs = 0;
  model.runPageEditor = [&](CMyWebPageDataEditDlgModel& e) {
    EXPECT_EQ(e.m_bYuukou, 1);
    e.m_strPageTitle = "P4";
    // The page goes into G2 while "p1" belongs to G1, so the refusal proves that the search covers
    // the other groups too. "g1" is then accepted although G1 has that file name.
    e.m_strPageFileName = ++runs == 1 ? "p1" : "g1";  // a page of G1, then a group's file name
    return true;
  };
  model.OnPageAdd();
  EXPECT_EQ(messages.texts, (std::vector<std::string>{kPageFileAdd}));
  const auto saved = Saved();
  ASSERT_EQ(saved->m_MyWebGroupDataList[1]->m_MyWebPageDataList.size(), 2u);
  EXPECT_EQ(saved->m_MyWebGroupDataList[1]->m_MyWebPageDataList[1]->m_strPageFileName, "g1");
  EXPECT_EQ(model.SelectedPage(), 1);
}

TEST_F(MyWebOptionModelTest, DeleteSelectsTheEntryAboveAndTheFirstLeavesNone) {
  model.OnSelectGroup(1);
  // The confirmation must find its answer ready before the delete is called. With IDOK the group
  // goes; the last part of this test answers IDCANCEL and the list stays as it was.
  messages.answers = {platform::IDOK};
  model.OnGroupDelete();
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"削除してもよろしいですか？"}));
  // G2 stood at index 1, so the selection moves to 0, which is G1, and not to G3, which has slid
  // into the free place.
  EXPECT_EQ(model.SelectedGroup(), 0);
  EXPECT_EQ(GroupTitles(*Saved()), (std::vector<std::string>{"G1", "G3"}));

  model.OnSelectGroup(0);
  model.OnPageDelete();  // P1 of G1: no page above, none selected
  // Index 0 has no entry above it, so the result is -1 even though P2 remains and now stands at 0.
  EXPECT_EQ(model.SelectedPage(), -1);
  EXPECT_EQ(model.PageEntries(), (std::vector<std::string>{"P2"}));

  model.OnGroupDelete();
  EXPECT_EQ(model.SelectedGroup(), -1);
  EXPECT_TRUE(model.PageEntries().empty());
  // Without a selected group there is nothing to add a page to, so the page button is locked as
  // well as the group's edit button.
  EXPECT_FALSE(model.GetControlStates().bPageAdd);
  EXPECT_FALSE(model.GetControlStates().bGroupEdit);

  messages.answers = {platform::IDCANCEL};
  model.OnSelectGroup(0);
  model.OnGroupDelete();
  EXPECT_EQ(GroupTitles(*Saved()), (std::vector<std::string>{"G3"}));
}

TEST_F(MyWebOptionModelTest, MovingKeepsTheMovedRecordSelectedAndRefusesTheEnds) {
  model.OnSelectGroup(1);
  model.OnGroupUp();
  // G2 moves from index 1 to 0 and the selection goes with it. The page list is checked too: P3
  // belongs to G2, so the entries follow the record and not the old index.
  EXPECT_EQ(GroupTitles(*Saved()), (std::vector<std::string>{"G2", "G1", "G3"}));
  EXPECT_EQ(model.SelectedGroup(), 0);
  EXPECT_EQ(model.PageEntries(), (std::vector<std::string>{"P3"}));
  // G2 is already at 0. The move is refused with a message, and since the whole list is compared,
  // the first move must have been silent.
  model.OnGroupUp();
  EXPECT_EQ(messages.texts,
            (std::vector<std::string>{"選択されているのは一番上のｱｲﾃﾑです。これ以上上には移動できません。"}));

  // After the move above, G1 stands at index 1. Its first page goes from 0 to 1, giving P2, P1.
  model.OnSelectGroup(1);
  model.OnSelectPage(0);
  model.OnPageDown();
  EXPECT_EQ(model.PageEntries(), (std::vector<std::string>{"P2", "P1"}));
  EXPECT_EQ(model.SelectedPage(), 1);
  model.OnPageDown();
  EXPECT_EQ(messages.texts.back(), "選択されているのは一番下のｱｲﾃﾑです。これ以上下には移動できません。");
  EXPECT_EQ(Saved()->m_MyWebGroupDataList[1]->m_MyWebPageDataList[0]->m_strPageTitle, "P2");

  // An index of -1 clears the selection, and a move then reports the missing selection instead of
  // touching the list.
  model.OnSelectGroup(-1);
  model.OnGroupUp();
  EXPECT_EQ(messages.texts.back(),
            "ﾘｽﾄﾎﾞｯｸｽでｱｲﾃﾑが選択されていない状態です。CToolMyWebOptionDlg::OnBnClickedButtonMyWebGroupUp() "
            "m_ctrListBoxMyWebGroupe");
}

TEST_F(MyWebOptionModelTest, ChooserModeLocksEditingAndOffersSelectWithAPage) {
  using States = CToolMyWebOptionDlgModel::ControlStates;
  // G1 is the first of three groups and P2 the last of two pages, so the states show both ends at
  // once: the group can go down but not up, the page up but not down.
  model.OnSelectGroup(0);
  model.OnSelectPage(1);
  const States settings = model.GetControlStates();
  EXPECT_TRUE(settings.bGroupEdit && settings.bGroupDown && !settings.bGroupUp && settings.bPageAdd);
  EXPECT_TRUE(settings.bPageUp && !settings.bPageDown && settings.bTopPageEdits && settings.bCarNameEdit);
  EXPECT_FALSE(settings.bSelect);

  // The mode is read when the states are asked for; no new OnInitDialog is needed. The same
  // selection that allowed editing a moment ago now locks all twelve edit controls and frees
  // bSelect.
  model.m_iMode = CToolMyWebOptionDlgModel::kModeChooser;
  const States chooser = model.GetControlStates();
  for (bool on : {chooser.bGroupAdd, chooser.bGroupEdit, chooser.bGroupDelete, chooser.bGroupUp,
                  chooser.bGroupDown, chooser.bPageAdd, chooser.bPageEdit, chooser.bPageDelete,
                  chooser.bPageUp, chooser.bPageDown, chooser.bTopPageEdits, chooser.bCarNameEdit})
    EXPECT_FALSE(on);
  EXPECT_TRUE(chooser.bSelect);
  model.OnSelectPage(-1);
  EXPECT_FALSE(model.GetControlStates().bSelect);
}

TEST_F(MyWebOptionModelTest, EntryTextsFollowTheDisplayItem) {
  CMyWebGroupData g;
  g.m_strGroupTitle = "整備";
  g.m_strGroupFileName = "seibi";
  g.m_strGazouTitle = "写真";
  g.m_strGazouFileName = "a.jpg";
  g.m_strComment = "メモ";
  // m_bYuukou 0 brings the leading cross. The page further down keeps its default of 1 and its
  // texts have no cross.
  g.m_bYuukou = 0;
  g.m_bJikanSyuukeiJogai = 1;
  // The position in this table is the display item. Item 0 shows the title alone; items 1 to 6 put
  // the title in brackets and the chosen field behind it, with the two flags spelled out as words.
  const char* expected[] = {"×　整備",
                            "×　（整備）　seibi",
                            "×　（整備）　写真",
                            "×　（整備）　a.jpg",
                            "×　（整備）　メモ",
                            "×　（整備）　ニューマーク無し",
                            "×　（整備）　時間集計常に除外"};
  // The model's count is the bound of the loop, so a new display item needs a new row in the table
  // above, or the loop reads past its end.
  for (int item = 0; item < CToolMyWebOptionDlgModel::kHyoujiKoumokuCount; ++item) {
    model.OnHyoujiKoumoku(item);
    EXPECT_EQ(model.EntryText(g), expected[item]) << item;
  }
  CMyWebPageData p;
  p.m_strPageTitle = "頁";
  p.m_strPageReport = "報告";
  p.m_bNewMark = 1;
  // Item 4 is the comment for a group but m_strPageReport for a page: the same number picks the
  // field by the record's type.
  model.OnHyoujiKoumoku(4);
  EXPECT_EQ(model.EntryText(p), "（頁）　報告");
  model.OnHyoujiKoumoku(5);
  EXPECT_EQ(model.EntryText(p), "（頁）　ニューマーク付き");
  model.OnHyoujiKoumoku(6);
  EXPECT_EQ(model.EntryText(p), "（頁）　時間集計対象");
  // Item 6 is still set from the lines above, and the list entries follow it in the same way as
  // EntryText does.
  EXPECT_EQ(model.GroupEntries()[0], "（G1）　時間集計対象");
}

TEST_F(MyWebOptionModelTest, TopPageRuleAsATableOfNames) {
  const std::string kBadName =
      "トップページデータのファイル名に使用できない文字列であるか、または使用できない文字が含まれています。\n"
      "\n"
      "パスは入力する必要はありません。";
  const std::string kNoPoint =
      "トップページデータのファイル名は拡張子を入力する必要があります。\n\n.html   .shtml "
      "等ﾎｰﾑﾍﾟｰｼﾞのﾄｯﾌﾟﾍﾟｰｼﾞの拡張子も併せて入力してください";
  struct Case {
    const char* title;
    const char* name;
    std::string message;
  };
  // "index" and "NUL" both lack a point, yet "NUL" gets the text for unusable names: that test
  // comes before the one for the extension. With an extension, "NUL.html" passes.
  const Case cases[] = {
      {"T", "index.html", ""},
      {"T", "NUL.html", ""},
      {"T", "top.shtml", ""},
      {"T", "index", kNoPoint},
      {"T", "NUL", kBadName},
      {"T", "a b.html", kBadName},
      {"T", "dir/index.html", kBadName},
      {"T", "", "トップページデータのファイル名が空白です。入力してください。"},
      {"", "index.html", "トップページデータのタイトルが空白です。入力してください。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages.texts.clear();
    model.m_strHomePageTitle = c.title;
    model.m_strTopPageFileName = c.name;
    // Cancel is bound by the rule as well: it returns true just when the title and the file name
    // are accepted, and otherwise gives one message.
    EXPECT_EQ(model.OnCancel(), c.message.empty());
    EXPECT_EQ(messages.texts,
              c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
  }
  // "top.shtml" is the last accepted row. The six refused rows after it must leave the stored name
  // alone.
  EXPECT_EQ(Saved()->m_strTopPageFileName, "top.shtml");
}

TEST_F(MyWebOptionModelTest, SelectHandsBackThePageOrEmptyTextsAndSavesEitherWay) {
  model.m_iMode = CToolMyWebOptionDlgModel::kModeChooser;
  model.OnSelectGroup(1);
  model.OnSelectPage(0);
  model.m_strHomePageTitle = "新しい題";
  EXPECT_TRUE(model.OnOK());
  EXPECT_EQ(model.m_strSelectPageTitle, "P3");
  EXPECT_EQ(model.m_strSelectPageFileName, "p3");
  EXPECT_EQ(Saved()->m_strHomePageTitle, "新しい題");

  model.OnSelectGroup(2);  // G3 has no pages
  EXPECT_TRUE(model.OnOK());
  // One message for both calls: the first OnOK had a page and was silent. The second reports the
  // missing page, still returns true and empties the texts left over from P3.
  EXPECT_EQ(
      messages.texts,
      (std::vector<std::string>{
          "ﾘｽﾄﾎﾞｯｸｽでｱｲﾃﾑが選択されていない状態です。CToolMyWebOptionDlg::OnOK() m_ctrListBoxMyWebPage"}));
  EXPECT_EQ(model.m_strSelectPageTitle, "");
  // G3 was chosen after the first OnOK, so index 2 in the file proves that the second call saved
  // too.
  EXPECT_EQ(Saved()->m_nSelectGroupIndex, 2);
}

}  // namespace

// The maintenance-spot dialog without its window: one category's spots in most-recently-used order,
// the buttons, new, edit, delete and the choice, each saved at once.
#include "settings/CSeibiSyumokuAlarmDlgModel.h"

#include <gtest/gtest.h>

#include "settings/CSetteiAlarmData.h"
#include "settings/CSetteiAlarmFile.h"
#include "support/TestEnv.h"

namespace {

// Message texts are compared whole, so the member name inside this one belongs to the expected
// value.
const char kNoPosText[] = "Pos値がNULLです。m_ctrListSeibiSyumokuAlarm.GetFirstSelectedItemPosition()";
const char kNoSelectionText[] =
    "アイテムが選択されていません。開発者へ連絡してください。CSeibiSyumokuAlarmDlg::OnOK() ";
// The rows of category 3 as a new store lists them. The tests select by position in this list, for
// example row 3 is タイヤ後左, so its order matters to them.
const std::vector<std::string> kRubberSpots = {"タイヤ前右",          "タイヤ前左",
                                               "タイヤ後右",          "タイヤ後左",
                                               "タイヤスペア",        "フロントワイパーブレード",
                                               "リアワイパーブレード"};

// GoogleTest builds a new fixture for each test, so each starts in its own home folder with the
// default spots, and changes saved by one test do not reach the next.
class SpotDialogTest : public ::testing::Test {
 protected:
  /// A dialog for the rubber category (3), opened.
  std::unique_ptr<CSeibiSyumokuAlarmDlgModel> Open(const char* category = "ラバー類", int number = 3) {
    // The category goes in before OnInitDialog, which fills the rows. The text and the number must
    // name the same category, because new spots are stored with the number.
    auto model = std::make_unique<CSeibiSyumokuAlarmDlgModel>();
    model->m_strTeikiSyumoku = category;
    model->m_iTeikiSyubetu = number;
    model->OnInitDialog();
    return model;
  }
  static std::vector<std::string> Rows(const CSeibiSyumokuAlarmDlgModel& model) {
    std::vector<std::string> names;
    for (std::size_t r = 0; r < model.RowCount(); ++r) names.push_back(model.CellText(r, 0));
    return names;
  }
  /// The store as a fresh load sees it.
  static std::vector<std::string> StoredNames() {
    // Constructing the store loads the file, so this shows what was saved and not what a dialog
    // holds in memory. The names are copied out because the spots go away with the local store.
    CSetteiAlarmFile file;
    std::vector<std::string> names;
    for (const auto& spot : file.m_SetteiAlarmDataList) names.push_back(spot->m_strAlarmItemName);
    return names;
  }

  testenv::TempHome home;
  testenv::MessageRecorder messages;
};

TEST_F(SpotDialogTest, TheCategorysSpotsAndAChoiceThatComesFirstNextTime) {
  auto model = Open();
  EXPECT_EQ(Rows(*model), kRubberSpots);
  EXPECT_EQ(model->CellText(0, 1), "本");
  EXPECT_EQ(CSeibiSyumokuAlarmDlgModel::ColumnTitle(0), "整備箇所");
  EXPECT_EQ(CSeibiSyumokuAlarmDlgModel::ColumnTitle(1), "数量単位");
  EXPECT_FALSE(model->EnableButtons());

  // With two rows selected the choice is the upper one, row 3, and row 5 is left alone.
  model->SetSelection({3, 5});
  EXPECT_TRUE(model->EnableButtons());
  ASSERT_TRUE(model->OnOK());
  EXPECT_EQ(model->m_strSeibiKasyoName, "タイヤ後左");
  EXPECT_EQ(model->m_iTeikiSyubetu, 3);
  model.reset();  // the copy outlives the dialog and its store
  auto again = Open();
  EXPECT_EQ(Rows(*again)[0], "タイヤ後左");
  // The chosen spot moves to the head of the whole store and not just of its category, ahead of
  // the oil spots that lead the default list.
  EXPECT_EQ(StoredNames()[0], "タイヤ後左");
  EXPECT_TRUE(messages.texts.empty());
}

// The caller gets its own object, so renaming it must leave the stored spot as it was.
TEST_F(SpotDialogTest, TheChosenSpotIsACopyWithItsUnit) {
  auto model = Open("オイル類", 0);
  ASSERT_GT(model->RowCount(), 0u);
  model->SetSelection({0});
  ASSERT_TRUE(model->OnOK());
  ASSERT_NE(model->m_pSetteiAlarmData, nullptr);
  const std::string unit = model->CellText(0, 1);
  EXPECT_EQ(model->m_pSetteiAlarmData->m_strSuuryouTanni, unit);
  model->m_pSetteiAlarmData->m_strAlarmItemName = "changed";
  EXPECT_NE(StoredNames()[0], "changed");
}

TEST_F(SpotDialogTest, NewSpotGoesFirstSelectedAndSavedWithTheDefaults) {
  auto model = Open();
  bool asked = false;
  // The callback takes the place of the editor window: it sees the fields as the editor would
  // open, may change them, and returns true for OK or false for cancel.
  model->OnBnClickedButtonShinki([&](CSeibiSyukokuShinkiDlgModel& v) {
    asked = true;
    EXPECT_EQ(v.m_strSeibiKasyoName, "");
    EXPECT_EQ(v.m_strSeibiKasyoTanni, "");
    v.m_strSeibiKasyoName = "スタッドレス前";
    v.m_strSeibiKasyoTanni = "本";
    return true;
  });
  // The expectations inside the callback prove nothing if it is never called, hence the flag.
  ASSERT_TRUE(asked);
  EXPECT_EQ(Rows(*model)[0], "スタッドレス前");
  EXPECT_EQ(model->Selection(), std::vector<std::size_t>{0});
  EXPECT_EQ(model->m_strSeibiKasyoName, "スタッドレス前");

  // A separate load proves that the new spot was saved without OnOK. The category comes from the
  // dialog; the kind, intervals and warning limits are the defaults for a new spot, as the editor
  // only supplies name and unit.
  CSetteiAlarmFile file;
  const CSetteiAlarmData& stored = *file.m_SetteiAlarmDataList.front();
  EXPECT_EQ(stored.m_strAlarmItemName, "スタッドレス前");
  EXPECT_EQ(stored.m_iTeikiSyubetu, 3);
  EXPECT_EQ(stored.m_iAlarmSyubetu, 2);
  EXPECT_EQ(stored.m_iKoukanNen, 1);
  EXPECT_EQ(stored.m_iKoukanKyori, 10000);
  EXPECT_EQ(stored.m_iChuuihouNissuu, 30);
  EXPECT_EQ(stored.m_iChuuihouKyori, 500);

  // An empty name is accepted too; a cancelled editor changes nothing.
  model->OnBnClickedButtonShinki([](CSeibiSyukokuShinkiDlgModel&) { return true; });
  EXPECT_EQ(Rows(*model)[0], "");
  const std::size_t rows = model->RowCount();
  model->OnBnClickedButtonShinki([](CSeibiSyukokuShinkiDlgModel& v) {
    v.m_strSeibiKasyoName = "never";
    return false;
  });
  EXPECT_EQ(model->RowCount(), rows);
  // The 54 default spots plus the two accepted ones, the named and the empty one; the cancelled
  // one adds nothing.
  EXPECT_EQ(StoredNames().size(), 56u);
}

TEST_F(SpotDialogTest, EditRenamesMovesFirstAndNeedsASelection) {
  auto model = Open();
  bool called = false;
  // The assignment also returns true, so an editor opened by mistake would count as accepted. With
  // no row selected the message must come instead of the editor.
  model->OnBnClickedButtonHensyuu([&](CSeibiSyukokuShinkiDlgModel&) { return called = true; });
  EXPECT_FALSE(called);
  EXPECT_EQ(messages.texts, std::vector<std::string>{kNoPosText});

  // The lowest selected row is edited, whatever the order of the selection: {6, 2} opens row 2,
  // タイヤ後右.
  model->SetSelection({6, 2});
  model->OnBnClickedButtonHensyuu([](CSeibiSyukokuShinkiDlgModel& v) {
    EXPECT_EQ(v.m_strSeibiKasyoName, "タイヤ後右");
    v.m_strSeibiKasyoName = "タイヤ後右（冬）";
    v.m_strSeibiKasyoTanni = "組";
    return true;
  });
  EXPECT_EQ(Rows(*model)[0], "タイヤ後右（冬）");
  EXPECT_EQ(model->CellText(0, 1), "組");
  EXPECT_EQ(model->Selection(), std::vector<std::size_t>{0});
  // An edit moves the spot to the top without adding a second one, so there are still seven rows.
  EXPECT_EQ(model->RowCount(), kRubberSpots.size());
  EXPECT_EQ(StoredNames()[0], "タイヤ後右（冬）");
}

TEST_F(SpotDialogTest, DeleteAsksAndRemovesTheSelectedSpotsAtOnce) {
  auto model = Open();
  model->SetSelection({0, 2, 4});
  // The same selection is used for both presses: a cancelled question must leave the rows and the
  // selection as they were, so that the second press can delete them.
  messages.answers = {platform::IDCANCEL};
  model->OnBnClickedButtonSakujo();
  EXPECT_EQ(model->RowCount(), 7u);
  messages.answers = {platform::IDOK};
  model->OnBnClickedButtonSakujo();
  // Rows 0, 2 and 4 go, which leaves the old rows 1, 3, 5 and 6 in their order.
  EXPECT_EQ(Rows(*model), (std::vector<std::string>{"タイヤ前左", "タイヤ後左", "フロントワイパーブレード",
                                                    "リアワイパーブレード"}));
  // One question for each press, not one for each of the three spots.
  EXPECT_EQ(messages.texts, std::vector<std::string>(2, "削除してもよろしいですか？"));
  // The file loses the three spots too: 54 - 3 = 51.
  EXPECT_EQ(StoredNames().size(), 51u);
  EXPECT_TRUE(model->Selection().empty());
}

// OK must fail here so that the caller is not left with a choice: the spot pointer stays null and
// the name empty.
TEST_F(SpotDialogTest, OkWithoutASelectionMakesNoChoice) {
  auto model = Open();
  EXPECT_FALSE(model->OnOK());
  EXPECT_EQ(model->m_pSetteiAlarmData, nullptr);
  EXPECT_EQ(model->m_strSeibiKasyoName, "");
  EXPECT_EQ(messages.texts, std::vector<std::string>{kNoSelectionText});
}

}  // namespace

// The browse dialogs through their menu commands on the sample book: the settings with the name
// editor, the export with its confirmation and second settings dialog, and the name editor's home-page
// mode as the home-page commands run it.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include <filesystem>

#include "DialogDriving.h"
#include "ShellTestSupport.h"
#include "document/CTavimorDoc.h"
#include "export/CDataByLogType1.h"
#include "export/gui/CBrowseFileOutKakuninDlg.h"
#include "export/gui/CToolBrowseOptionDlg.h"
#include "export/gui/CToolBrowseOptionDlg2.h"
#include "export/gui/CToolEditCarNameForBrawseFolderDlg.h"
#include "platform/Files.h"
#include "platform/Seams.h"
#include "shell/CommandIds.h"
#include "shell/gui/TavimorDocument.h"

namespace guitest {
namespace {

// The tests compare these texts whole with what the name editor shows, so a change of wording
// there must be made here too.
const char kZenkakuText[] = "全角文字が含まれています。半角英数字での入力をお願いします。";
const char kForbiddenText[] =
    "フォルダ名に使用できない文字が含まれています。\n\\　/　:　,　;　*　?　\"　<　>　|　.　"
    "は使用できません。半角英数字での入力をお願いします。";
const char kDefaultText[] = "ﾃﾞﾌｫﾙﾄの名称のままです。ﾃﾞﾌｫﾙﾄ以外の半角英数字20文字以内に変更してください。";

std::string Label(wxWindow& dialog, const char* name) {
  return XRCCTRL(dialog, name, wxStaticText)->GetLabel().utf8_string();
}
wxCheckBox* Check(wxWindow& dialog, const char* name) { return XRCCTRL(dialog, name, wxCheckBox); }
wxRadioButton* Radio(wxWindow& dialog, const char* name) { return XRCCTRL(dialog, name, wxRadioButton); }
std::string Value(wxWindow& dialog, const char* name) { return Text(dialog, name)->GetValue().utf8_string(); }

// Runs each test with the shell's open calls caught: what the program would open on the desktop is
// collected in `opened`, in order, and nothing is launched.
class BrowseDialogsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The handler holds `this`, so TearDown must put the earlier one back before the fixture goes.
    m_previousShell = platform::SetShellOpenHandler([this](std::string_view target) {
      opened.emplace_back(target);
      return 42;
    });
  }
  void TearDown() override {
    platform::SetShellOpenHandler(m_previousShell);
    ShellTest::TearDown();
  }
  // Opens a copy of the sample, so that a test may change the book freely. Null when the book does
  // not open, when the number of open documents is not one, or when the document is of another
  // type.
  TavimorDocument* OpenSample() {
    const std::string path = CopySample(*home, "mycar.car");
    if (!CTavimorApp::Get().OpenRecordBook(path)) return nullptr;
    Flush();
    auto docs = Docs()->GetDocumentsVector();
    return docs.size() == 1 ? dynamic_cast<TavimorDocument*>(docs[0]) : nullptr;
  }
  /// Types the name into the editor (null: keeps what it shows) and presses OK; the dialog must stay
  /// open with this message.
  void Refused(CToolEditCarNameForBrawseFolderDlg& dlg, const char* name, const char* message) {
    if (name) Text(dlg, "1398")->SetValue(wxString::FromUTF8(name));
    // Cleared so that the comparison below sees the messages of this one press.
    messages->texts.clear();
    Press(dlg, wxID_OK);
    EXPECT_EQ(messages->texts, std::vector<std::string>{message}) << (name ? name : "as shown");
    EXPECT_TRUE(dlg.IsModal()) << (name ? name : "as shown");
    EXPECT_EQ(Text(dlg, "1398")->GetStringSelection(), Text(dlg, "1398")->GetValue())
        << "the name is selected";
  }

  std::vector<std::string> opened;

 private:
  platform::ShellOpenHandler m_previousShell;
};

// Follows values from the settings dialog through the name editor and back into the book. The
// handlers are set before the command that opens the dialog, because the checks after the command
// rely on the dialog having been driven and closed by then.
TEST_F(BrowseDialogsTest, SettingsRefuseBadNumbersAndStoreWhatChangedWithTheEditedName) {
  ASSERT_TRUE(Start());
  TavimorDocument* doc = OpenSample();
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(IsEnabledNow(ID_TOOL_BROWSE_OPTION));
  CDataByLogType1& stored = *doc->Doc().m_pDataByLogType1;
  // Its control is never touched below, so the value must come through the final OK unchanged.
  const int rubber = stored.m_iKeitaiMaxLogCountTeikiRubber;
  bool driven = false, edited = false;
  WhenShown<CToolBrowseOptionDlg>([&](CToolBrowseOptionDlg& dlg) {
    driven = true;
    EXPECT_EQ(dlg.GetTitle().utf8_string(), "ブラウズデータ関連設定１");
    EXPECT_EQ(Value(dlg, "1400"), "100");
    EXPECT_EQ(Value(dlg, "1410"), std::to_string(stored.m_iKeitaiMaxLogCountSoukou));
    EXPECT_EQ(Value(dlg, "1399"), "DefaultCarNameForBrawse");
    EXPECT_FALSE(Text(dlg, "1399")->IsEditable());
    Shoot(dlg, "browse-option1");
    // The numbers lie one step outside their ranges: 1001 and -1 against 0 to 1000, 101 against 0
    // to 100. The last two rows are no integers at all and get the other message.
    const struct {
      const char* control;
      const char* typed;
      const char* message;
    } refusals[] = {{"1400", "1001", "0 から 1000 までの整数を入力してください。"},
                    {"1401", "-1", "0 から 1000 までの整数を入力してください。"},
                    {"1410", "101", "0 から 100 までの整数を入力してください。"},
                    {"1409", "1.5", "整数を入力してください。"},
                    {"1405", "", "整数を入力してください。"}};
    for (const auto& r : refusals) {
      const std::string old = Value(dlg, r.control);
      Text(dlg, r.control)->SetValue(wxString::FromUTF8(r.typed));
      messages->texts.clear();
      Press(dlg, wxID_OK);
      EXPECT_EQ(messages->texts, std::vector<std::string>{r.message}) << r.control;
      ASSERT_TRUE(dlg.IsModal()) << r.control;
      // The old value goes back so that the next row is refused for its own fault and not for this
      // one.
      Text(dlg, r.control)->SetValue(wxString::FromUTF8(old));
    }
    // 0 is the lowest value allowed, and must be stored as 0 and not taken for a missing one.
    Text(dlg, "1410")->SetValue(wxS("0"));
    Text(dlg, "1405")->SetValue(wxS("55"));
    // The name button takes the limits in first, and a refused one keeps the editor closed.
    Text(dlg, "1319")->SetValue(wxS("x"));
    messages->texts.clear();
    Press(dlg, XRCID("1362"));
    EXPECT_EQ(messages->texts, std::vector<std::string>{"整数を入力してください。"});
    Text(dlg, "1319")->SetValue(wxS("300"));
    // Set after the refused press, for the press below that does open the editor. That one returns
    // once the editor is closed, so the next checks read its result.
    WhenShown<CToolEditCarNameForBrawseFolderDlg>([&](CToolEditCarNameForBrawseFolderDlg& ed) {
      edited = true;
      EXPECT_EQ(ed.GetTitle().utf8_string(), "CarNameの編集");
      EXPECT_EQ(Label(ed, "1545"), "ﾌﾞﾗｳｽﾞﾌｫﾙﾀﾞ用CarName");
      EXPECT_EQ(Label(ed, "1546"), "ブラウズデータを出力するフォルダ名の一部に使用される名称です。");
      EXPECT_EQ(Value(ed, "1398"), "DefaultCarNameForBrawse");
      Shoot(ed, "carname-browse");
      // The default name has 23 characters, over the limit of 20, yet the message is that of the
      // default name: that test comes before the one for length.
      Refused(ed, nullptr, kDefaultText);  // longer than can be typed: only the name as it came
      Refused(ed, "ｸﾙﾏ車", kZenkakuText);
      // This name breaks two rules, with a full-width character and a dot, and gets the message
      // for the dot: forbidden characters are tested before full-width ones.
      Refused(ed, "車.1", kForbiddenText);
      Text(ed, "1398")->SetValue(wxS("012345678901234567890123"));
      EXPECT_EQ(Value(ed, "1398"), "01234567890123456789") << "typing stops at 20 bytes";
      // Half-width kana and a space are accepted.
      Text(ed, "1398")->SetValue(wxS("ｸﾙﾏ 1"));
      Press(ed, wxID_OK);
    });
    Press(dlg, XRCID("1362"));
    EXPECT_EQ(Value(dlg, "1399"), "ｸﾙﾏ 1");
    EXPECT_EQ(Value(dlg, "1405"), "55") << "what was typed stays";
    Press(dlg, wxID_OK);
  });
  Command(ID_TOOL_BROWSE_OPTION);
  ASSERT_TRUE(driven);
  EXPECT_TRUE(edited);
  EXPECT_EQ(doc->Doc().m_strCarNameForBrawse, "ｸﾙﾏ 1");
  // The 300 typed in control 1319 before the editor opened; the graph limit checked next was not
  // edited and keeps its 100.
  EXPECT_EQ(doc->Doc().m_iBrowseDefMaxLogCountNenpiGraph, 300);
  EXPECT_EQ(doc->Doc().m_iBrowseDefMaxLogCountSoukouGraph, 100);
  EXPECT_EQ(stored.m_iKeitaiMaxLogCountSoukou, 0);
  EXPECT_EQ(stored.m_iKeitaiMaxLogCountTeikiAir, 55);
  EXPECT_EQ(stored.m_iKeitaiMaxLogCountTeikiRubber, rubber);
  EXPECT_TRUE(doc->IsModified());
}

// The book must stay unmodified in two ways: an OK that changes no value, and a Cancel after one
// was typed. Each opening gets its own handler.
TEST_F(BrowseDialogsTest, SettingsOkWithoutChangeOrCancelLeaveTheBookUnmodified) {
  ASSERT_TRUE(Start());
  TavimorDocument* doc = OpenSample();
  ASSERT_NE(doc, nullptr);
  WhenShown<CToolBrowseOptionDlg>([&](CToolBrowseOptionDlg& dlg) { Press(dlg, wxID_OK); });
  Command(ID_TOOL_BROWSE_OPTION);
  EXPECT_FALSE(doc->IsModified());
  WhenShown<CToolBrowseOptionDlg>([&](CToolBrowseOptionDlg& dlg) {
    Text(dlg, "1401")->SetValue(wxS("7"));
    Press(dlg, wxID_CANCEL);
  });
  Command(ID_TOOL_BROWSE_OPTION);
  EXPECT_EQ(doc->Doc().m_iBrowseDefMaxLogCountTable, 100);
  EXPECT_FALSE(doc->IsModified());
}

// Runs the whole export: the name editor, the confirmation, the second settings dialog opened from
// it, then the files on disk and what is opened at the end.
TEST_F(BrowseDialogsTest, ExportFromTheMenuAsksTheNameConfirmsAndWritesTheChosenTargets) {
  ASSERT_TRUE(Start());
  TavimorDocument* doc = OpenSample();
  ASSERT_NE(doc, nullptr);
  // The name must still be the default here, for that is what makes the command ask for one first;
  // the next test sets another name and goes straight to the confirmation.
  ASSERT_EQ(doc->Doc().m_strCarNameForBrawse, "DefaultCarNameForBrawse");
  EXPECT_EQ(
      VisibleMenuBar()->FindItem(WxId(ID_TOOL_BROWSE))->GetHelp().utf8_string(),
      "登録されたﾛｸﾞからﾌﾞﾗｳｽﾞﾃﾞｰﾀを生成します。登録されたﾛｸﾞをHTML、XML形式で出力しますので他の環境等でも"
      "閲覧することができます。");
  EXPECT_EQ(VisibleMenuBar()->FindItem(WxId(ID_TOOL_BROWSE_OPTION))->GetHelp().utf8_string(),
            "ﾌﾞﾗｳｽﾞﾃﾞｰﾀの生成する際の設定を行います。");
  // Counts how far the chain of dialogs got; the check for 3 after the command shows that the
  // innermost handler ran.
  int stage = 0;
  WhenShown<CToolEditCarNameForBrawseFolderDlg>([&](CToolEditCarNameForBrawseFolderDlg& ed) {
    stage = 1;
    Text(ed, "1398")->SetValue(wxS("sample1"));
    Press(ed, wxID_OK);
    // The confirmation follows the editor, so its handler is set while the editor's is still
    // running.
    WhenShown<CBrowseFileOutKakuninDlg>([&](CBrowseFileOutKakuninDlg& dlg) {
      stage = 2;
      EXPECT_EQ(dlg.GetTitle().utf8_string(), "ブラウズデータ出力");
      EXPECT_EQ(Label(dlg, "1411"), "PC1 ( XMLメインブラウズ )　：　出力する　　セキュリティレベル　高");
      EXPECT_EQ(Label(dlg, "1325"), "PC2 ( HTML )　　　　　：　出力する　　セキュリティレベル　高　（昇順）");
      EXPECT_EQ(Label(dlg, "1412"),
                "keitai1 ( HTML　携帯用１ )　：　出力する　　セキュリティレベル　高　（降順）");
      EXPECT_EQ(Label(dlg, "1413"), "web1 ( HTML　Ｗｅｂ用１ )　：　現ﾊﾞｰｼﾞｮﾝでは実装されていません");
      EXPECT_TRUE(Check(dlg, "1414")->GetValue());
      EXPECT_FALSE(Check(dlg, "1424")->GetValue());
      EXPECT_EQ(XRCCTRL(dlg, "wxID_OK", wxButton)->GetLabel().utf8_string(), "出力");
      // Ticked before the second settings dialog opens, to show below that refreshing the labels
      // from its result does not reset it.
      Check(dlg, "1424")->SetValue(true);
      WhenShown<CToolBrowseOptionDlg2>([&](CToolBrowseOptionDlg2& d2) {
        stage = 3;
        EXPECT_EQ(d2.GetTitle().utf8_string(), "ブラウズデータ関連設定２");
        for (const char* on : {"1415", "1416", "1318", "1417", "1426"})
          EXPECT_TRUE(Check(d2, on)->GetValue()) << on;
        for (const char* off : {"1425", "1427"}) EXPECT_FALSE(Check(d2, off)->GetValue()) << off;
        for (const char* high : {"1005", "1008", "1011", "1421"})
          EXPECT_TRUE(Radio(d2, high)->GetValue()) << high;
        Shoot(d2, "browse-option2");
        Radio(d2, "1003")->SetValue(true);  // pc1 "中"
        Radio(d2, "1419")->SetValue(true);  // web1 "制限なし"
        EXPECT_TRUE(Radio(d2, "1008")->GetValue()) << "each row is a group of its own";
        Check(d2, "1416")->SetValue(false);  // no pc2
        // Turns pc2's order to descending: its label changes from 昇順 to 降順 and m_bKoujunPc2
        // becomes 1, although pc2 itself is switched off.
        Check(d2, "1425")->SetValue(true);
        Press(d2, wxID_OK);
      });
      Press(dlg, XRCID("1362"));
      // The labels are read again after the second dialog's OK and already show its choices,
      // before the confirmation itself is accepted.
      EXPECT_EQ(Label(dlg, "1411"), "PC1 ( XMLメインブラウズ )　：　出力する　　セキュリティレベル　中");
      EXPECT_EQ(Label(dlg, "1325"),
                "PC2 ( HTML )　　　　　：　出力しない　　セキュリティレベル　高　（降順）");
      EXPECT_TRUE(Check(dlg, "1424")->GetValue()) << "the check box keeps its state";
      Shoot(dlg, "browse-kakunin");
      Press(dlg, wxID_OK);
    });
  });
  Command(ID_TOOL_BROWSE);
  ASSERT_EQ(stage, 3);
  const CDataByLogType1& stored = *doc->Doc().m_pDataByLogType1;
  EXPECT_EQ(doc->Doc().m_strCarNameForBrawse, "sample1");
  // The levels follow the radio buttons: 1003 (中) is stored as 1 and 1419 (制限なし) as 0.
  EXPECT_EQ(stored.m_iSecurityLevelPc1, 1);
  EXPECT_EQ(stored.m_iSecurityLevelWeb1, 0);
  EXPECT_EQ(stored.m_bFileOutPc2, 0);
  EXPECT_EQ(stored.m_bKoujunPc2, 1);
  EXPECT_EQ(stored.m_bOpenFolder, 1);
  EXPECT_TRUE(doc->IsModified());
  // The name typed in the editor has become the folder under the program's own.
  const std::string root = platform::GetProgramFolder() + "sample1/browsedata/";
  EXPECT_TRUE(std::filesystem::is_regular_file(root + "TavimorLogIndexAll.html"));
  EXPECT_TRUE(std::filesystem::is_regular_file(root + "pc1/TavimorLogIchiran.xml"));
  EXPECT_TRUE(std::filesystem::is_regular_file(root + "keitai1/TavimorIndexKeitai.html"));
  EXPECT_FALSE(std::filesystem::exists(root + "pc2"));
  // The order counts: the index page comes first, for the ticked box 1414, then the folder, for
  // 1424.
  EXPECT_EQ(opened, (std::vector<std::string>{root + "TavimorLogIndexAll.html", root}));
  // front() is evaluated just when the check fails, so it is not called on an empty list.
  EXPECT_TRUE(messages->texts.empty()) << messages->texts.front();
}

// Tells apart what a cancelled confirmation keeps and drops. The second settings dialog writes its
// choices on its own OK, so they outlast the Cancel; the two open switches belong to the
// confirmation and go with it.
TEST_F(BrowseDialogsTest, CancelledConfirmationKeepsTheSetteiChangesButNotTheOpenSwitches) {
  ASSERT_TRUE(Start());
  TavimorDocument* doc = OpenSample();
  ASSERT_NE(doc, nullptr);
  // A name other than the default skips the name editor, so no handler is set for it.
  doc->Doc().m_strCarNameForBrawse = "sample2";
  // Values no control can show stay as they are while their row is left alone.
  doc->Doc().m_pDataByLogType1->m_iSecurityLevelWeb1 = 7;
  doc->Doc().m_pDataByLogType1->m_bFileOutWeb1 = 2;
  // Cleared after the direct changes above, so that the flag seen at the end comes from the
  // dialogs.
  doc->Doc().SetModifiedFlag(FALSE);
  WhenShown<CBrowseFileOutKakuninDlg>([&](CBrowseFileOutKakuninDlg& dlg) {
    Check(dlg, "1414")->SetValue(false);
    WhenShown<CToolBrowseOptionDlg2>([&](CToolBrowseOptionDlg2& d2) {
      Check(d2, "1318")->SetValue(false);
      Radio(d2, "1422")->SetValue(true);
      Press(d2, wxID_OK);
    });
    Press(dlg, XRCID("1362"));
    EXPECT_EQ(Label(dlg, "1412"),
              "keitai1 ( HTML　携帯用１ )　：　出力しない　　セキュリティレベル　高　（降順）");
    WhenShown<CToolBrowseOptionDlg2>([&](CToolBrowseOptionDlg2& d2) {
      EXPECT_FALSE(Check(d2, "1318")->GetValue()) << "the second round starts from the first's result";
      // This change is cancelled, so pc1's label must still say 出力する and m_bFileOutPc1 stay 1.
      Check(d2, "1415")->SetValue(false);
      Press(d2, wxID_CANCEL);
    });
    Press(dlg, XRCID("1362"));
    EXPECT_EQ(Label(dlg, "1411"), "PC1 ( XMLメインブラウズ )　：　出力する　　セキュリティレベル　高");
    Press(dlg, wxID_CANCEL);
  });
  Command(ID_TOOL_BROWSE);
  const CDataByLogType1& stored = *doc->Doc().m_pDataByLogType1;
  // From the first round: box 1318 was cleared, and radio button 1422 set pc2's level to 0.
  EXPECT_EQ(stored.m_bFileOutKeitai1, 0);
  EXPECT_EQ(stored.m_iSecurityLevelPc2, 0);
  EXPECT_EQ(stored.m_bFileOutPc1, 1);
  EXPECT_EQ(stored.m_bOpenBrowser, 1) << "the open switches are kept only on 出力";
  // The odd values 7 and 2 come through an accepted round of the dialog, so a row that nobody
  // touched is not written back from its controls.
  EXPECT_EQ(stored.m_iSecurityLevelWeb1, 7);
  EXPECT_EQ(stored.m_bFileOutWeb1, 2);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_FALSE(std::filesystem::exists(platform::GetProgramFolder() + "sample2"));
  EXPECT_TRUE(opened.empty());
}

// Runs the editor directly in its mode 1, without a menu command. The name goes in and comes back
// through the same variable, and the result tells whether it was accepted.
TEST_F(BrowseDialogsTest, NameEditorInHomePageModeRefusesItsDefaultNameAndAnOverlongName) {
  ASSERT_TRUE(Start());
  TavimorDocument* doc = OpenSample();
  ASSERT_NE(doc, nullptr);
  WhenShown<CToolEditCarNameForBrawseFolderDlg>([&](CToolEditCarNameForBrawseFolderDlg& ed) {
    EXPECT_EQ(Label(ed, "1545"), "マイウェブ用CarName");
    EXPECT_EQ(Label(ed, "1546"), "マイウェブのHtmlファイル名の一部に使用される名称です。");
    EXPECT_EQ(Value(ed, "1398"), "DefaultCarNameForMyWeb");
    Shoot(ed, "carname-myweb");
    Refused(ed, nullptr, kDefaultText);
    Text(ed, "1398")->SetValue(wxS("site1"));
    Press(ed, wxID_OK);
  });
  std::string name = doc->Doc().m_strCarNameForMyWeb;
  EXPECT_TRUE(doc->RunCarNameDialog(1, name));
  EXPECT_EQ(name, "site1");

  WhenShown<CToolEditCarNameForBrawseFolderDlg>([&](CToolEditCarNameForBrawseFolderDlg& ed) {
    Text(ed, "1398")->SetValue(wxS("other"));
    Press(ed, wxID_CANCEL);
  });
  // After Cancel the call gives false and the variable keeps "site1", not the "other" that was
  // typed.
  EXPECT_FALSE(doc->RunCarNameDialog(1, name));
  EXPECT_EQ(name, "site1");

  // A stored name longer than the edit takes passes the three tests and then meets the byte limit.
  WhenShown<CToolEditCarNameForBrawseFolderDlg>([&](CToolEditCarNameForBrawseFolderDlg& ed) {
    // Null keeps the stored name as it came, since typing it would cut it at 20. The Cancel after
    // it is needed because a refused dialog stays open.
    Refused(ed, nullptr, "20 文字以内で入力してください。");
    Press(ed, wxID_CANCEL);
  });
  // 21 letters, one over the limit, and otherwise a valid name, so length is the one reason left
  // to refuse it.
  name = "abcdefghijklmnopqrstu";
  EXPECT_FALSE(doc->RunCarNameDialog(1, name));
}

}  // namespace
}  // namespace guitest

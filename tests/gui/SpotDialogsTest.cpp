// The maintenance-spot dialog and its name editor on the screen: a spot created through the editor,
// then chosen; the store holds both changes.
#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "DialogDriving.h"
#include "ShellTestSupport.h"
#include "dialogs/gui/ModelListCtrl.h"
#include "settings/CSeibiSyumokuAlarmDlgModel.h"
#include "settings/CSetteiAlarmData.h"
#include "settings/CSetteiAlarmFile.h"
#include "settings/gui/CSeibiSyukokuShinkiDlg.h"
#include "settings/gui/CSeibiSyumokuAlarmDlg.h"

namespace guitest {
namespace {

// Runs the spot list as a modal dialog and opens the name editor on top of it, with a driver
// registered for each before the call that shows it. The editor adds a row, the list then picks a
// different row, and OK hands the choice to the model. Results are read in two places, the model
// and a freshly constructed settings file, so a change held only in the dialog would fail.
class SpotDialogsTest : public ShellTest {};

// The labels of a dialog's static texts, in the order they were made.
std::vector<std::string> StaticLabels(wxWindow& dialog) {
  std::vector<std::string> labels;
  // Looks at direct children only; a label nested inside a panel would not be listed.
  for (wxWindow* child : dialog.GetChildren())
    if (auto* text = dynamic_cast<wxStaticText*>(child)) labels.push_back(text->GetLabel().utf8_string());
  return labels;
}

TEST_F(SpotDialogsTest, ASpotCreatedThroughTheEditorThenChosen) {
  ASSERT_TRUE(Start({}));
  CSeibiSyumokuAlarmDlgModel model;
  model.m_strTeikiSyumoku = "ラバー類";
  model.m_iTeikiSyubetu = 3;
  CSeibiSyumokuAlarmDlg dlg(Frame(), model);
  WhenShown<CSeibiSyumokuAlarmDlg>([&](CSeibiSyumokuAlarmDlg& shown) {
    ModelListCtrl* list = shown.List();
    EXPECT_EQ(list->GetItemCount(), 7);
    EXPECT_EQ(XRCCTRL(shown, "1380", wxTextCtrl)->GetValue().utf8_string(), "ラバー類");
    // Nothing is selected yet, so the buttons that act on a row stay disabled.
    for (const char* id : {"1322", "1381", "wxID_OK"})
      EXPECT_FALSE(shown.FindWindow(XRCID(id))->IsEnabled()) << id;
    // The labels carry no mnemonic (no key underlined), their full-width spaces kept.
    for (const auto& [id, label] : std::vector<std::pair<const char*, const char*>>{
             {"1362", "新規作成"}, {"1322", "編　　集"}, {"1381", "削　　除"}})
      EXPECT_EQ(shown.FindWindow(XRCID(id))->GetLabel().utf8_string(), label) << id;
    Shoot(shown, "spot-list");

    WhenShown<CSeibiSyukokuShinkiDlg>([](CSeibiSyukokuShinkiDlg& editor) {
      EXPECT_TRUE(Text(editor, "1382")->GetValue().empty());
      EXPECT_EQ(StaticLabels(editor), (std::vector<std::string>{"整備箇所名称", "数量単位"}));
      Text(editor, "1382")->ChangeValue(wxString::FromUTF8("スタッドレス前"));
      Text(editor, "1383")->ChangeValue(wxString::FromUTF8("本"));
      Shoot(editor, "spot-editor");
      Press(editor, wxID_OK);
    });
    Press(shown, XRCID("1362"));
    EXPECT_EQ(list->GetItemCount(), 8);
    EXPECT_EQ(list->GetItemText(0, 0).utf8_string(), "スタッドレス前");
    EXPECT_EQ(list->GetItemState(0, wxLIST_STATE_SELECTED), wxLIST_STATE_SELECTED);
    EXPECT_TRUE(shown.FindWindow(wxID_OK)->IsEnabled());

    // The new spot is still selected from its creation, so it is cleared first to leave row 4 as
    // the sole choice. That row was row 3 before the new one went in at the top.
    list->SetItemState(0, 0, wxLIST_STATE_SELECTED);
    list->SetItemState(4, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);  // タイヤ後左
    Flush();
    Press(shown, wxID_OK);
  });
  ASSERT_EQ(dlg.ShowModal(), wxID_OK);
  EXPECT_EQ(model.m_strSeibiKasyoName, "タイヤ後左");
  ASSERT_NE(model.m_pSetteiAlarmData, nullptr);
  EXPECT_EQ(model.m_pSetteiAlarmData->m_strSuuryouTanni, "本");
  CSetteiAlarmFile stored;
  ASSERT_GE(stored.m_SetteiAlarmDataList.size(), 2u);
  // The chosen spot comes first in the store, ahead of the one just created, although it stood
  // below it in the list.
  EXPECT_EQ(stored.m_SetteiAlarmDataList[0]->m_strAlarmItemName, "タイヤ後左");
  EXPECT_EQ(stored.m_SetteiAlarmDataList[1]->m_strAlarmItemName, "スタッドレス前");
  EXPECT_TRUE(messages->texts.empty());
}

}  // namespace
}  // namespace guitest

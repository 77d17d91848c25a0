// Where the keyboard goes in the editors: the first focus, Tab in reading order past the fields the
// program fills (also after a tax mode turns one of them so), and a refused field that takes the focus
// back ready to be typed over.
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "DialogDriving.h"
#include "KeyboardWalk.h"
#include "ShellTestSupport.h"
#include "dialogs/CMoneyEditDlgModel.h"
#include "dialogs/FieldChecks.h"
#include "dialogs/gui/CEditKyuuyuDlg.h"
#include "dialogs/gui/CEditSoukouDlg.h"
#include "dialogs/gui/CMoneyEditDlg.h"
#include "dialogs/gui/CToolCarData3Dlg.h"
#include "gtk/WidgetProbes.h"
#include "records/CMoneyLineData.h"
#include "shell/CommandIds.h"

namespace guitest {
namespace {

wxWindow* Named(wxWindow& dialog, const char* name) { return dialog.FindWindow(wxString::FromUTF8(name)); }

void ChooseRadio(wxWindow& dialog, const char* name) {
  auto* radio = dynamic_cast<wxRadioButton*>(Named(dialog, name));
  radio->SetValue(true);
  wxCommandEvent event(wxEVT_RADIOBUTTON, radio->GetId());
  event.SetEventObject(radio);
  event.SetInt(1);
  radio->GetEventHandler()->ProcessEvent(event);
  Flush();
}

// A field the program fills: drawn on the window's background, and GTK gives it no focus (no caret, Tab
// passes it by); one the user types into: drawn as a field and focused like one.
void ExpectTyped(wxTopLevelWindow& dialog, const char* name, bool typed) {
  SCOPED_TRACE(name);
  auto* field = dynamic_cast<wxTextCtrl*>(Named(dialog, name));
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->IsEditable(), typed);
  EXPECT_EQ(gtktest::CanTakeFocus(*field) != 0, typed);
  EXPECT_EQ(field->GetBackgroundColour() == wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE), !typed);
}

class FieldsKeyboardTest : public ShellTest {
 protected:
  bool OpenSample() {
    if (!CTavimorApp::Get().OpenRecordBook(CopySample(*home, "fields.car"))) return false;
    Flush();
    return true;
  }
};

TEST_F(FieldsKeyboardTest, EditorsOpenOnTheirDateAndTabInReadingOrder) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(OpenSample());
  bool driven = false;
  WhenShown<CEditKyuuyuDlg>([&](CEditKyuuyuDlg& dlg) {
    driven = true;
    Flush();
    EXPECT_EQ(Describe(FocusedControl(dlg)), Describe(Named(dlg, "1328"))) << "the refuelling date";
    ExpectTabsInReadingOrder(dlg, "refuelling");
    // The groups a tick shows take their place in the order.
    for (const char* tick : {"1336", "1318"}) {
      auto* box = Named(dlg, tick);
      dynamic_cast<wxCheckBox*>(box)->SetValue(true);
      wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
      event.SetEventObject(box);
      event.SetInt(1);
      box->GetEventHandler()->ProcessEvent(event);
    }
    Flush();
    ExpectTabsInReadingOrder(dlg, "refuelling with full tank and additive");
    Shoot(dlg, "fields-kyuuyu");
    Press(dlg, wxID_CANCEL);
  });
  Command(ID_LOG_NEW_KYUUYU);
  WhenShown<CEditSoukouDlg>([&](CEditSoukouDlg& dlg) {
    Flush();
    EXPECT_EQ(Describe(FocusedControl(dlg)), Describe(Named(dlg, "1293"))) << "the leaving date";
    ExpectTabsInReadingOrder(dlg, "driving");
    Press(dlg, wxID_CANCEL);
  });
  Command(ID_LOG_NEW_SOUKOU);
  EXPECT_TRUE(driven);
}

TEST_F(FieldsKeyboardTest, TheTaxModeDecidesWhichAmountTabStopsIn) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(OpenSample());
  bool driven = false;
  WhenShown<CEditKyuuyuDlg>([&](CEditKyuuyuDlg& dlg) {
    driven = true;
    Flush();
    ExpectTyped(dlg, "1337", true);   // unit price
    ExpectTyped(dlg, "1341", false);  // total
    ExpectTyped(dlg, "1363", false);  // station name, from the picker
    ChooseRadio(dlg, "1562");         // 外税2: the total is typed, the unit price follows
    ExpectTyped(dlg, "1337", false);
    ExpectTyped(dlg, "1341", true);
    Shoot(dlg, "fields-kyuuyu-sotozei2");
    ChooseRadio(dlg, "1561");
    ExpectTyped(dlg, "1337", true);
    ExpectTyped(dlg, "1341", false);
    Press(dlg, wxID_CANCEL);
  });
  Command(ID_LOG_NEW_KYUUYU);
  EXPECT_TRUE(driven);

  // A parking fee is entered as its total: the money-line dialog opens in 外税２.
  CMoneyLineData line;
  line.m_strSyumoku = "駐車場";
  line.m_nZeiMode = 1;
  CMoneyEditDlgModel model;
  model.FromLine(line);
  WhenShown<CMoneyEditDlg>([&](CMoneyEditDlg& dlg) {
    Flush();
    ExpectTyped(dlg, "1068", false);  // unit price
    ExpectTyped(dlg, "1073", true);   // total
    Shoot(dlg, "fields-money-sotozei2");
    ChooseRadio(dlg, "1080");  // 外税１
    ExpectTyped(dlg, "1068", true);
    ExpectTyped(dlg, "1073", false);
    Press(dlg, wxID_CANCEL);
  });
  CMoneyEditDlg dlg(Frame(), model);
  dlg.ShowModal();
}

TEST_F(FieldsKeyboardTest, ARefusedFieldTakesTheFocusBackWithItsWholeTextSelected) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(OpenSample());
  bool driven = false;
  WhenShown<CToolCarData3Dlg>([&](CToolCarData3Dlg& dlg) {
    driven = true;
    wxTextCtrl* tel = Text(dlg, "1182");
    tel->SetFocus();
    tel->ChangeValue(wxS("abc"));
    Text(dlg, "1184")->SetFocus();  // the user clicks the next field
    LeaveField(tel);
    Flush();
    ASSERT_EQ(messages->texts.size(), 1u);
    EXPECT_EQ(messages->texts.back(), dialogs::kHankakuSuujiErrorText);
    EXPECT_EQ(wxWindow::FindFocus(), tel);
    long from = -1, to = -1;
    tel->GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 3) << "what is typed next must replace the refused text";
    tel->ChangeValue(wxS("03"));
    Press(dlg, wxID_CANCEL);
  });
  Command(ID_TOOL_CARDATA3);
  EXPECT_TRUE(driven);
}

}  // namespace
}  // namespace guitest

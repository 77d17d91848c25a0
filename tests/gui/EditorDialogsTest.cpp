// The refuelling and driving editors, the conflict dialog and the money-line dialog through the menu
// commands on the sample record book: values typed into the controls, OK and Cancel, a conflict that
// keeps the editor open, an expense line added through the money-line dialog.
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "DialogDriving.h"
#include "ShellTestSupport.h"
#include "dialogs/CMoneyEditDlgModel.h"
#include "dialogs/gui/CDataFuseigouDlg.h"
#include "dialogs/gui/CEditKyuuyuDlg.h"
#include "dialogs/gui/CEditSoukouDlg.h"
#include "dialogs/gui/CMoneyEditDlg.h"
#include "document/CTavimorDoc.h"
#include "records/CLog.h"
#include "records/CLogData.h"
#include "records/CMoneyLineData.h"
#include "settings/CSetteiCarData.h"
#include "shell/CommandIds.h"
#include "shell/gui/TavimorDocument.h"

namespace guitest {
namespace {

// SetValue sends no event, so the matching one is built by hand after the new state is set. A
// radio button is always switched on, since one is cleared only by choosing another.
void Click(wxWindow& dialog, const char* name, bool on = true) {
  wxWindow* w = dialog.FindWindow(wxString::FromUTF8(name));
  wxCommandEvent event;
  if (auto* box = dynamic_cast<wxCheckBox*>(w)) {
    box->SetValue(on);
    event.SetEventType(wxEVT_CHECKBOX);
  } else if (auto* radio = dynamic_cast<wxRadioButton*>(w)) {
    radio->SetValue(true);
    event.SetEventType(wxEVT_RADIOBUTTON);
  }
  event.SetId(w->GetId());
  event.SetEventObject(w);
  event.SetInt(on);
  w->GetEventHandler()->ProcessEvent(event);
}

// Types into a field and leaves it; its leave step runs as it would after the focus change.
void Type(wxWindow& dialog, const char* name, const char* text) {
  wxWindow* w = dialog.FindWindow(wxString::FromUTF8(name));
  // The cast to wxTextEntry covers text fields and combo boxes alike. ChangeValue sends no text
  // event, so what the tests see comes from the leave step.
  if (auto* entry = dynamic_cast<wxTextEntry*>(w)) entry->ChangeValue(wxString::FromUTF8(text));
  LeaveField(w);
  wxTheApp->ProcessPendingEvents();
}

// Also gives an empty string when the control is not a text entry, so a check for an empty value
// alone says little.
std::string Value(wxWindow& dialog, const char* name) {
  auto* entry = dynamic_cast<wxTextEntry*>(dialog.FindWindow(wxString::FromUTF8(name)));
  return entry ? entry->GetValue().utf8_string() : "";
}

// Looks at the parents up to the dialog as well, because a control inside a hidden panel still has
// its own shown flag set.
bool Shown(wxWindow& dialog, const char* name) {
  for (wxWindow* w = dialog.FindWindow(wxString::FromUTF8(name)); w && w != &dialog; w = w->GetParent())
    if (!w->IsShown()) return false;
  return true;
}

// Press wants an id, so the control is first looked up by its name, which must exist in the
// dialog.
void PressNamed(wxDialog& dialog, const char* name) {
  Press(dialog, dialog.FindWindow(wxString::FromUTF8(name))->GetId());
}

class EditorDialogsTest : public ShellTest {
 protected:
  TavimorDocument* OpenSample() {
    const std::string path = CopySample(*home, "editors.car");
    if (!CTavimorApp::Get().OpenRecordBook(path)) return nullptr;
    Flush();
    auto docs = Docs()->GetDocumentsVector();
    return docs.size() == 1 ? dynamic_cast<TavimorDocument*>(docs[0]) : nullptr;
  }
  // The record of the entry with this odometer reading.
  static std::unique_ptr<CLogData> Stored(TavimorDocument* doc, int odometer) {
    // The first match is taken, so a test needs a reading that no other entry has, such as 999999
    // or 900100.
    for (auto& log : doc->Doc().m_LogList)
      if (log->GetOdometer() == odometer) return log->CreateLogData();
    return nullptr;
  }
};

TEST_F(EditorDialogsTest, RefuellingThroughItsMenuCommandWithAConflictFirst) {
  ASSERT_TRUE(Start());
  TavimorDocument* doc = OpenSample();
  ASSERT_NE(doc, nullptr);
  // Set in memory before the editor opens, so that the test does not depend on what the sample
  // says about the meter and its unit.
  doc->Doc().m_pSetteiCarData->m_bNenpikeiTuki = 1;
  doc->Doc().m_pSetteiCarData->m_strNenpikeiTanni = "Km/L";
  const std::size_t before = doc->Doc().m_LogList.size();
  bool conflictShown = false, driven = false;
  WhenShown<CEditKyuuyuDlg>([&](CEditKyuuyuDlg& dlg) {
    driven = true;
    EXPECT_EQ(dlg.GetTitle().utf8_string(), "給油ﾛｸﾞの編集");
    EXPECT_FALSE(Shown(dlg, "1342")) << "no additive yet";
    EXPECT_FALSE(Shown(dlg, "1349")) << "no full tank yet";
    Type(dlg, "1329", "1");
    Type(dlg, "1337", "105");
    Type(dlg, "1338", "2.3");
    Click(dlg, "1563");
    EXPECT_EQ(Value(dlg, "1070"), "242") << "241.5 rounds up";
    EXPECT_FALSE(Shown(dlg, "1339")) << "mode 2 has no tax";
    // Queued before OK is pressed, because Press does not return until the conflict dialog has
    // closed. The conflict's own loop runs this second timer while the first is still inside its
    // drive.
    WhenShown<CDataFuseigouDlg>([&](CDataFuseigouDlg& conflict) {
      conflictShown = true;
      EXPECT_EQ(conflict.GetTitle().utf8_string(), "Tavimor");
      EXPECT_FALSE(Value(conflict, "1058").empty());
      EXPECT_EQ(XRCCTRL(conflict, "1060", wxStaticText)->GetLabel().utf8_string(), "Km");
      Shoot(conflict, "conflict");
      Press(conflict, wxID_OK);
    });
    Press(dlg, wxID_OK);
    ASSERT_TRUE(dlg.IsModal()) << "a conflict keeps the editor open";
    // The refused values must still be in the fields, so that the user can correct them instead of
    // typing them again.
    EXPECT_EQ(Value(dlg, "1329"), "1");
    EXPECT_EQ(Value(dlg, "1338"), "2.3");

    // Replaces the reading of 1 that led to the conflict; the entry is looked up by this number at
    // the end.
    Type(dlg, "1329", "999999");
    Click(dlg, "1336");
    EXPECT_TRUE(Shown(dlg, "1349"));
    EXPECT_TRUE(Shown(dlg, "1368"));
    Click(dlg, "1368");
    EXPECT_TRUE(Shown(dlg, "1367"));
    Type(dlg, "1367", "12.5");
    // Switches the tax mode that is stored as 1. From here the total is typed and the rest
    // follows: 2100 holds 100 of tax, which leaves 2000.
    Click(dlg, "1562");
    Type(dlg, "1341", "2100");
    EXPECT_EQ(Value(dlg, "1340"), "100");
    // 2000 / 2.3 is 869.56, and the fraction is cut, while the amount of 241.5 above was rounded
    // up to 242.
    EXPECT_EQ(Value(dlg, "1337"), "869") << "2000 yen over 2.3 L";
    Click(dlg, "1318");
    EXPECT_TRUE(Shown(dlg, "1342"));
    Type(dlg, "1350", "0.2");
    Type(dlg, "1344", "500");
    Type(dlg, "1347", "1");
    Shoot(dlg, "kyuuyu-new");
    Press(dlg, wxID_OK);
    EXPECT_EQ(messages->texts.back(), "添加剤名称が未入力です。名称を入力してください。 ");
    ASSERT_TRUE(dlg.IsModal());
    EXPECT_EQ(wxWindow::FindFocus(), dlg.FindWindow(wxS("1362"))) << "the name is picked, not typed";
    // With the additive unticked its name is no longer required, so OK passes although the other
    // additive fields were filled in.
    Click(dlg, "1318", false);
    Press(dlg, wxID_OK);
  });
  Command(ID_LOG_NEW_KYUUYU);
  ASSERT_TRUE(driven);
  EXPECT_TRUE(conflictShown);
  ASSERT_EQ(doc->Doc().m_LogList.size(), before + 1);
  EXPECT_TRUE(doc->IsModified());
  const auto stored = Stored(doc, 999999);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->m_dKyuuyuRyou, 2.3);
  EXPECT_EQ(stored->m_nNenryouZeiMode, 1);
  EXPECT_EQ(stored->m_nNenryouGoukeiKingakuKonkai, 2100);
  EXPECT_EQ(stored->m_nMantan, 1);
  EXPECT_EQ(stored->m_dNenpikeiNenpi, 12.5);
  // The untick wins over the typed additive values: the entry is stored as having none, with an
  // empty name.
  EXPECT_EQ(stored->m_nNenryouTenkazaiUmu, 0);
  EXPECT_EQ(stored->m_strNenryouTenkazaiName, "");
}

TEST_F(EditorDialogsTest, CancelledEditorsLeaveTheBookAsItWas) {
  ASSERT_TRUE(Start());
  TavimorDocument* doc = OpenSample();
  ASSERT_NE(doc, nullptr);
  const std::size_t before = doc->Doc().m_LogList.size();
  int runs = 0;
  WhenShown<CEditSoukouDlg>([&](CEditSoukouDlg& dlg) {
    ++runs;
    Type(dlg, "1309", "海");
    Press(dlg, wxID_CANCEL);
  });
  Command(ID_LOG_NEW_SOUKOU);
  // Queued only after the first command has returned, that is, once the driving editor is closed.
  // This command has another id but opens the same refuelling editor.
  WhenShown<CEditKyuuyuDlg>([&](CEditKyuuyuDlg& dlg) {
    ++runs;
    Type(dlg, "1338", "10");
    Press(dlg, wxID_CANCEL);
  });
  Command(ID_LOG_NEW_KYUUYU_BUTTON);
  // Without this count the test would also pass if neither editor had opened.
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(doc->Doc().m_LogList.size(), before);
  EXPECT_FALSE(doc->IsModified());
}

TEST_F(EditorDialogsTest, DrivingWithPatternsActualTimeAndExpenseLines) {
  ASSERT_TRUE(Start());
  TavimorDocument* doc = OpenSample();
  ASSERT_NE(doc, nullptr);
  bool driven = false;
  WhenShown<CEditSoukouDlg>([&](CEditSoukouDlg& dlg) {
    driven = true;
    EXPECT_EQ(dlg.GetTitle().utf8_string(), "走行ﾛｸﾞの編集");
    EXPECT_FALSE(dlg.FindWindow(wxS("1323"))->IsEnabled()) << "no line selected";
    auto* hours = XRCCTRL(dlg, "1297", wxComboBox);
    EXPECT_EQ(hours->GetCount(), 23u);
    Type(dlg, "1296", "900000");
    Type(dlg, "1292", "900100");
    // The distance is the difference of the two readings: 900100 - 900000 = 100.
    EXPECT_EQ(Value(dlg, "1302"), "100");
    // A full-width digit is accepted here and is expected to be stored as hour 8.
    Type(dlg, "1297", "８");
    Type(dlg, "1298", "00");
    Type(dlg, "1299", "10");
    Type(dlg, "1300", "30");
    Click(dlg, "1284");
    Click(dlg, "1318");
    EXPECT_EQ(Value(dlg, "1316"), "98");
    Type(dlg, "1311", "30");
    Type(dlg, "1315", "20");
    // The three shares add up to the distance of 100, so 30 and 20 typed leave 50 for the field
    // that takes the rest.
    EXPECT_EQ(Value(dlg, "1316"), "50");
    EXPECT_FALSE(XRCCTRL(dlg, "1316", wxTextCtrl)->IsEditable()) << "the last ticked takes the rest";
    Click(dlg, "1370");
    EXPECT_TRUE(Shown(dlg, "1371"));
    Type(dlg, "1324", "2");
    Type(dlg, "1325", "00");
    // The average uses the actual time of 2:00 rather than the span from 8:00 to 10:30: 100 / 2 =
    // 50.00.
    EXPECT_EQ(Value(dlg, "1371"), "50.00");

    const char* names[] = {"駐車場代", "高速代", "洗車"};
    for (const char* name : names) {
      // The name can be captured by reference because PressNamed returns only after the money
      // dialog has closed, while this pass of the loop is still running.
      WhenShown<CMoneyEditDlg>([&](CMoneyEditDlg& money) {
        EXPECT_EQ(money.GetTitle().utf8_string(), "金銭出納編集");
        Type(money, "1067", name);
        Type(money, "1068", "400");
        Type(money, "1069", "2");
        EXPECT_EQ(Value(money, "1073"), "800");
        Press(money, wxID_OK);
      });
      PressNamed(dlg, "1321");
    }
    auto* list = XRCCTRL(dlg, "1320", wxListCtrl);
    ASSERT_EQ(list->GetItemCount(), 3);
    // Rows count from zero and keep the order of entry, so row 1 is the second line added.
    EXPECT_EQ(list->GetItemText(1, 0).utf8_string(), "高速代");
    EXPECT_EQ(list->GetItemText(1, 3).utf8_string(), "2.00");
    // Selects the third line. The pending events must run before the edit button is checked, as it
    // was disabled while no line was selected.
    list->SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    wxTheApp->ProcessPendingEvents();
    EXPECT_TRUE(dlg.FindWindow(wxS("1323"))->IsEnabled());
    WhenShown<CMoneyEditDlg>([&](CMoneyEditDlg& money) {
      EXPECT_EQ(Value(money, "1067"), "洗車") << "the selected line";
      Type(money, "1067", "洗車代");
      Press(money, wxID_OK);
    });
    PressNamed(dlg, "1323");
    EXPECT_EQ(list->GetItemText(2, 0).utf8_string(), "洗車代");
    Shoot(dlg, "soukou");
    Press(dlg, wxID_OK);
  });
  Command(ID_LOG_NEW_SOUKOU);
  ASSERT_TRUE(driven);
  const auto stored = Stored(doc, 900100);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->m_nSyukkoOdmeter, 900000);
  // Packs the three distances into one number, so that shares stored in each other's place fail
  // the check too. This works while each stays below 1000.
  EXPECT_EQ(stored->m_nSoukouHeikinKyori + stored->m_nSoukouKounenpiKyori * 1000 +
                stored->m_nSoukouTeinenpiKyori * 1000000,
            30 + 20000 + 50000000);
  EXPECT_EQ(stored->m_dtSyukkoNichiji.GetHour(), 8);
  EXPECT_EQ(stored->m_dtNyuukoNichiji.GetMinute(), 30);
  EXPECT_EQ(stored->m_tsJitsuSoukouJikan.GetTotalMinutes(), 120);
  EXPECT_EQ(stored->m_dSoukouHeikinSokudo, 50.0);
  EXPECT_EQ(stored->m_nMoneyLineCount, 3);
  EXPECT_EQ(stored->m_aMoneyLineData[2].m_strHinmei, "洗車代");
  // Three lines of 400 x 2 make 3 x 800 = 2400; renaming the third did not change its amount.
  EXPECT_EQ(stored->m_nGoukeiKingaku, 2400);
}

TEST_F(EditorDialogsTest, MoneyLineDialogModesCategoriesAndAnExistingLine) {
  ASSERT_TRUE(Start());
  TavimorDocument* doc = OpenSample();
  ASSERT_NE(doc, nullptr);
  CMoneyLineData line;
  line.m_strSyumoku = "税";
  line.m_dZeiritu = 8.0;
  // Starts in mode 0 although the category is 税, to show that opening an existing line keeps its
  // mode and only picking the category changes it.
  line.m_nZeiMode = 0;
  line.m_nTanka = 1000;
  line.m_dSuuryou = 1.0;
  line.m_dtShiharaibi = COleDateTime(2005, 3, 1, 0, 0, 0);
  CMoneyEditDlgModel model;
  model.FromLine(line);
  bool driven = false;
  WhenShown<CMoneyEditDlg>([&](CMoneyEditDlg& dlg) {
    driven = true;
    auto* category = XRCCTRL(dlg, "1065", wxChoice);
    EXPECT_EQ(category->GetStringSelection().utf8_string(), "税");
    EXPECT_EQ(Value(dlg, "1071"), "8.0") << "the line keeps its own rate";
    EXPECT_TRUE(Shown(dlg, "1072"));
    Shoot(dlg, "money-mode0");
    // SetStringSelection sends no event, and the category was already selected. It is the event
    // sent by hand below that makes the dialog react to the pick.
    category->SetStringSelection(wxS("税"));
    wxCommandEvent pick(wxEVT_CHOICE, category->GetId());
    pick.SetEventObject(category);
    pick.SetInt(category->GetSelection());
    category->GetEventHandler()->ProcessEvent(pick);
    EXPECT_FALSE(Shown(dlg, "1072")) << "税 has no separate tax";
    EXPECT_TRUE(XRCCTRL(dlg, "1083", wxRadioButton)->GetValue());
    Shoot(dlg, "money-zei");
    // Three decimals are one too many and bring the message; 1.5 then replaces the value.
    Type(dlg, "1069", "1.255");
    EXPECT_EQ(messages->texts.back(), "数量は小数点以下第２位まで ");
    Type(dlg, "1069", "1.5");
    // OK clicked right after typing: the left field's step runs before the dialog ends.
    Text(dlg, "1068")->ChangeValue(wxS("2000"));
    LeaveField(Text(dlg, "1068"));
    Press(dlg, wxID_OK);
  });
  CMoneyEditDlg dlg(Frame(), model);
  // If the drive failed to close the dialog, WhenShown would end it with Cancel, and this check
  // would stop the test.
  ASSERT_EQ(dlg.ShowModal(), wxID_OK);
  ASSERT_TRUE(driven);
  // The pick moved the line from mode 0 to mode 2, and OK wrote that back to the model.
  EXPECT_EQ(model.m_nZeiMode, 2);
  EXPECT_EQ(model.m_dSuuryou, 1.5);
  // 2000 x 1.5 = 3000 with no tax added, although the line keeps its rate of 8.0.
  EXPECT_EQ(model.m_nKingaku, 3000);
  EXPECT_EQ(model.m_dSyouhizeiritu, 8.0);
}

}  // namespace
}  // namespace guitest

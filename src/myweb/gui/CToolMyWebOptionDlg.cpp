#include "myweb/gui/CToolMyWebOptionDlg.h"

#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/gui/DialogValidators.h"
#include "myweb/CMyWebGroupDataEditDlgModel.h"
#include "myweb/CMyWebPageDataEditDlgModel.h"
#include "myweb/CToolMyWebOptionDlgModel.h"
#include "myweb/gui/CMyWebGroupDataEditDlg.h"
#include "myweb/gui/CMyWebPageDataEditDlg.h"
#include "myweb/gui/MyWebControls.h"

using M = CToolMyWebOptionDlgModel;

namespace {

void Fill(wxListBox* list, const std::vector<std::string>& entries, int selected) {
  list->Freeze();
  list->Clear();
  for (const std::string& entry : entries) list->Append(wxString::FromUTF8(entry));
  if (selected >= 0) list->SetSelection(selected);
  list->Thaw();
}

}  // namespace

CToolMyWebOptionDlg::CToolMyWebOptionDlg(wxWindow* parent, CToolMyWebOptionDlgModel& model) : m_model(model) {
  SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("197"));
  FindWindow(wxS("1499"))
      ->SetValidator(Cp932TextValidator(&m_model.m_strHomePageTitle, M::kHomePageTitleMax));
  FindWindow(wxS("1319"))
      ->SetValidator(Cp932TextValidator(&m_model.m_strTopPageFileName, M::kTopPageFileNameMax));
  FindWindow(wxS("1547"))->SetValidator(Cp932TextValidator(&m_model.m_strCarNameForMyWeb, 0));
  m_model.runGroupEditor = [this](CMyWebGroupDataEditDlgModel& editor) {
    CMyWebGroupDataEditDlg dialog(this, editor);
    return dialog.ShowModal() == wxID_OK;
  };
  m_model.runPageEditor = [this](CMyWebPageDataEditDlgModel& editor) {
    CMyWebPageDataEditDlg dialog(this, editor);
    return dialog.ShowModal() == wxID_OK;
  };
  auto* groups = XRCCTRL(*this, "1460", wxListBox);
  auto* pages = XRCCTRL(*this, "1476", wxListBox);
  groups->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) {
    m_model.OnSelectGroup(event.GetSelection());
    SetListBoxData();
  });
  pages->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) {
    m_model.OnSelectPage(event.GetSelection());
    SetControls();
  });
  groups->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) {
    if (m_model.GetControlStates().bGroupEdit) Act(&M::OnGroupEdit);
  });
  pages->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) {
    if (m_model.GetControlStates().bPageEdit) Act(&M::OnPageEdit);
  });
  XRCCTRL(*this, "1502", wxRadioBox)->Bind(wxEVT_RADIOBOX, [this](wxCommandEvent& event) {
    m_model.OnHyoujiKoumoku(event.GetSelection());
    SetListBoxData();
  });
  const std::pair<const char*, void (M::*)()> buttons[] = {
      {"1462", &M::OnGroupUp},    {"1464", &M::OnGroupDown},   {"1362", &M::OnGroupAdd},
      {"1486", &M::OnGroupEdit},  {"1322", &M::OnGroupDelete}, {"1489", &M::OnPageUp},
      {"1490", &M::OnPageDown},   {"1466", &M::OnPageAdd},     {"1487", &M::OnPageEdit},
      {"1488", &M::OnPageDelete}, {"1535", &M::OnCarNameEdit}};
  for (const auto& [name, action] : buttons)
    mywebgui::OnButton(*this, name, [this, action = action] { Act(action); });
  Bind(wxEVT_BUTTON, &CToolMyWebOptionDlg::OnSelect, this, wxID_OK);
  Bind(wxEVT_BUTTON, &CToolMyWebOptionDlg::OnBack, this, wxID_CANCEL);

  m_model.OnInitDialog();
  TransferDataToWindow();
  SetListBoxData();
  GetSizer()->SetSizeHints(this);
  CentreOnParent();
}

void CToolMyWebOptionDlg::SetListBoxData() {
  Fill(XRCCTRL(*this, "1460", wxListBox), m_model.GroupEntries(), m_model.SelectedGroup());
  Fill(XRCCTRL(*this, "1476", wxListBox), m_model.PageEntries(), m_model.SelectedPage());
  XRCCTRL(*this, "1502", wxRadioBox)->SetSelection(m_model.m_nToolMyWebHyoujiKoumoku);
  SetControls();
}

void CToolMyWebOptionDlg::SetControls() {
  const M::ControlStates s = m_model.GetControlStates();
  const std::pair<const char*, bool> states[] = {
      {"1462", s.bGroupUp},     {"1464", s.bGroupDown},  {"1362", s.bGroupAdd},     {"1486", s.bGroupEdit},
      {"1322", s.bGroupDelete}, {"1489", s.bPageUp},     {"1490", s.bPageDown},     {"1466", s.bPageAdd},
      {"1487", s.bPageEdit},    {"1488", s.bPageDelete}, {"1499", s.bTopPageEdits}, {"1319", s.bTopPageEdits},
      {"1535", s.bCarNameEdit}};
  for (const auto& [name, on] : states) mywebgui::EnableByName(*this, name, on);
  FindWindow(wxID_OK)->Enable(s.bSelect);
}

void CToolMyWebOptionDlg::Act(void (CToolMyWebOptionDlgModel::*action)()) {
  TransferDataFromWindow();
  (m_model.*action)();
  TransferDataToWindow();
  SetListBoxData();
}

void CToolMyWebOptionDlg::FocusTopPage(int nFocus) {
  if (nFocus == M::kFocusHomePageTitle) FindWindow(wxS("1499"))->SetFocus();
  if (nFocus == M::kFocusTopPageFileName) FindWindow(wxS("1319"))->SetFocus();
}

void CToolMyWebOptionDlg::OnSelect(wxCommandEvent&) {
  if (!Validate() || !TransferDataFromWindow()) return;
  if (const M::Focus focus = m_model.CheckTopPageData(); focus != M::kFocusNone) return FocusTopPage(focus);
  if (m_model.OnOK()) EndModal(wxID_OK);
}

void CToolMyWebOptionDlg::OnBack(wxCommandEvent&) {
  if (!Validate() || !TransferDataFromWindow()) return;
  if (const M::Focus focus = m_model.CheckTopPageData(); focus != M::kFocusNone) return FocusTopPage(focus);
  if (m_model.OnCancel()) EndModal(wxID_CANCEL);
}

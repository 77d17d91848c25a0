/*
 * Shows the groups and pages held by CToolMyWebOptionDlgModel and turns clicks into calls on it.
 * Each button action goes through Act, which saves the edits to the model, runs the action and
 * draws the model again, so the lists are rebuilt and not patched. Selections and the radio box
 * call the model directly and refresh just the lists or the enabling. Both ways out, OnSelect and
 * OnBack, check the entries first and leave the window open if the model refuses.
 */
#include "myweb/gui/CToolMyWebOptionDlg.h"

#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/gui/DialogValidators.h"
#include "dialogs/gui/WindowPlace.h"
#include "myweb/CMyWebGroupDataEditDlgModel.h"
#include "myweb/CMyWebPageDataEditDlgModel.h"
#include "myweb/CToolMyWebOptionDlgModel.h"
#include "myweb/gui/CMyWebGroupDataEditDlg.h"
#include "myweb/gui/CMyWebPageDataEditDlg.h"
#include "myweb/gui/MyWebControls.h"

namespace {

constexpr const char* kIdTopPageFileName = "1319";
constexpr const char* kIdGroupDelete = "1322";
constexpr const char* kIdGroupAdd = "1362";
constexpr const char* kIdGroupList = "1460";
constexpr const char* kIdGroupUp = "1462";
constexpr const char* kIdGroupDown = "1464";
constexpr const char* kIdPageAdd = "1466";
constexpr const char* kIdPageList = "1476";
constexpr const char* kIdGroupEdit = "1486";
constexpr const char* kIdPageEdit = "1487";
constexpr const char* kIdPageDelete = "1488";
constexpr const char* kIdPageUp = "1489";
constexpr const char* kIdPageDown = "1490";
constexpr const char* kIdHomePageTitle = "1499";
constexpr const char* kIdHyoujiKoumoku = "1502";
constexpr const char* kIdCarNameEdit = "1535";
constexpr const char* kIdCarNameForMyWeb = "1547";

}  // namespace

using M = CToolMyWebOptionDlgModel;

namespace {

// Rebuilds a list box from the model's entries; Freeze and Thaw hide the steps between. A negative
// selection leaves the list with no row selected. SetSelection sends no event, so refilling a list
// from its own selection handler does not call that handler again.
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
  FindWindow(wxString::FromAscii(kIdHomePageTitle))
      ->SetValidator(Cp932TextValidator(&m_model.m_strHomePageTitle, M::kHomePageTitleMax));
  FindWindow(wxString::FromAscii(kIdTopPageFileName))
      ->SetValidator(Cp932TextValidator(&m_model.m_strTopPageFileName, M::kTopPageFileNameMax));
  FindWindow(wxString::FromAscii(kIdCarNameForMyWeb))
      ->SetValidator(Cp932TextValidator(&m_model.m_strCarNameForMyWeb, 0));
  // The model prepares the editor's data and calls back here for the window, which keeps window
  // code out of the model; true means the editor ended with OK.
  m_model.runGroupEditor = [this](CMyWebGroupDataEditDlgModel& editor) {
    CMyWebGroupDataEditDlg dialog(this, editor);
    return dialog.ShowModal() == wxID_OK;
  };
  m_model.runPageEditor = [this](CMyWebPageDataEditDlgModel& editor) {
    CMyWebPageDataEditDlg dialog(this, editor);
    return dialog.ShowModal() == wxID_OK;
  };
  auto* groups = XRCCTRL(*this, kIdGroupList, wxListBox);
  auto* pages = XRCCTRL(*this, kIdPageList, wxListBox);
  groups->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) {
    m_model.OnSelectGroup(event.GetSelection());
    // The page list depends on the chosen group, so both lists are refilled.
    SetListBoxData();
  });
  pages->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) {
    m_model.OnSelectPage(event.GetSelection());
    // Choosing a page leaves the entries of both lists as they are, so setting the enabling is
    // enough.
    SetControls();
  });
  groups->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) {
    // A double click does not pass through the button, so the button's enabled state is checked
    // here before the same action runs.
    if (m_model.GetControlStates().bGroupEdit) Act(&M::OnGroupEdit);
  });
  pages->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) {
    if (m_model.GetControlStates().bPageEdit) Act(&M::OnPageEdit);
  });
  XRCCTRL(*this, kIdHyoujiKoumoku, wxRadioBox)->Bind(wxEVT_RADIOBOX, [this](wxCommandEvent& event) {
    // The position in the radio box is handed over as it is and shown again from
    // m_nToolMyWebHyoujiKoumoku, so the order of the choices in the resource must match the
    // model's values.
    m_model.OnHyoujiKoumoku(event.GetSelection());
    SetListBoxData();
  });
  // Pointers to member functions let one loop wire the buttons; an action fits here if it takes no
  // arguments and returns nothing.
  const std::pair<const char*, void (M::*)()> buttons[] = {
      {kIdGroupUp, &M::OnGroupUp},       {kIdGroupDown, &M::OnGroupDown},     {kIdGroupAdd, &M::OnGroupAdd},
      {kIdGroupEdit, &M::OnGroupEdit},   {kIdGroupDelete, &M::OnGroupDelete}, {kIdPageUp, &M::OnPageUp},
      {kIdPageDown, &M::OnPageDown},     {kIdPageAdd, &M::OnPageAdd},         {kIdPageEdit, &M::OnPageEdit},
      {kIdPageDelete, &M::OnPageDelete}, {kIdCarNameEdit, &M::OnCarNameEdit}};
  for (const auto& [name, action] : buttons)
    mywebgui::OnButton(*this, name, [this, action = action] { Act(action); });
  // OnSelect and OnBack don't skip their events, so the default handling that would close the
  // dialog at once does not run.
  Bind(wxEVT_BUTTON, &CToolMyWebOptionDlg::OnSelect, this, wxID_OK);
  Bind(wxEVT_BUTTON, &CToolMyWebOptionDlg::OnBack, this, wxID_CANCEL);

  // The model must be ready before its values are shown, and the selections and button states in
  // SetListBoxData are read from it too.
  m_model.OnInitDialog();
  TransferDataToWindow();
  SetListBoxData();
  GetSizer()->SetSizeHints(this);
  CentreOverOwner(*this);
}

// Leaves the text edits alone, so text typed but not yet transferred survives a change of
// selection.
void CToolMyWebOptionDlg::SetListBoxData() {
  Fill(XRCCTRL(*this, kIdGroupList, wxListBox), m_model.GroupEntries(), m_model.SelectedGroup());
  Fill(XRCCTRL(*this, kIdPageList, wxListBox), m_model.PageEntries(), m_model.SelectedPage());
  XRCCTRL(*this, kIdHyoujiKoumoku, wxRadioBox)->SetSelection(m_model.m_nToolMyWebHyoujiKoumoku);
  // Comes last because the usable buttons depend on the selections just shown.
  SetControls();
}

void CToolMyWebOptionDlg::SetControls() {
  const M::ControlStates s = m_model.GetControlStates();
  const std::pair<const char*, bool> states[] = {{kIdGroupUp, s.bGroupUp},
                                                 {kIdGroupDown, s.bGroupDown},
                                                 {kIdGroupAdd, s.bGroupAdd},
                                                 {kIdGroupEdit, s.bGroupEdit},
                                                 {kIdGroupDelete, s.bGroupDelete},
                                                 {kIdPageUp, s.bPageUp},
                                                 {kIdPageDown, s.bPageDown},
                                                 {kIdPageAdd, s.bPageAdd},
                                                 {kIdPageEdit, s.bPageEdit},
                                                 {kIdPageDelete, s.bPageDelete},
                                                 {kIdHomePageTitle, s.bTopPageEdits},
                                                 {kIdTopPageFileName, s.bTopPageEdits},
                                                 {kIdCarNameEdit, s.bCarNameEdit}};
  // A control named in the table is switched both on and off here, so its state never depends on
  // what was set before.
  for (const auto& [name, on] : states) mywebgui::EnableByName(*this, name, on);
  // The OK button is found by its standard id, not by a resource name, and so stands outside the
  // table.
  FindWindow(wxID_OK)->Enable(s.bSelect);
}

void CToolMyWebOptionDlg::Act(void (CToolMyWebOptionDlgModel::*action)()) {
  // The edits are saved first because the transfer after the action would otherwise replace typed
  // text with the model's older values. Validate is not called, so an action can run while an
  // entry is still incomplete.
  TransferDataFromWindow();
  (m_model.*action)();
  TransferDataToWindow();
  SetListBoxData();
}

// Puts the cursor in the field that CheckTopPageData objected to; a value matching neither
// constant leaves the focus where it is.
void CToolMyWebOptionDlg::FocusTopPage(int nFocus) {
  if (nFocus == M::kFocusHomePageTitle) FindWindow(wxString::FromAscii(kIdHomePageTitle))->SetFocus();
  if (nFocus == M::kFocusTopPageFileName) FindWindow(wxString::FromAscii(kIdTopPageFileName))->SetFocus();
}

void CToolMyWebOptionDlg::OnSelect(wxCommandEvent&) {
  if (!Validate() || !TransferDataFromWindow()) return;
  // The check reads the model, so it must follow the transfer above. Anything but kFocusNone stops
  // the exit and sends the user to the field.
  if (const M::Focus focus = m_model.CheckTopPageData(); focus != M::kFocusNone) return FocusTopPage(focus);
  if (m_model.OnOK()) EndModal(wxID_OK);
}

// Leaving this way runs the same checks as OnSelect, because the edits are transferred here as
// well; a wrong top-page entry keeps the dialog open.
void CToolMyWebOptionDlg::OnBack(wxCommandEvent&) {
  if (!Validate() || !TransferDataFromWindow()) return;
  if (const M::Focus focus = m_model.CheckTopPageData(); focus != M::kFocusNone) return FocusTopPage(focus);
  // The model may refuse by returning false; the caller sees wxID_CANCEL only after it has agreed.
  if (m_model.OnCancel()) EndModal(wxID_CANCEL);
}

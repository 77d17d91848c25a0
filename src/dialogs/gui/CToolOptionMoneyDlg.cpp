/*
 * Keeps two list boxes and their buttons in step with a model that supplies the names, their order
 * and both selections. An operation button copies the list selections into the model, runs one
 * model operation and then refills both lists and the button states from it. Two operations also
 * need a name, which a nested editor dialog supplies through a callback. OK and Cancel are passed
 * to the model as well, and OK closes the dialog only if the model agrees.
 */
#include "dialogs/gui/CToolOptionMoneyDlg.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/CMoneySyumokuEditModel.h"
#include "dialogs/gui/CMoneySyumokuEdit.h"
#include "dialogs/gui/WindowPlace.h"

namespace {

constexpr const char* kIdSyumokuHensyuu = "1322";
constexpr const char* kIdSyumokuTuika = "1362";
constexpr const char* kIdSyumokuList = "1455";
constexpr const char* kIdSyumokuSakujo = "1456";
constexpr const char* kIdSyumokuUp = "1458";
constexpr const char* kIdSyumokuDown = "1459";
constexpr const char* kIdTabList = "1460";
constexpr const char* kIdTabTuika = "1461";
constexpr const char* kIdTabSakujo = "1462";
constexpr const char* kIdTabUp = "1463";
constexpr const char* kIdTabDown = "1464";
constexpr const char* kIdTabReset = "1465";
constexpr const char* kIdSyumokuReset = "1466";

void Fill(wxListBox* list, const std::vector<std::string>& names, int selection) {
  wxArrayString items;
  for (const std::string& name : names) items.Add(wxString::FromUTF8(name));
  // Set replaces the items and drops the old selection, so the new one is applied afterwards; a
  // negative index leaves nothing selected. Neither call sends a selection event, so refilling
  // does not re-enter the handler.
  list->Set(items);
  if (selection >= 0) list->SetSelection(selection);
}

}  // namespace

CToolOptionMoneyDlg::CToolOptionMoneyDlg(wxWindow* parent, CToolOptionMoneyDlgModel& model) : m_model(model) {
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("192"));
  m_ctrListBoxMoneySyomoku = XRCCTRL(*this, kIdSyumokuList, wxListBox);
  m_ctrListBoxMoneySyomokuTab = XRCCTRL(*this, kIdTabList, wxListBox);
  for (wxListBox* list : {m_ctrListBoxMoneySyomoku, m_ctrListBoxMoneySyomokuTab}) {
    list->Bind(wxEVT_LISTBOX, &CToolOptionMoneyDlg::OnLbnSelchangeListMoneySyumoku, this);
    // A double click is treated as a plain selection.
    list->Bind(wxEVT_LISTBOX_DCLICK, &CToolOptionMoneyDlg::OnLbnSelchangeListMoneySyumoku, this);
  }
  using M = CToolOptionMoneyDlgModel;
  // Ties a button to a model operation through Run. The operation is captured by value, since the
  // handler outlives this constructor's locals.
  const auto on = [this](const char* id, void (M::*operation)()) {
    Bind(
        wxEVT_BUTTON, [this, operation](wxCommandEvent&) { Run(operation); }, XRCID(id));
  };
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { RunWithNameEditor(&M::OnBnClickedButtonMoneySyumokuShinki); },
      XRCID(kIdSyumokuTuika));
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { RunWithNameEditor(&M::OnBnClickedButtonMoneySyumokuHensyuu); },
      XRCID(kIdSyumokuHensyuu));
  on(kIdSyumokuSakujo, &M::OnBnClickedButtonMoneySyumokuSakujo);
  on(kIdSyumokuUp, &M::OnBnClickedButtonMoneySyumokuUp);
  on(kIdSyumokuDown, &M::OnBnClickedButtonMoneyDown);
  on(kIdSyumokuReset, &M::OnBnClickedButtonMoneySyumokuReset);
  on(kIdTabTuika, &M::OnBnClickedButtonMoneySyumokuAddTab);
  on(kIdTabSakujo, &M::OnBnClickedButtonMoneySyumokuSakujoTab);
  on(kIdTabUp, &M::OnBnClickedButtonMoneySyumokuUpTab);
  on(kIdTabDown, &M::OnBnClickedButtonMoneySyumokuDownTab);
  on(kIdTabReset, &M::OnBnClickedButtonMoneySyumokuResetTab);
  Bind(wxEVT_BUTTON, &CToolOptionMoneyDlg::OnOK, this, wxID_OK);
  Bind(wxEVT_BUTTON, &CToolOptionMoneyDlg::OnCancel, this, wxID_CANCEL);

  m_model.OnInitDialog();
  SetListData();
  GetSizer()->SetSizeHints(this);
  CentreOverOwner(*this);
}

void CToolOptionMoneyDlg::SetListData() {
  Fill(m_ctrListBoxMoneySyomoku, m_model.ListNames(), m_model.Selection());
  Fill(m_ctrListBoxMoneySyomokuTab, m_model.TabNames(), m_model.SelectionTab());
  EnableButtons();
}

void CToolOptionMoneyDlg::EnableButtons() {
  const CToolOptionMoneyDlgModel::Buttons b = m_model.EnableButtons();
  // Buttons 1362, 1465 and 1466 are not in this table, so this method leaves them as they are.
  const std::pair<const char*, bool> states[] = {
      {kIdTabTuika, b.addTab}, {kIdSyumokuHensyuu, b.hensyuu}, {kIdSyumokuSakujo, b.sakujo},
      {kIdSyumokuUp, b.up},    {kIdSyumokuDown, b.down},       {kIdTabSakujo, b.sakujoTab},
      {kIdTabUp, b.upTab},     {kIdTabDown, b.downTab},
  };
  for (const auto& [id, enabled] : states) FindWindow(XRCID(id))->Enable(enabled);
  FindWindow(wxID_OK)->Enable(b.ok);
}

void CToolOptionMoneyDlg::OnLbnSelchangeListMoneySyumoku(wxCommandEvent&) {
  // Both selections are passed whichever list was clicked; a list with nothing selected gives
  // wxNOT_FOUND, which is -1.
  m_model.OnLbnSelchangeListMoneySyumoku(m_ctrListBoxMoneySyomoku->GetSelection(),
                                         m_ctrListBoxMoneySyomokuTab->GetSelection());
  EnableButtons();
}

void CToolOptionMoneyDlg::Run(void (CToolOptionMoneyDlgModel::*operation)()) {
  m_model.OnLbnSelchangeListMoneySyumoku(m_ctrListBoxMoneySyomoku->GetSelection(),
                                         m_ctrListBoxMoneySyomokuTab->GetSelection());
  // The earlier tab selection is kept to see whether the operation moved it: from 2 to 5 after an
  // add moves the focus to the tab list, while 2 to 2 or a result of -1 does not.
  const int tabBefore = m_model.SelectionTab();
  (m_model.*operation)();
  SetListData();
  // A category just added to the tabs is selected there, and the tab list takes the focus.
  if (operation == &CToolOptionMoneyDlgModel::OnBnClickedButtonMoneySyumokuAddTab &&
      m_model.SelectionTab() >= 0 && m_model.SelectionTab() != tabBefore)
    m_ctrListBoxMoneySyomokuTab->SetFocus();
}

void CToolOptionMoneyDlg::RunWithNameEditor(
    void (CToolOptionMoneyDlgModel::*operation)(const CToolOptionMoneyDlgModel::NameEditor&)) {
  // The selections must be current before the operation, which can open the editor through the
  // callback while it is still running; the lists are refilled once it returns.
  m_model.OnLbnSelchangeListMoneySyumoku(m_ctrListBoxMoneySyomoku->GetSelection(),
                                         m_ctrListBoxMoneySyomokuTab->GetSelection());
  (m_model.*operation)([this](std::string& name) { return EditName(name); });
  SetListData();
}

bool CToolOptionMoneyDlg::EditName(std::string& name) {
  CMoneySyumokuEditModel edit;
  // The editor works on a copy, so Cancel leaves the caller's name as it was, and the false result
  // reports that nothing was accepted.
  edit.m_strSyumoku = name;
  CMoneySyumokuEdit dlg(this, edit);
  if (dlg.ShowModal() != wxID_OK) return false;
  name = edit.m_strSyumoku;
  return true;
}

void CToolOptionMoneyDlg::OnOK(wxCommandEvent&) {
  m_model.OnLbnSelchangeListMoneySyumoku(m_ctrListBoxMoneySyomoku->GetSelection(),
                                         m_ctrListBoxMoneySyomokuTab->GetSelection());
  if (m_model.OnOK()) EndModal(wxID_OK);
}

void CToolOptionMoneyDlg::OnCancel(wxCommandEvent&) {
  m_model.OnCancel();
  EndModal(wxID_CANCEL);
}

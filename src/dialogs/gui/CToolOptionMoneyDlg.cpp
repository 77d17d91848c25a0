#include "dialogs/gui/CToolOptionMoneyDlg.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/CMoneySyumokuEditModel.h"
#include "dialogs/gui/CMoneySyumokuEdit.h"

namespace {

void Fill(wxListBox* list, const std::vector<std::string>& names, int selection) {
  wxArrayString items;
  for (const std::string& name : names) items.Add(wxString::FromUTF8(name));
  list->Set(items);
  if (selection >= 0) list->SetSelection(selection);
}

}  // namespace

CToolOptionMoneyDlg::CToolOptionMoneyDlg(wxWindow* parent, CToolOptionMoneyDlgModel& model) : m_model(model) {
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("192"));
  m_ctrListBoxMoneySyomoku = XRCCTRL(*this, "1455", wxListBox);
  m_ctrListBoxMoneySyomokuTab = XRCCTRL(*this, "1460", wxListBox);
  for (wxListBox* list : {m_ctrListBoxMoneySyomoku, m_ctrListBoxMoneySyomokuTab}) {
    list->Bind(wxEVT_LISTBOX, &CToolOptionMoneyDlg::OnLbnSelchangeListMoneySyumoku, this);
    list->Bind(wxEVT_LISTBOX_DCLICK, &CToolOptionMoneyDlg::OnLbnSelchangeListMoneySyumoku, this);
  }
  using M = CToolOptionMoneyDlgModel;
  const auto on = [this](const char* id, void (M::*operation)()) {
    Bind(wxEVT_BUTTON, [this, operation](wxCommandEvent&) { Run(operation); }, XRCID(id));
  };
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunWithNameEditor(&M::OnBnClickedButtonMoneySyumokuShinki); },
       XRCID("1362"));
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunWithNameEditor(&M::OnBnClickedButtonMoneySyumokuHensyuu); },
       XRCID("1322"));
  on("1456", &M::OnBnClickedButtonMoneySyumokuSakujo);
  on("1458", &M::OnBnClickedButtonMoneySyumokuUp);
  on("1459", &M::OnBnClickedButtonMoneyDown);
  on("1466", &M::OnBnClickedButtonMoneySyumokuReset);
  on("1461", &M::OnBnClickedButtonMoneySyumokuAddTab);
  on("1462", &M::OnBnClickedButtonMoneySyumokuSakujoTab);
  on("1463", &M::OnBnClickedButtonMoneySyumokuUpTab);
  on("1464", &M::OnBnClickedButtonMoneySyumokuDownTab);
  on("1465", &M::OnBnClickedButtonMoneySyumokuResetTab);
  Bind(wxEVT_BUTTON, &CToolOptionMoneyDlg::OnOK, this, wxID_OK);
  Bind(wxEVT_BUTTON, &CToolOptionMoneyDlg::OnCancel, this, wxID_CANCEL);

  m_model.OnInitDialog();
  SetListData();
  GetSizer()->SetSizeHints(this);
  CentreOnParent();
}

void CToolOptionMoneyDlg::SetListData() {
  Fill(m_ctrListBoxMoneySyomoku, m_model.ListNames(), m_model.Selection());
  Fill(m_ctrListBoxMoneySyomokuTab, m_model.TabNames(), m_model.SelectionTab());
  EnableButtons();
}

void CToolOptionMoneyDlg::EnableButtons() {
  const CToolOptionMoneyDlgModel::Buttons b = m_model.EnableButtons();
  const std::pair<const char*, bool> states[] = {
      {"1461", b.addTab}, {"1322", b.hensyuu}, {"1456", b.sakujo},    {"1458", b.up},      {"1459", b.down},
      {"1462", b.sakujoTab}, {"1463", b.upTab}, {"1464", b.downTab},
  };
  for (const auto& [id, enabled] : states) FindWindow(XRCID(id))->Enable(enabled);
  FindWindow(wxID_OK)->Enable(b.ok);
}

void CToolOptionMoneyDlg::OnLbnSelchangeListMoneySyumoku(wxCommandEvent&) {
  m_model.OnLbnSelchangeListMoneySyumoku(m_ctrListBoxMoneySyomoku->GetSelection(),
                                         m_ctrListBoxMoneySyomokuTab->GetSelection());
  EnableButtons();
}

void CToolOptionMoneyDlg::Run(void (CToolOptionMoneyDlgModel::*operation)()) {
  m_model.OnLbnSelchangeListMoneySyumoku(m_ctrListBoxMoneySyomoku->GetSelection(),
                                         m_ctrListBoxMoneySyomokuTab->GetSelection());
  const int tabBefore = m_model.SelectionTab();
  (m_model.*operation)();
  SetListData();
  // A category just added to the tabs is selected there, and the tab list takes the focus.
  if (operation == &CToolOptionMoneyDlgModel::OnBnClickedButtonMoneySyumokuAddTab && m_model.SelectionTab() >= 0 &&
      m_model.SelectionTab() != tabBefore)
    m_ctrListBoxMoneySyomokuTab->SetFocus();
}

void CToolOptionMoneyDlg::RunWithNameEditor(
    void (CToolOptionMoneyDlgModel::*operation)(const CToolOptionMoneyDlgModel::NameEditor&)) {
  m_model.OnLbnSelchangeListMoneySyumoku(m_ctrListBoxMoneySyomoku->GetSelection(),
                                         m_ctrListBoxMoneySyomokuTab->GetSelection());
  (m_model.*operation)([this](std::string& name) { return EditName(name); });
  SetListData();
}

bool CToolOptionMoneyDlg::EditName(std::string& name) {
  CMoneySyumokuEditModel edit;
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

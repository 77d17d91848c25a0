/*
 * Shows the spots held by the model and lets the user add, edit, delete or choose one. Button
 * handlers first copy the list's selection into the model, then let the model act, and SetListData
 * rebuilds the list from the result. The model also decides whether edit, delete and OK are
 * enabled and whether the dialog may close.
 */
#include "settings/gui/CSeibiSyumokuAlarmDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/gui/ModelListCtrl.h"
#include "dialogs/gui/WindowPlace.h"
#include "settings/CSeibiSyumokuAlarmDlgModel.h"
#include "settings/gui/CSeibiSyukokuShinkiDlg.h"

namespace {

constexpr const char* kIdHensyuu = "1322";
constexpr const char* kIdShinki = "1362";
constexpr const char* kIdTeikiSyumoku = "1380";
constexpr const char* kIdSakujo = "1381";

}  // namespace

CSeibiSyumokuAlarmDlg::CSeibiSyumokuAlarmDlg(wxWindow* parent, CSeibiSyumokuAlarmDlgModel& model)
    : m_model(model) {
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("177"));
  // Cell texts come from the model through this callback. The control then takes the place the
  // resource reserves under the same id.
  m_list = new ModelListCtrl(this, XRCID("105"), [this](long row, long column) {
    return m_model.CellText(row, static_cast<int>(column));
  });
  wxXmlResource::Get()->AttachUnknownControl(wxS("105"), m_list, this);
  // Comes before the category text and the rows are read from the model.
  m_model.OnInitDialog();
  XRCCTRL(*this, kIdTeikiSyumoku, wxTextCtrl)->ChangeValue(wxString::FromUTF8(m_model.m_strTeikiSyumoku));
  for (auto type : {wxEVT_LIST_ITEM_SELECTED, wxEVT_LIST_ITEM_DESELECTED})
    m_list->Bind(type, [this](wxListEvent&) { EnableButtons(); });
  m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, &CSeibiSyumokuAlarmDlg::OnNMDblclkList, this);
  Bind(wxEVT_BUTTON, &CSeibiSyumokuAlarmDlg::OnBnClickedButtonShinki, this, XRCID(kIdShinki));
  Bind(wxEVT_BUTTON, &CSeibiSyumokuAlarmDlg::OnBnClickedButtonHensyuu, this, XRCID(kIdHensyuu));
  Bind(wxEVT_BUTTON, &CSeibiSyumokuAlarmDlg::OnBnClickedButtonSakujo, this, XRCID(kIdSakujo));
  // OnOK does not skip the event, so wxDialog's own OK handling stays out and a refusal by the
  // model keeps the dialog open.
  Bind(wxEVT_BUTTON, &CSeibiSyumokuAlarmDlg::OnOK, this, wxID_OK);
  SetListData();
  // The size is in dialog units, which follow the font. It must be set before SetSizeHints
  // computes the window's minimum from it.
  m_list->SetMinSize(ConvertDialogToPixels(wxSize(160, 151)));
  GetSizer()->SetSizeHints(this);
  CentreOverOwner(*this);
  m_list->SetFocus();
}

// Restores the selection from the model after the reset, so a caller must have the wanted
// selection there beforehand.
void CSeibiSyumokuAlarmDlg::SetListData() {
  std::vector<std::pair<std::string, int>> columns;
  for (int c = 0; c < CSeibiSyumokuAlarmDlgModel::ColumnCount(); ++c)
    columns.emplace_back(CSeibiSyumokuAlarmDlgModel::ColumnTitle(c),
                         CSeibiSyumokuAlarmDlgModel::ColumnWidth(c));
  m_list->Reset(columns, m_model.RowCount());
  m_list->SelectRows(m_model.Selection());
  EnableButtons();
}

// Runs on selecting and deselecting alike, so the model's selection follows the list.
void CSeibiSyumokuAlarmDlg::EnableButtons() {
  m_model.SetSelection(m_list->SelectedRows());
  const bool enable = m_model.EnableButtons();
  for (int id : {XRCID(kIdHensyuu), XRCID(kIdSakujo), static_cast<int>(wxID_OK)})
    FindWindow(id)->Enable(enable);
}

void CSeibiSyumokuAlarmDlg::FocusFirstRow() {
  // The mask limits the change to the focus; the selection stays as it is.
  m_list->SetItemState(0, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
  m_list->EnsureVisible(0);
}

bool CSeibiSyumokuAlarmDlg::RunEditor(CSeibiSyukokuShinkiDlgModel& values) {
  CSeibiSyukokuShinkiDlg editor(this, values);
  return editor.ShowModal() == wxID_OK;
}

void CSeibiSyumokuAlarmDlg::OnBnClickedButtonShinki(wxCommandEvent&) {
  m_model.SetSelection(m_list->SelectedRows());
  m_model.OnBnClickedButtonShinki([this](CSeibiSyukokuShinkiDlgModel& v) { return RunEditor(v); });
  SetListData();
  // A selection implies at least one row, so row 0 exists to take the focus.
  if (!m_model.Selection().empty()) FocusFirstRow();
}

void CSeibiSyumokuAlarmDlg::OnBnClickedButtonHensyuu(wxCommandEvent&) {
  m_model.SetSelection(m_list->SelectedRows());
  // Stays false when the editor is cancelled and also when the model never opens it; the list is
  // then not rebuilt.
  bool edited = false;
  m_model.OnBnClickedButtonHensyuu(
      [this, &edited](CSeibiSyukokuShinkiDlgModel& v) { return edited = RunEditor(v); });
  if (!edited) return EnableButtons();
  SetListData();
  FocusFirstRow();
  FindWindow(wxID_OK)->SetFocus();
}

void CSeibiSyumokuAlarmDlg::OnBnClickedButtonSakujo(wxCommandEvent&) {
  m_model.SetSelection(m_list->SelectedRows());
  const std::size_t before = m_model.RowCount();
  m_model.OnBnClickedButtonSakujo();
  // The row count tells whether anything was deleted: 5 before and 5 after leaves the list alone.
  if (m_model.RowCount() != before) SetListData();
  EnableButtons();
}

void CSeibiSyumokuAlarmDlg::OnNMDblclkList(wxListEvent&) {
  m_model.SetSelection(m_list->SelectedRows());
  if (m_model.Selection().empty()) return;
  // OnOK ignores its event, so an empty one will do.
  wxCommandEvent none;
  OnOK(none);
}

void CSeibiSyumokuAlarmDlg::OnOK(wxCommandEvent&) {
  m_model.SetSelection(m_list->SelectedRows());
  if (m_model.OnOK()) EndModal(wxID_OK);
}

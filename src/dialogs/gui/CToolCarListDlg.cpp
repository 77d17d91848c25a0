/*
 * Shows the cars held by a model in a virtual list and lets the user act on them by column click,
 * button or OK. The dialog keeps no rows: cell text, column layout, button states and the decision
 * to close on OK come from the model. Handlers that work on selected rows first copy the list's
 * selection into the model, call it, and then bring the list or the buttons back in line with it.
 */
#include "dialogs/gui/CToolCarListDlg.h"

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/CToolCarListDlgModel.h"
#include "dialogs/gui/ModelListCtrl.h"
#include "dialogs/gui/ToolWindowParts.h"
#include "dialogs/gui/WindowPlace.h"

namespace {

constexpr const char* kIdSakujo = "1029";
constexpr const char* kIdTabs = "1195";
constexpr const char* kIdCarList = "1197";

}  // namespace

CToolCarListDlg::CToolCarListDlg(wxWindow* parent, CToolCarListDlgModel& model) : m_model(model) {
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("161"));
  // The list gets its cell text through this callback, so after the model reorders its rows a
  // Refresh is enough to show them.
  m_list = new ModelListCtrl(this, XRCID(kIdCarList), [this](long row, long column) {
    return m_model.CellText(row, static_cast<int>(column));
  });
  // AttachUnknownControl puts the list into the placeholder of the same name in the resource, so
  // LoadDialog has to come first.
  wxXmlResource::Get()->AttachUnknownControl(wxString::FromAscii(kIdCarList), m_list, this);
  m_model.OnInitDialog();
  auto* tabs = XRCCTRL(*this, kIdTabs, wxNotebook);
  tabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &CToolCarListDlg::OnTcnSelchangeTab, this);
  PaintThinTabPages(tabs);
  m_list->Bind(wxEVT_LIST_COL_CLICK, &CToolCarListDlg::OnLvnColumnclickList, this);
  for (auto type : {wxEVT_LIST_ITEM_SELECTED, wxEVT_LIST_ITEM_DESELECTED, wxEVT_LIST_ITEM_ACTIVATED})
    m_list->Bind(type, [this](wxListEvent&) { SetButtonStatus(); });
  Bind(wxEVT_BUTTON, &CToolCarListDlg::OnBnClickedButtonSakujo, this, XRCID(kIdSakujo));
  Bind(wxEVT_BUTTON, &CToolCarListDlg::OnOK, this, wxID_OK);
  SetListData();
  m_list->SetMinSize(ConvertDialogToPixels(wxSize(120, 38)));  // it scrolls: not all its columns
  SizeResizableWindow(*this, wxSize(200, 118), wxSize(380, 198));
  CentreOverOwner(*this);
}

void CToolCarListDlg::SetListData() {
  std::vector<std::pair<std::string, int>> columns;
  for (int c = 0; c < m_model.ColumnCount(); ++c)
    columns.emplace_back(m_model.ColumnTitle(c), m_model.ColumnWidth(c));
  m_list->Reset(columns, m_model.RowCount());
  SetButtonStatus();
}

void CToolCarListDlg::SetButtonStatus() {
  m_model.SetSelection(m_list->SelectedRows());
  FindWindow(XRCID(kIdSakujo))->Enable(m_model.IsSakujoEnabled());
  FindWindow(wxID_OK)->Enable(m_model.IsOkEnabled());
  FindWindow(wxID_CANCEL)->SetLabel(wxString::FromUTF8(m_model.CancelText()));
}

void CToolCarListDlg::OnTcnSelchangeTab(wxBookCtrlEvent& event) {
  m_model.OnTcnSelchangeTab(event.GetSelection());
  SetListData();
}

void CToolCarListDlg::OnLvnColumnclickList(wxListEvent& event) {
  // The row numbers go in before the call and are read back after it, so the highlight follows the
  // cars if the model reorders them.
  m_model.SetSelection(m_list->SelectedRows());
  m_model.OnLvnColumnclickList(event.GetColumn());
  m_list->SelectRows(m_model.Selection());
  m_list->Refresh();
}

void CToolCarListDlg::OnBnClickedButtonSakujo(wxCommandEvent&) {
  m_model.SetSelection(m_list->SelectedRows());
  // The row count tells whether the list must be rebuilt: from 5 to 4 it is, from 5 to 5 only the
  // buttons are refreshed.
  const std::size_t before = m_model.RowCount();
  m_model.OnBnClickedButtonSakujo();
  if (m_model.RowCount() != before) SetListData();
  SetButtonStatus();
}

void CToolCarListDlg::OnOK(wxCommandEvent&) {
  m_model.SetSelection(m_list->SelectedRows());
  if (m_model.OnOK()) EndModal(wxID_OK);
}

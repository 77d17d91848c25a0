/*
 * Runs a parts list over several tabs, where a model holds the rows, selection, captions and
 * guidance text. An action button copies the list selection into the model, calls one model
 * operation and shows the rows again; a tab change rebuilds the columns too. SetButtonStatus
 * refreshes the buttons, their captions and the guidance text, and the paths that reload the list
 * end in it. Through PartsDialogsOver the model gets functions that open nested dialogs. Two free
 * functions start the dialog, one for plain use and one that picks a part for the caller.
 */
#include "dialogs/gui/CToolPartsListMainDlg.h"

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include <array>

#include "dialogs/CToolEditOderPartsDlgModel.h"
#include "dialogs/CToolEditStockPartsDlgModel.h"
#include "dialogs/CToolPartsOderDlgModel.h"
#include "dialogs/CToolPartsSuuryouDlgModel.h"
#include "dialogs/gui/CToolEditOderPartsDlg.h"
#include "dialogs/gui/CToolEditStockPartsDlg.h"
#include "dialogs/gui/CToolPartsOderDlg.h"
#include "dialogs/gui/CToolPartsSuuryouDlg.h"
#include "dialogs/gui/ModelListCtrl.h"
#include "dialogs/gui/ToolWindowParts.h"
#include "dialogs/gui/WindowPlace.h"
#include "settings/CSetteiPartsData.h"

namespace {

constexpr const char* kIdSakujo = "1029";
constexpr const char* kIdTabs = "1202";
constexpr const char* kIdPartsList = "1203";
constexpr const char* kIdHensyuu = "1205";
constexpr const char* kIdTugi = "1224";
constexpr const char* kIdPartsTouroku = "1241";
constexpr const char* kIdModosu = "1244";
constexpr const char* kIdSetsumei = "1276";
// The list's events after which the buttons follow its selection (the tags are wx's, made as it starts).
std::array<wxEventTypeTag<wxListEvent>, 3> ListStateEvents() {
  return {wxEVT_LIST_ITEM_SELECTED, wxEVT_LIST_ITEM_DESELECTED, wxEVT_LIST_ITEM_FOCUSED};
}

}  // namespace

CToolPartsListMainDlg::CToolPartsListMainDlg(wxWindow* parent, CToolPartsListMainDlgModel& model)
    : m_model(model) {
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("159"));
  // The model must have these functions before an action can run. They keep this dialog as parent,
  // so they may be called only while it exists.
  m_model.SetDialogs(PartsDialogsOver(this));
  m_list = new ModelListCtrl(this, XRCID(kIdPartsList), [this](long row, long column) {
    return m_model.CellText(row, static_cast<int>(column));
  });
  wxXmlResource::Get()->AttachUnknownControl(wxString::FromAscii(kIdPartsList), m_list, this);
  m_model.OnInitDialog();
  auto* tabs = XRCCTRL(*this, kIdTabs, wxNotebook);
  // ChangeSelection turns the page without a page-change event, so the model is not told of a tab
  // it already holds in m_iTab.
  tabs->ChangeSelection(static_cast<std::size_t>(m_model.m_iTab));
  PaintThinTabPages(tabs);
  tabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &CToolPartsListMainDlg::OnTcnSelchangeTab, this);
  m_list->Bind(wxEVT_LIST_COL_CLICK, &CToolPartsListMainDlg::OnLvnColumnclickList, this);
  for (auto type : ListStateEvents()) m_list->Bind(type, &CToolPartsListMainDlg::OnListState, this);
  // In use mode Enter or a double click on a stock part uses it, as the default button does.
  m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) {
    // The status is refreshed first so that bOk speaks for the rows selected now; when it is off,
    // the activation does nothing more.
    SetButtonStatus();
    if (m_model.Buttons().bOk) {
      wxCommandEvent unused;
      OnBnClickedOk(unused);
    }
  });
  m_list->Bind(wxEVT_KILL_FOCUS, &CToolPartsListMainDlg::OnListState, this);
  using M = CToolPartsListMainDlgModel;
  const std::pair<const char*, void (M::*)()> actions[] = {
      {kIdPartsTouroku, &M::OnBnClickedButtonPartsTouroku},
      {kIdModosu, &M::OnBnClickedButtonMaeniModosu},
      {kIdTugi, &M::OnBnClickedButtonTugi},
      {kIdHensyuu, &M::EditPartsDataTouroku},
      {kIdSakujo, &M::OnBnClickedButtonSakujo},
  };
  // A structured binding cannot be captured directly in C++17, hence the copy into a capture of
  // the same name.
  for (const auto& [name, action] : actions)
    Bind(
        wxEVT_BUTTON, [this, action = action](wxCommandEvent&) { Act(action); }, XRCID(name));
  Bind(wxEVT_BUTTON, &CToolPartsListMainDlg::OnBnClickedOk, this, wxID_OK);
  Bind(wxEVT_BUTTON, &CToolPartsListMainDlg::OnBnClickedCancel, this, wxID_CANCEL);
  // The guidance text is wrapped again to the new width.
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    event.Skip();
    // Clearing the remembered text makes SetButtonStatus set and wrap the label again even though
    // the text is the same. CallAfter waits until the skipped event has laid out the controls, so
    // Wrap reads the new width.
    m_strShownSetsumei.clear();
    CallAfter([this] { SetButtonStatus(); });
  });
  SetListData();
  m_list->SetMinSize(ConvertDialogToPixels(wxSize(120, 38)));  // it scrolls: not all its columns
  SizeResizableWindow(*this, wxSize(260, 151), wxSize(450, 226));
  CentreOverOwner(*this);
}

// The list, which the window base destroys after this dialog's members are gone, loses the focus as it
// goes: its handlers, which read the members, are let go first.
CToolPartsListMainDlg::~CToolPartsListMainDlg() {
  for (auto type : ListStateEvents()) m_list->Unbind(type, &CToolPartsListMainDlg::OnListState, this);
  m_list->Unbind(wxEVT_KILL_FOCUS, &CToolPartsListMainDlg::OnListState, this);
}

void CToolPartsListMainDlg::OnListState(wxEvent& event) {
  // Skip passes the event on, so the list's own handling, such as that of a focus loss, still
  // takes place.
  event.Skip();
  SetButtonStatus();
}

void CToolPartsListMainDlg::SetListData() {
  std::vector<std::pair<std::string, int>> columns;
  for (int c = 0; c < m_model.ColumnCount(); ++c)
    columns.emplace_back(m_model.ColumnTitle(c), CToolPartsListMainDlgModel::kColumnWidth);
  m_list->Reset(columns, m_model.RowCount());
  SetButtonStatus();
}

void CToolPartsListMainDlg::ShowRows() {
  // A copy is taken because changing the count or the selection can raise list events; their
  // handler calls SetButtonStatus, which overwrites the model's selection with the list's state of
  // that moment.
  const auto selection = m_model.Selection();
  m_list->SetItemCount(static_cast<long>(m_model.RowCount()));
  m_list->SelectRows(selection);
  m_list->Refresh();
  SetButtonStatus();
}

void CToolPartsListMainDlg::SetButtonStatus() {
  m_model.SetSelection(m_list->SelectedRows());
  const CToolPartsListMainDlgModel::ButtonStatus& b = m_model.Buttons();
  FindWindow(XRCID(kIdPartsTouroku))->Enable(b.bTouroku);
  FindWindow(XRCID(kIdHensyuu))->Enable(b.bHensyuu);
  FindWindow(XRCID(kIdSakujo))->Enable(b.bSakujo);
  FindWindow(XRCID(kIdModosu))->Enable(b.bModosu);
  FindWindow(XRCID(kIdTugi))->Enable(b.bTugi);
  FindWindow(wxID_OK)->Enable(b.bOk);
  bool relayout = false;
  // Captions are set only where they differ, and a single Layout afterwards fits the buttons to
  // their new text.
  for (const auto& [name, caption] : {std::pair{kIdModosu, &b.strModosu}, std::pair{kIdTugi, &b.strTugi}}) {
    wxWindow* button = FindWindow(XRCID(name));
    const wxString label = wxString::FromUTF8(*caption);
    if (button->GetLabel() == label) continue;
    button->SetLabel(label);
    relayout = true;
  }
  if (relayout) Layout();
  // The comparison uses the remembered text and not the label, because Wrap puts line breaks into
  // the label.
  if (m_strShownSetsumei != m_model.m_strSetsumei) {
    m_strShownSetsumei = m_model.m_strSetsumei;
    auto* setsumei = XRCCTRL(*this, kIdSetsumei, wxStaticText);
    setsumei->SetLabel(wxString::FromUTF8(m_strShownSetsumei));
    setsumei->Wrap(setsumei->GetSize().GetWidth());
  }
}

void CToolPartsListMainDlg::OnTcnSelchangeTab(wxBookCtrlEvent& event) {
  m_model.OnTcnSelchangeTab(event.GetSelection());
  SetListData();
}

void CToolPartsListMainDlg::OnLvnColumnclickList(wxListEvent& event) {
  m_model.SetSelection(m_list->SelectedRows());
  m_model.OnLvnColumnclickList(event.GetColumn());
  m_list->SelectRows(m_model.Selection());
  m_list->Refresh();
}

void CToolPartsListMainDlg::Act(void (CToolPartsListMainDlgModel::*action)()) {
  m_model.SetSelection(m_list->SelectedRows());
  (m_model.*action)();
  ShowRows();
}

void CToolPartsListMainDlg::OnBnClickedOk(wxCommandEvent&) {
  m_model.SetSelection(m_list->SelectedRows());
  // When the model returns false the dialog stays open, and the rows are shown again because the
  // call may have changed them.
  if (m_model.OnBnClickedOk()) {
    EndModal(wxID_OK);
    return;
  }
  ShowRows();
}

void CToolPartsListMainDlg::OnBnClickedCancel(wxCommandEvent&) {
  m_model.OnBnClickedCancel();
  EndModal(wxID_CANCEL);
}

CToolPartsListMainDlgModel::Dialogs PartsDialogsOver(wxWindow* parent) {
  CToolPartsListMainDlgModel::Dialogs dialogs;
  dialogs.editOderParts = [parent](CToolEditOderPartsDlgModel& model) {
    // The nested dialog lives only for this call, and OK alone counts as true; its edits are made
    // on the model passed in.
    CToolEditOderPartsDlg dlg(parent, model);
    return dlg.ShowModal() == wxID_OK;
  };
  dialogs.partsOder = [parent](CToolPartsOderDlgModel& model) {
    CToolPartsOderDlg dlg(parent, model);
    return dlg.ShowModal() == wxID_OK;
  };
  dialogs.editStockParts = [parent](CToolEditStockPartsDlgModel& model) {
    CToolEditStockPartsDlg dlg(parent, model);
    return dlg.ShowModal() == wxID_OK;
  };
  dialogs.partsSuuryou = [parent](CToolPartsSuuryouDlgModel& model) {
    CToolPartsSuuryouDlg dlg(parent, model);
    return dlg.ShowModal() == wxID_OK;
  };
  return dialogs;
}

void RunPartsListDialog(wxWindow* parent) {
  // The model is declared first so that it is destroyed after the dialog, which holds a reference
  // to it.
  CToolPartsListMainDlgModel model;
  CToolPartsListMainDlg dlg(parent, model);
  dlg.ShowModal();
}

bool PickUsedPart(wxWindow* parent, const COleDateTime& timeShiyoubi, CSetteiPartsData& used) {
  CToolPartsListMainDlgModel model;
  // Mode, tab and date must be set before the dialog is built, since its constructor initialises
  // the model and selects page m_iTab, here the third.
  model.m_bShiyouMode = 1;
  model.m_iTab = 2;
  model.m_timeShiyoubi = timeShiyoubi;
  CToolPartsListMainDlg dlg(parent, model);
  if (dlg.ShowModal() != wxID_OK || !model.m_pSetteiPartsData) return false;
  // The part is copied out because the model ends with this function; used stays untouched when
  // false is returned.
  used.Copy(model.m_pSetteiPartsData.get());
  return true;
}

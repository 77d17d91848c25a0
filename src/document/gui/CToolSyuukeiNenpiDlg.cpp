/*
 * Shows the rows of a model in a tabbed list and reports its closing to another window by message.
 * Tab changes and a change of the totals method go to the model first and then refill the list,
 * while a column click only repaints it. The cells are read from the model through a callback, so
 * the model must outlive the window.
 */
#include "document/gui/CToolSyuukeiNenpiDlg.h"

#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/gui/ToolWindowEvents.h"
#include "dialogs/gui/ToolWindowParts.h"
#include "dialogs/gui/WindowPlace.h"
#include "document/CToolSyuukeiNenpiDlgModel.h"

namespace {

constexpr const char* kIdTabs = "1430";
constexpr const char* kIdList = "1431";
constexpr const char* kIdSyuukeiHouhou = "1436";

}  // namespace

// The parent owns the dialog, while pListWindow is the one told when it closes. The title is kept
// as a member because ResetSyuukeiHouhou needs it again after construction.
CToolSyuukeiNenpiDlg::CToolSyuukeiNenpiDlg(wxWindow* parent, wxEvtHandler* pListWindow,
                                           CToolSyuukeiNenpiDlgModel& model, const std::string& strTitle)
    : m_pParentWnd(pListWindow), m_model(model), m_strTitle(strTitle) {
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("189"));
  m_list = AttachToolList(this, kIdList, [this](long r, long c) {
    return m_model.CellText(static_cast<std::size_t>(r), static_cast<int>(c));
  });
  m_model.OnInitDialog(m_strTitle);
  auto* tabs = XRCCTRL(*this, kIdTabs, wxNotebook);
  SetTabTexts(tabs, {m_model.kTabText.begin(), m_model.kTabText.end()}, m_model.m_nTabCurrent);
  tabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &CToolSyuukeiNenpiDlg::OnTcnSelchangeTab, this);
  m_list->Bind(wxEVT_LIST_COL_CLICK, &CToolSyuukeiNenpiDlg::OnLvnColumnclickList, this);
  Bind(wxEVT_BUTTON, &CToolSyuukeiNenpiDlg::OnOK, this, wxID_OK);
  BindCloseRequests(*this, [this] { OnCancel(); });
  SetListData();
  SizeResizableWindow(*this, wxSize(210, 123), wxSize(450, 226));
  CentreOverOwner(*this);
}

// Passes the stored title again with the new method, then refills everything, since the method's
// label, the columns and the rows are all read from the model.
void CToolSyuukeiNenpiDlg::ResetSyuukeiHouhou(int bNenpiSyuukeiSyousai) {
  m_model.ResetSyuukeiHouhou(bNenpiSyuukeiSyousai, m_strTitle);
  SetListData();
}

void CToolSyuukeiNenpiDlg::SetListData() {
  XRCCTRL(*this, kIdSyuukeiHouhou, wxStaticText)->SetLabel(wxString::FromUTF8(m_model.m_strSyuukeiHouhou));
  FillToolList(
      m_list, m_model.ColumnCount(), [](int c) { return CToolSyuukeiNenpiDlgModel::ColumnTitle(c); },
      [](int) { return CToolSyuukeiNenpiDlgModel::kColumnWidth; }, m_model.RowCount());
}

void CToolSyuukeiNenpiDlg::OnTcnSelchangeTab(wxBookCtrlEvent& event) {
  m_model.OnTcnSelchangeTab(event.GetSelection());
  SetListData();
}

void CToolSyuukeiNenpiDlg::OnLvnColumnclickList(wxListEvent& event) {
  m_model.OnLvnColumnclickList(event.GetColumn());
  // A repaint is enough here: the columns and row count are not set again, and the texts are
  // fetched anew through CellText.
  m_list->Refresh();
}

// Runs the same closing steps as a cancel and then hides the window. The event is not skipped, so
// wxDialog's own handling of the OK button doesn't run.
void CToolSyuukeiNenpiDlg::OnOK(wxCommandEvent&) {
  OnCancel();
  Hide();
}

// Both ways of closing come through here, so the model's OnOK runs for a cancel too, and before
// the message goes out. This method doesn't hide the window itself.
void CToolSyuukeiNenpiDlg::OnCancel() {
  m_model.OnOK();
  PostToolWindowMessage(m_pParentWnd.get(), EVT_NENPISYUUKEI_CLOSE, 2, 0);
}

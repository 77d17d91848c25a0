/*
 * Connects the controls of a dialog loaded from the XRC resources to a model that holds the rows,
 * tab texts and sum. The two lists get their cell texts through callbacks into the model, by row
 * and column. A tab change goes to the model first, and then the matching list is filled again
 * with the model's new row count. The model is held by reference, so it must outlive the window.
 */
#include "document/gui/CToolSyuukeiMoneyDlg.h"

#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/gui/ToolWindowParts.h"
#include "dialogs/gui/WindowPlace.h"
#include "document/CToolSyuukeiMoneyDlgModel.h"
#include "platform/StringHelpers.h"

namespace {

// These are the names of the controls in the XRC layout; XRCCTRL finds a control by them, so they
// must agree with the resource.
constexpr const char* kIdMoneyLogList = "1460";
constexpr const char* kIdSyumokuTabs = "1467";
constexpr const char* kIdSyuukeiTabs = "1475";
constexpr const char* kIdSyuukeiList = "1476";
constexpr const char* kIdGoukeiKingaku = "1477";

}  // namespace

// The layout is loaded first because the controls looked up afterwards exist only from then on.
// Both fills come after the model's OnInitDialog, as they read its row counts and sum.
CToolSyuukeiMoneyDlg::CToolSyuukeiMoneyDlg(wxWindow* parent, CToolSyuukeiMoneyDlgModel& model,
                                           const std::string& strTitle)
    : m_model(model) {
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("195"));
  m_listMoneyLog = AttachToolList(this, kIdMoneyLogList, [this](long r, long c) {
    return m_model.MoneyLogCell(static_cast<std::size_t>(r), static_cast<int>(c));
  });
  m_listSyuukei = AttachToolList(this, kIdSyuukeiList, [this](long r, long c) {
    return m_model.SyuukeiCell(static_cast<std::size_t>(r), static_cast<int>(c));
  });
  m_model.OnInitDialog(strTitle);
  auto* tabSyumoku = XRCCTRL(*this, kIdSyumokuTabs, wxNotebook);
  auto* tabSyuukei = XRCCTRL(*this, kIdSyuukeiTabs, wxNotebook);
  // The selected tab is taken from the model, so the tab shown and the rows of the first fill
  // belong together.
  SetTabTexts(tabSyumoku, m_model.m_strSyumokuTab, m_model.m_nTabSyumoku);
  SetTabTexts(tabSyuukei, {m_model.kSyuukeiTabText.begin(), m_model.kSyuukeiTabText.end()},
              m_model.m_nTabSyuukei);
  // The handlers are bound after the tabs have their texts, so a page change raised while the tabs
  // are set up doesn't reach the model.
  tabSyumoku->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
    m_model.OnTcnSelchangeTabMoneyLog(event.GetSelection());
    SetListMoneyLogData();
  });
  tabSyuukei->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
    m_model.OnTcnSelchangeTabSyuukei(event.GetSelection());
    SetListSyuukeiData();
  });
  SetListMoneyLogData();
  SetListSyuukeiData();
  SizeResizableWindow(*this, wxSize(210, 198), wxSize(450, 302));
  CentreOverOwner(*this);
}

// The sum is written along with the rows because both depend on the chosen category tab.
// ChangeValue sets the text without sending a text event, which SetValue would do.
void CToolSyuukeiMoneyDlg::SetListMoneyLogData() {
  FillToolList(m_listMoneyLog, CToolSyuukeiMoneyDlgModel::kMoneyLogColumnCount,
               &CToolSyuukeiMoneyDlgModel::MoneyLogColumnTitle,
               &CToolSyuukeiMoneyDlgModel::MoneyLogColumnWidth, m_model.MoneyLogRowCount());
  XRCCTRL(*this, kIdGoukeiKingaku, wxTextCtrl)
      ->ChangeValue(wxString::FromUTF8(GetStrFromLong(m_model.m_nGoukeiKingaku)));
}

// The column count is asked of the model again at each fill, together with the titles and widths,
// rather than being fixed as for the money lines.
void CToolSyuukeiMoneyDlg::SetListSyuukeiData() {
  FillToolList(
      m_listSyuukei, m_model.SyuukeiColumnCount(), [this](int c) { return m_model.SyuukeiColumnTitle(c); },
      [this](int c) { return m_model.SyuukeiColumnWidth(c); }, m_model.SyuukeiRowCount());
}

/*
 * Shows the money lines of one log entry under category tabs and ties that window to the list
 * window's tool windows. MoneyLogWindow::Fill loads a log into the dialog's model, then
 * SetListMoneyData2 redraws list, header fields and total from it; a tab change redraws the same
 * way without reading the log again. Moves, resizes and close requests are only posted to the list
 * window, and OnMessage answers the move notice by having the window's rectangle saved.
 */
#include "shell/gui/CMoneyLogViewDlg.h"

#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/gui/ToolWindowEvents.h"
#include "dialogs/gui/ToolWindowParts.h"
#include "dialogs/gui/WindowPlace.h"
#include "platform/StringHelpers.h"
#include "shell/CommandIds.h"
#include "shell/gui/ListToolWindowSet.h"

namespace {

constexpr const char* kIdEventTitle = "1319";
constexpr const char* kIdMoneyList = "1460";
constexpr const char* kIdTabs = "1467";
constexpr const char* kIdHiduke = "1472";
constexpr const char* kIdLogSyurui = "1473";
constexpr const char* kIdGoukeiKingaku = "1474";
constexpr const char* kIdGaiyou = "1513";
constexpr const char* kIdOdometer = "1537";
// PostMove sends this number and OnMessage compares the event's extra value with it, so both must
// keep using the same constant.
constexpr long kMoveNotice = 15;
}  // namespace

CMoneyLogViewDlg::CMoneyLogViewDlg(wxWindow* parent, wxEvtHandler* pParentView, int nTabCurSel)
    : m_pParentView(pParentView) {
  wxXmlResource::Get()->LoadDialog(this, parent, wxS("194"));
  m_list = AttachToolList(this, kIdMoneyList, [this](long r, long c) {
    return m_model.CellText(static_cast<int>(r), static_cast<int>(c));
  });
  // The wanted tab is set before OnInitDialog, and SetTabTexts reads it back from the model, so
  // the tabs and the model start on the same category.
  m_model.m_nTabCurSel = nTabCurSel;
  m_model.OnInitDialog();
  SizeResizableWindow(*this, wxSize(280, 104), wxSize(380, 170));
  CentreOverOwner(*this);
  auto* tabs = XRCCTRL(*this, kIdTabs, wxNotebook);
  SetTabTexts(tabs, m_model.m_strTabName, m_model.m_nTabCurSel);
  // Bound after the tabs are set up, so a page change during that set-up does not run this
  // handler.
  tabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
    m_model.OnTcnSelchangeTab(event.GetSelection());
    SetListMoneyData2();
  });
  BindCloseRequests(*this,
                    [this] { PostToolWindowMessage(m_pParentView.get(), EVT_MONEYLOGVIEW_CLOSE, 2, 0); });
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    // Skip lets wx go on with its own size handling, which lays out the controls anew.
    event.Skip();
    PostMove();
  });
  Bind(wxEVT_MOVE, [this](wxMoveEvent& event) {
    event.Skip();
    PostMove();
  });
}

void CMoneyLogViewDlg::PostMove() {
  PostToolWindowMessage(m_pParentView.get(), EVT_MONEYLOGVIEW_MOVE, 0, kMoveNotice);
}

void CMoneyLogViewDlg::SetListMoneyData2() {
  // The model goes first: the row count, header texts and total below are all read from its
  // result.
  m_model.SetListMoneyData2();
  FillToolList(m_list, CMoneyLogViewDlgModel::kColumnCount, &CMoneyLogViewDlgModel::ColumnTitle,
               &CMoneyLogViewDlgModel::ColumnWidth, static_cast<std::size_t>(m_model.RowCount()));
  const EntryHeaderTexts& h = m_model.m_header;
  const std::pair<const char*, const std::string*> fields[] = {{kIdLogSyurui, &h.strLogSyurui},
                                                               {kIdHiduke, &h.strHiduke},
                                                               {kIdOdometer, &h.strOdometer},
                                                               {kIdEventTitle, &h.strEventTitle},
                                                               {kIdGaiyou, &h.strGaiyou}};
  // ChangeValue sets the text without sending a text event, as SetValue would.
  for (const auto& [name, text] : fields)
    XRCCTRL(*this, name, wxTextCtrl)->ChangeValue(wxString::FromUTF8(*text));
  XRCCTRL(*this, kIdGoukeiKingaku, wxTextCtrl)
      ->ChangeValue(wxString::FromUTF8(GetStrFromLong(m_model.m_nGoukeiKingaku)));
}

int MoneyLogWindow::SwitchCommand() const { return ID_VIEW_MONEYLOG; }

wxEventType MoneyLogWindow::CloseEventType() const { return EVT_MONEYLOGVIEW_CLOSE; }

wxTopLevelWindow* MoneyLogWindow::Create(wxWindow* parent, wxEvtHandler* pListWindow, int nState) {
  auto* dialog = new CMoneyLogViewDlg(parent, pListWindow, nState);
  SetWindow(dialog);
  return dialog;
}

CMoneyLogViewDlg* MoneyLogWindow::Dialog() const { return dynamic_cast<CMoneyLogViewDlg*>(Window()); }

void MoneyLogWindow::Fill(ListToolWindowSet&, CLog& log) {
  if (CMoneyLogViewDlg* dialog = Dialog()) {
    // The lines must be in the model before the redraw, which takes no log itself.
    dialog->Model().FillFromLog(log);
    dialog->SetListMoneyData2();
  }
}

// The number of the chosen tab, the same value Create accepts as nState; 0 when there is no
// dialog.
int MoneyLogWindow::State() const {
  CMoneyLogViewDlg* dialog = Dialog();
  return dialog ? dialog->Model().m_nTabCurSel : 0;
}

void MoneyLogWindow::OnMessage(ListToolWindowSet& tools, wxCommandEvent& event) {
  if (event.GetEventType() == EVT_MONEYLOGVIEW_MOVE && event.GetExtraLong() == kMoveNotice)
    tools.SaveRect(*this);
}

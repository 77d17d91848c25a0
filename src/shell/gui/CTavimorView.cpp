/*
 * Builds the window and keeps its two virtual lists in step with the document. One log list and
 * one alarm list serve every tab: they are moved to the selected page and filled from the row
 * models. A change of tab and a document update both go through OnUpdate, which rebuilds the
 * models, refills the lists, restores scrolling and selection, then brings the tool windows and
 * the status bar up to date. The lists read their cells from the models through callbacks, so a
 * model is rebuilt before its list is filled.
 */
#include "shell/gui/CTavimorView.h"

#include <wx/imaglist.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "dialogs/gui/ToolWindowEvents.h"
#include "document/CTavimorDoc.h"
#include "shell/ListCells.h"
#include "shell/ListViewTexts.h"
#include "shell/gui/CChildFrame.h"
#include "shell/gui/CMainFrame.h"
#include "shell/gui/CTavimorApp.h"
#include "shell/gui/DocumentWindowParts.h"
#include "shell/gui/ListToolWindowSet.h"
#include "shell/gui/ShellArt.h"
#include "shell/gui/TavimorDocument.h"
#include "widgets/gui/VirtualListCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(CTavimorView, wxView);

CTavimorView::CTavimorView() : m_tools(std::make_unique<ListToolWindowSet>(*this)) {
  for (const auto& type : ToolWindowEventTypes()) Bind(type, &CTavimorView::OnToolWindowMessage, this);
}

CTavimorView::~CTavimorView() { m_tools.reset(); }  // while the view can still reach its document

bool CTavimorView::OnCreate(wxDocument* doc, long flags) {
  if (!wxView::OnCreate(doc, flags)) return false;
  auto* frame = new CChildFrame(doc, this, CTavimorApp::Get().MainFrame(), "129");
  auto* panel = new wxPanel(frame);
  m_tabs = new wxNotebook(panel, wxID_ANY);
  m_tabs->AssignImageList(MakeListTabImages().release());
  for (int i = 0; i < kListTabCount; ++i) {
    auto* page = new wxPanel(m_tabs);
    // The lists are placed by hand, not by a sizer, so each page's resize has to lay them out
    // again.
    page->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
      event.Skip();
      RecalcListLayout();
    });
    m_tabs->AddPage(page, wxString::FromUTF8(g_strListTabText[static_cast<std::size_t>(i)]), i == 0, i);
  }
  // Bound only after the pages are in, so that adding them starts no refresh.
  m_tabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &CTavimorView::OnTabChanged, this);

  wxWindow* page = m_tabs->GetPage(0);
  // Both lists start on page 0; PutListsOnPage moves them later. The callbacks read m_logRows at
  // the moment a cell is asked for, so nothing is copied into the list.
  m_logList = new VirtualListCtrl(
      page, kLogListId,
      [this](long r, long c) { return m_logRows.CellText(static_cast<int>(r), static_cast<int>(c)); },
      [this](long r) { return m_logRows.Icon(static_cast<int>(r)); });
  m_alarmList = new VirtualListCtrl(
      page, kAlarmListId,
      [this](long r, long c) { return m_alarmRows.CellText(static_cast<int>(r), static_cast<int>(c)); },
      [this](long r) { return m_alarmRows.Icon(static_cast<int>(r)); });
  m_logList->AssignImageList(MakeLogListImages().release(), wxIMAGE_LIST_SMALL);
  m_alarmList->AssignImageList(MakeAlarmListImages().release(), wxIMAGE_LIST_SMALL);
  m_alarmList->Fill(AlarmListModel::Header(), 0);

  m_logList->Bind(wxEVT_LIST_ITEM_ACTIVATED, &CTavimorView::OnLogActivated, this);
  m_logList->Bind(wxEVT_LIST_ITEM_SELECTED, &CTavimorView::OnLogSelected, this);
  m_logList->Bind(wxEVT_LIST_ITEM_DESELECTED, &CTavimorView::OnLogSelected, this);
  m_logList->Bind(wxEVT_LIST_KEY_DOWN, &CTavimorView::OnLogKeyDown, this);
  m_logList->Bind(wxEVT_LIST_COL_CLICK, &CTavimorView::OnLogColumnClick, this);
  m_logList->Bind(wxEVT_CONTEXT_MENU, &CTavimorView::OnLogContextMenu, this);
  m_alarmList->Bind(wxEVT_CONTEXT_MENU, &CTavimorView::OnAlarmContextMenu, this);
  m_alarmList->Bind(wxEVT_LEFT_DOWN, &CTavimorView::OnAlarmLeftDown, this);

  m_statusBar = CreateDocumentStatusBar(panel);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_tabs, 1, wxEXPAND);
  sizer->Add(m_statusBar, 0, wxEXPAND);
  panel->SetSizer(sizer);
  auto* frameSizer = new wxBoxSizer(wxVERTICAL);
  frameSizer->Add(panel, 1, wxEXPAND);
  frame->SetSizer(frameSizer);
  frame->LayOutAtOnce();
  SetFrame(frame);
  frame->Show();
  return true;
}

TavimorDocument* CTavimorView::Document() const { return dynamic_cast<TavimorDocument*>(GetDocument()); }

// -1 before OnCreate has made the tabs; callers take any negative value as "no tab" and do
// nothing.
int CTavimorView::SelectedTab() const { return m_tabs ? m_tabs->GetSelection() : -1; }

// ChangeSelection sends no page-changed event, so the lists stay on their old page with the old
// rows until the next OnUpdate.
void CTavimorView::SetTabCurFocus(int nTab) {
  if (!m_tabs || nTab < 0 || nTab >= kListTabCount) return;
  m_tabs->ChangeSelection(static_cast<size_t>(nTab));
  m_scroll.SetTabLast(nTab);
}

void CTavimorView::PutListsOnPage(int nTab) {
  wxWindow* page = m_tabs->GetPage(static_cast<size_t>(nTab));
  // The two lists always move together, so the log list's parent tells for both.
  if (m_logList->GetParent() == page) return;
  m_alarmList->Reparent(page);
  m_logList->Reparent(page);
}

// Runs from the pages' size events too, which can come before the lists exist; hence the check for
// null.
void CTavimorView::RecalcListLayout() {
  TavimorDocument* document = Document();
  if (!m_logList || !document) return;
  const wxSize size = m_logList->GetParent()->GetClientSize();
  // The band fits the alarm list's real rows and header (the classic metrics until it has a row).
  int nRowHeight = 18, nExtra = 50;
  wxRect first;
  if (m_alarmList->GetItemCount() > 0 && m_alarmList->GetItemRect(0, first)) {
    nRowHeight = first.height;
    // The header's height is the first row's y: a first row at y 24 and 20 high gives a row height
    // of 20 and an extra of 56.
    nExtra = first.y + 32;
  }
  const ListLayoutRects rects = LayoutLists({0, 0, size.x, size.y}, document->Doc(), nRowHeight, nExtra);
  m_alarmList->SetSize(rects.alarm.x, rects.alarm.y, rects.alarm.width, rects.alarm.height);
  m_alarmList->Show(rects.alarm.height > 0);
  m_logList->SetSize(rects.log.x, rects.log.y, rects.log.width, rects.log.height);
}

ListScrollRows CTavimorView::ShownRows() const {
  return {m_alarmList->TopRow(), m_logList->TopRow(), m_alarmList->ScrollX(), m_logList->ScrollX()};
}

// The order matters: the scroll position and the selection are read before the refill loses them,
// and the target rows are worked out after both models are built, since they depend on the new row
// counts. Finish gets the rows really shown once both lists have scrolled.
void CTavimorView::OnUpdate(wxView*, wxObject*) {
  TavimorDocument* document = Document();
  if (!document || !m_tabs || !m_logList) return;
  CTavimorDoc& doc = document->Doc();
  const int nTab = SelectedTab();
  if (nTab < 0) return;
  m_nLogPopupRow = m_nAlarmPopupRow = -1;
  m_scroll.Capture(ShownRows());
  // The refill empties the list: the entry selected on this tab is selected again once it is refilled,
  // so that a refresh (a dialog's OK, the home-page settings) leaves the entry windows open on it.
  const long nSelected = m_logList->SelectedRow();
  // Row numbers may change in the rebuild, so the entry itself is remembered and looked up again
  // with RowOf. After a change of tab the model still holds the old tab's rows, and no selection
  // is carried over.
  const CLog* pSelected = m_logRows.Tab() == nTab && nSelected >= 0 && nSelected < m_logRows.RowCount()
                              ? m_logRows.Row(static_cast<int>(nSelected)).pLog
                              : nullptr;
  PutListsOnPage(nTab);
  RecalcListLayout();
  m_logRows.Build(doc, nTab);
  m_alarmRows.Build(doc);
  const ListScrollRows target = m_scroll.Target(doc, nTab, m_logRows.RowCount(), m_alarmRows.RowCount());
  FillLogList();
  m_logList->ScrollTo(target.nTopLog, target.nScrollXLog);
  if (pSelected != nullptr) m_logList->SelectOnly(m_logRows.RowOf(pSelected));
  FillAlarmList();
  RecalcListLayout();  // again with the alarm list's real row height
  m_alarmList->ScrollTo(target.nTopAlarm, target.nScrollXAlarm);
  m_tools->RefillPageSection();
  m_scroll.Finish(doc, nTab, ShownRows());
  m_tools->RefreshNenpiTotals();
  UpdateSelectedLog();
  m_tools->ShowSwitchedOn();
  FillDocumentStatusBar(m_statusBar, doc);
}

void CTavimorView::FillLogList() { m_logList->Fill(m_logRows.Header(), m_logRows.RowCount()); }

void CTavimorView::FillAlarmList() { m_alarmList->Fill(AlarmListModel::Header(), m_alarmRows.RowCount()); }

void CTavimorView::SaveListScrollPos() {
  TavimorDocument* document = Document();
  const int nTab = SelectedTab();
  if (!document || nTab < 0) return;
  ListScrollBook::StoreTopRows(document->Doc(), nTab, ShownRows());
}

// Brings the entry windows in line with the log list's selection. m_nKeyMove is -1 after Up and 1
// after Down; it is cleared here so that one key press counts once. No row closes the windows, and
// an unchanged entry leaves them alone, so repeated events for one selection do no work.
void CTavimorView::UpdateSelectedLog() {
  const long nSelected = m_logList->SelectedRow();
  const int nRow = SelectedRowAfterKey(static_cast<int>(nSelected), m_nKeyMove, m_logRows.RowCount());
  m_nKeyMove = 0;
  if (nRow < 0) {
    m_pLogForToolWindow = nullptr;
    m_tools->CloseEntryWindows();
    return;
  }
  CLog* pLog = m_logRows.Row(nRow).pLog;
  if (pLog == m_pLogForToolWindow) return;
  m_pLogForToolWindow = pLog;
  m_tools->ShowForEntry(pLog);
}

void CTavimorView::OnTabChanged(wxBookCtrlEvent& event) {
  event.Skip();
  OnUpdate(nullptr);
}

bool CTavimorView::OnClose(bool deleteWindow) { return CloseDocumentWindow(*this, deleteWindow); }

void CTavimorView::OnChangeFilename() { UpdateDocumentWindowCaption(*this, g_strListWindowText); }

void CTavimorView::OnActivateView(bool activate, wxView*, wxView*) {
  // Whatever window is in front names the car the totals files belong to: the one activated, not one that
  // goes behind (which named another car in between, the settings written twice for nothing).
  if (!activate) return;
  if (TavimorDocument* document = Document()) document->Doc().WriteTitleToProfile();
  CTavimorApp::Get().ActiveViewChanged(*this);
}

/*
 * Shows the page sections of the entry selected in the list window and carries the dialog's events
 * back to that entry and the document. Fill copies from the entry to the dialog: header, rows,
 * selection and scroll position. OnMessage sorts what the dialog sends into section requests,
 * which change the document, and notices, which store the selection, scroll position or window
 * rectangle. The dialog and the entry are looked up anew in each handler, because either can be
 * absent.
 */
#include "shell/gui/MyWebLogWindow.h"

#include <wx/listctrl.h>

#include "dialogs/gui/ToolWindowEvents.h"
#include "document/CTavimorDoc.h"
#include "myweb/gui/CMyWebLogViewDlg.h"
#include "records/CLog.h"
#include "shell/CommandIds.h"
#include "shell/MyWebSectionRequests.h"
#include "shell/gui/CTavimorView.h"
#include "shell/gui/ListToolWindowSet.h"

namespace {

constexpr int kRowPixels = 22;  // the list's scroll step per kept top row

// A row outside the list is ignored, so a stored selection of 3 in a list of three rows (0 to 2)
// selects nothing.
void SelectAndShow(wxListCtrl& list, int nRow) {
  if (nRow < 0 || nRow >= list.GetItemCount()) return;
  list.SetItemState(nRow, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                    wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
  list.EnsureVisible(nRow);
}

}  // namespace

int MyWebLogWindow::SwitchCommand() const { return ID_VIEW_MYWEBLOG; }

EntryWindowSlot MyWebLogWindow::Slot(CTavimorDoc& doc) const { return MyWebLogViewSlot(doc); }

wxEventType MyWebLogWindow::CloseEventType() const { return EVT_MYWEBLOGVIEW_CLOSE; }

wxTopLevelWindow* MyWebLogWindow::Create(wxWindow* parent, wxEvtHandler* pListWindow, int nState) {
  auto* dialog = new CMyWebLogViewDlg(parent, pListWindow);
  dialog->m_nMyWebLogViewState = nState;
  // Dialog() finds the dialog through the window registered here; until then State() answers 0 and
  // Fill does nothing.
  SetWindow(dialog);
  return dialog;
}

// Null both when there is no window and when the window is of another type, so callers need one
// check only.
CMyWebLogViewDlg* MyWebLogWindow::Dialog() const { return dynamic_cast<CMyWebLogViewDlg*>(Window()); }

int MyWebLogWindow::State() const {
  CMyWebLogViewDlg* dialog = Dialog();
  return dialog ? dialog->m_nMyWebLogViewState : 0;
}

void MyWebLogWindow::Fill(ListToolWindowSet&, CLog& log) {
  CMyWebLogViewDlg* dialog = Dialog();
  if (dialog == nullptr || !dialog->IsShown()) return;
  dialog->m_header.SetLog(log);
  dialog->FillSections(log.m_MyWebPageSectionList);
  wxListCtrl& list = dialog->List();
  const int nSel = log.GetMyWebSectionSel();
  // A stored selection of -1 stands for all rows, not for none.
  if (nSel == -1) {
    for (int row = 0; row < list.GetItemCount(); ++row)
      list.SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  } else {
    SelectAndShow(list, nSel);
  }
  dialog->EnableButtons();
  // The vertical distance is in pixels, so a kept top row of 3 gives 66.
  list.ScrollList(log.GetMyWebListScrollX(), log.GetMyWebListTopIndex() * kRowPixels);
  dialog->UpdateDataToDlg();
}

void MyWebLogWindow::Refill(ListToolWindowSet& tools) {
  if (CLog* log = tools.View().LogForToolWindow()) Fill(tools, *log);
}

void MyWebLogWindow::StorePos(ListToolWindowSet& tools) {
  CMyWebLogViewDlg* dialog = Dialog();
  CLog* log = tools.View().LogForToolWindow();
  if (dialog == nullptr || log == nullptr) return;
  log->SetMyWebListTopIndex(static_cast<int>(dialog->List().GetTopItem()));
  log->SetMyWebListScrollX(dialog->List().GetScrollPos(wxHORIZONTAL));
  tools.Doc().SetModifiedFlag();
}

void MyWebLogWindow::OnMessage(ListToolWindowSet& tools, wxCommandEvent& event) {
  if (Dialog() == nullptr) return;
  if (event.GetEventType() == EVT_MYWEBPAGESECTION_COMMAND)
    OnSectionCommand(tools, static_cast<int>(event.GetExtraLong()));
  if (event.GetEventType() == EVT_MYWEBLOGVIEW_NOTIFY)
    OnNotify(tools, static_cast<int>(event.GetExtraLong()));
}

void MyWebLogWindow::OnSectionCommand(ListToolWindowSet& tools, int nRequest) {
  CLog* log = tools.View().LogForToolWindow();
  CMyWebLogViewDlg* dialog = Dialog();
  if (log == nullptr || dialog == nullptr) return;
  const MyWebSectionAction action =
      MyWebSectionRequest(nRequest, dialog->SelectedRow(), dialog->List().GetItemCount());
  // Stored before the operation runs, so that a refresh during it already finds the new selection
  // in the entry. Adding leaves the stored selection as it was.
  if (action.kind != MyWebSectionAction::kNone && action.kind != MyWebSectionAction::kAdd)
    log->SetMyWebSectionSel(action.nSel);
  CTavimorDoc& doc = tools.Doc();
  switch (action.kind) {
    case MyWebSectionAction::kAdd: doc.EditMyWebPageSection(TRUE, log, 0); break;
    case MyWebSectionAction::kEdit: doc.EditMyWebPageSection(FALSE, log, action.row); break;
    case MyWebSectionAction::kDelete: doc.DeleteMyWebPageSection(log, action.row); break;
    // The last argument gives the direction: 1 moves the section up, 0 moves it down.
    case MyWebSectionAction::kUp: doc.MoveMyWebPageSection(log, action.row, 1); break;
    case MyWebSectionAction::kDown: doc.MoveMyWebPageSection(log, action.row, 0); break;
    case MyWebSectionAction::kNone: break;
  }
  // The operation may have refreshed the list window, which can close and remake this window.
  if (Dialog() == nullptr || tools.View().LogForToolWindow() != log) return;
  // Must precede Fill, which scrolls to the position held in the entry; otherwise the list would
  // go back to an older one.
  StorePos(tools);
  Fill(tools, *log);
}

void MyWebLogWindow::OnNotify(ListToolWindowSet& tools, int nNotice) {
  CMyWebLogViewDlg* dialog = Dialog();
  CLog* log = tools.View().LogForToolWindow();
  if (dialog == nullptr) return;
  switch (nNotice) {
    case 11:
    case 12:
    case 13:
      // Handled after the list has moved its selection (the notice is queued), so the row selected now
      // is the one to keep, whichever key moved it.
      if (log != nullptr && dialog->SelectedRow() >= 0) {
        log->SetMyWebSectionSel(dialog->SelectedRow());
        // Notices 12 and 13 also scroll the row into view; 11 only stores it.
        if (nNotice != 11) dialog->List().EnsureVisible(dialog->SelectedRow());
        tools.Doc().SetModifiedFlag();
      }
      break;
    case 14: tools.SaveRect(*this); break;
    default: break;
  }
  // Runs for every notice, after the scrolling above, so the entry gets the top row as it now
  // stands.
  StorePos(tools);
}

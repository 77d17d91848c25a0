// The list window's mouse, key and menu handling: editing, deleting, acknowledging, sorting, scrolling.
#include <wx/menu.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "document/CTavimorDoc.h"
#include "records/CLog.h"
#include "shell/CommandIds.h"
#include "shell/gui/CTavimorView.h"
#include "shell/gui/EntryToolWindow.h"
#include "shell/gui/ListToolWindowSet.h"
#include "shell/gui/TavimorDocument.h"
#include "widgets/gui/VirtualListCtrl.h"

wxBEGIN_EVENT_TABLE(CTavimorView, wxView)
  EVT_MENU(WxId(ID_LOG_DELETE), CTavimorView::OnLogDelete)
  EVT_MENU(WxId(ID_LOG_EDIT), CTavimorView::OnLogEdit)
  EVT_UPDATE_UI(WxId(ID_LOG_DELETE), CTavimorView::OnUpdateLogCommand)
  EVT_UPDATE_UI(WxId(ID_LOG_EDIT), CTavimorView::OnUpdateLogCommand)
  EVT_MENU(WxId(ID_MESSAGE_KAKUNIN), CTavimorView::OnMessageKakunin)
  EVT_UPDATE_UI(WxId(ID_MESSAGE_KAKUNIN), CTavimorView::OnUpdateMessageKakunin)
  EVT_MENU(WxId(ID_SCROLL_BOTTOM), CTavimorView::OnScrollBottom)
  EVT_MENU(WxId(ID_TOOL_SYUUKEI_NENPI), CTavimorView::OnSyuukeiNenpi)
  EVT_MENU(WxId(ID_VIEW_MONEYLOG), CTavimorView::OnEntryWindowSwitch)
  EVT_MENU(WxId(ID_VIEW_MYWEBLOG), CTavimorView::OnEntryWindowSwitch)
  EVT_UPDATE_UI(WxId(ID_VIEW_MONEYLOG), CTavimorView::OnUpdateEntryWindowSwitch)
  EVT_UPDATE_UI(WxId(ID_VIEW_MYWEBLOG), CTavimorView::OnUpdateEntryWindowSwitch)
wxEND_EVENT_TABLE()

namespace {

// The submenu of the pop-up menu resource, shown at a point of the list (its own coordinates).
void TrackPopup(wxWindow* list, const char* strName, const wxPoint& at) {
  std::unique_ptr<wxMenu> menu(wxXmlResource::Get()->LoadMenu(wxString::FromUTF8(strName)));
  if (menu) list->PopupMenu(menu.get(), at);
}

// A context-menu event's point in the list's coordinates: the mouse's, or the selected row's for the key.
wxPoint PopupPoint(VirtualListCtrl* list, const wxContextMenuEvent& event, long nRow) {
  if (event.GetPosition() != wxDefaultPosition) return list->ScreenToClient(event.GetPosition());
  wxRect rect;
  if (nRow >= 0 && list->GetItemRect(nRow, rect)) return rect.GetBottomLeft();
  return {0, 0};
}

// The row under a context-menu event from the mouse; the selected row for the key.
long RowAt(VirtualListCtrl* list, const wxContextMenuEvent& event) {
  if (event.GetPosition() == wxDefaultPosition) return list->SelectedRow();
  int flags = 0;
  const long row = list->RowAtScreen(event.GetPosition(), flags);
  return (flags & wxLIST_HITTEST_ONITEM) ? row : -1;
}

}  // namespace

void CTavimorView::PrepareLogPopup(long nRow) {
  m_nLogPopupRow = nRow >= 0 && nRow < m_logRows.RowCount() ? nRow : -1;
  m_logList->SelectOnly(m_nLogPopupRow);
  UpdateSelectedLog();
}

void CTavimorView::PrepareAlarmPopup(long nRow) {
  m_nAlarmPopupRow = nRow >= 0 && nRow < m_alarmRows.RowCount() ? nRow : -1;
}

void CTavimorView::OnLogContextMenu(wxContextMenuEvent& event) {
  const long nRow = RowAt(m_logList, event);
  PrepareLogPopup(nRow);
  TrackPopup(m_logList, "173_0", PopupPoint(m_logList, event, nRow));
}

void CTavimorView::OnAlarmContextMenu(wxContextMenuEvent& event) {
  const long nRow = RowAt(m_alarmList, event);
  m_alarmList->SelectOnly(nRow);
  PrepareAlarmPopup(nRow);
  TrackPopup(m_alarmList, "173_1", PopupPoint(m_alarmList, event, nRow));
}

void CTavimorView::OnLogActivated(wxListEvent& event) {
  TavimorDocument* document = Document();
  const long nRow = event.GetIndex();
  if (!document || nRow < 0 || nRow >= m_logRows.RowCount()) return;
  EditLogKeptInView(static_cast<int>(nRow));
}

void CTavimorView::EditLogKeptInView(int nRow) {
  const ListRow row = m_logRows.Row(nRow);
  const int nTop = m_logList->TopRow();
  m_tools->CloseEntryWindows();
  Document()->Doc().EditLog2(FALSE, row.nLogPos);
  // The refresh after an OK scrolls to the entry's count of rows from the oldest, which leaves it just
  // above the list: it goes back where it was, or just into view when the entry moved away.
  const int nNewRow = m_logRows.RowOf(row.pLog);
  if (nNewRow < 0) return;
  const int nNewTop =
      ListScrollBook::TopRowShowing(nNewRow, nTop, m_logList->GetCountPerPage(), m_logRows.RowCount());
  m_logList->ScrollTo(nNewTop, m_logList->ScrollX());
  m_logList->SelectOnly(nNewRow);
  SaveListScrollPos();
  UpdateSelectedLog();
}

void CTavimorView::OnLogSelected(wxListEvent& event) {
  event.Skip();
  if (event.GetEventType() == wxEVT_LIST_ITEM_SELECTED) {
    UpdateSelectedLog();
    return;
  }
  // A click on another row first deselects the old one: the entry windows must not close and open
  // again for that, so the loss of the selection is looked at once the click is over.
  if (m_bDeselectPending) return;
  m_bDeselectPending = true;
  CallAfter([this] {
    m_bDeselectPending = false;
    UpdateSelectedLog();
  });
}

void CTavimorView::OnLogKeyDown(wxListEvent& event) {
  event.Skip();
  const int key = event.GetKeyCode();
  if (key == WXK_UP) m_nKeyMove = -1;
  if (key == WXK_DOWN) m_nKeyMove = 1;
  UpdateSelectedLog();
}

void CTavimorView::OnLogColumnClick(wxListEvent& event) {
  const long nSelected = m_logList->SelectedRow();
  CLog* pSelected = nSelected >= 0 ? m_logRows.Row(static_cast<int>(nSelected)).pLog : nullptr;
  m_logRows.ClickColumn(event.GetColumn());
  m_nLogPopupRow = -1;
  m_logList->SelectOnly(m_logRows.RowOf(pSelected));  // the same entry stays selected
  m_logList->Refresh();
}

void CTavimorView::OnAlarmLeftDown(wxMouseEvent& event) {
  event.Skip();
  int flags = 0;
  const long nRow = m_alarmList->RowAtScreen(wxGetMousePosition(), flags);
  if (nRow >= 0 && (flags & wxLIST_HITTEST_ONITEMICON)) {
    const int row = static_cast<int>(nRow);
    CallAfter([this, row] { AcknowledgeAlarm(row); });  // after the list has taken its click
  }
}

void CTavimorView::AcknowledgeAlarm(int nAlarmRow) {
  TavimorDocument* document = Document();
  if (!document || nAlarmRow < 0 || nAlarmRow >= m_alarmRows.RowCount()) return;
  CTavimorDoc& doc = document->Doc();
  SaveListScrollPos();
  const int nTop = m_alarmList->TopRow();
  doc.SetAlarmKakuninzumi(m_alarmRows.Row(nAlarmRow).nLogPos);
  m_alarmRows.Build(doc);
  m_nAlarmPopupRow = -1;
  FillAlarmList();
  m_alarmList->ScrollTo(std::min(nTop, std::max(m_alarmRows.RowCount() - 1, 0)), 0);
  doc.RecalculateLogs();
  doc.SetModifiedFlag();
  m_logList->Refresh();  // the icons of the log list follow the entries' flags
}

std::size_t CTavimorView::TakeLogPopupTarget() {
  if (!Document() || m_nLogPopupRow < 0) return CTavimorDoc::npos;
  m_tools->CloseEntryWindows();
  const std::size_t pos = m_logRows.Row(static_cast<int>(m_nLogPopupRow)).nLogPos;
  m_nLogPopupRow = -1;
  return pos;
}

void CTavimorView::OnLogDelete(wxCommandEvent&) {
  if (const std::size_t pos = TakeLogPopupTarget(); pos != CTavimorDoc::npos)
    Document()->Doc().DeleteLog(pos);
}

void CTavimorView::OnLogEdit(wxCommandEvent&) {
  const long nRow = m_nLogPopupRow;
  if (TakeLogPopupTarget() != CTavimorDoc::npos) EditLogKeptInView(static_cast<int>(nRow));
}

void CTavimorView::OnUpdateLogCommand(wxUpdateUIEvent& event) { event.Enable(m_nLogPopupRow >= 0); }

void CTavimorView::OnMessageKakunin(wxCommandEvent&) {
  const long nRow = m_nAlarmPopupRow;
  m_nAlarmPopupRow = -1;
  AcknowledgeAlarm(static_cast<int>(nRow));
}

void CTavimorView::OnUpdateMessageKakunin(wxUpdateUIEvent& event) {
  event.Enable(m_nAlarmPopupRow >= 0);
  if (m_nAlarmPopupRow < 0) return;
  CLog& log = *m_alarmRows.Row(static_cast<int>(m_nAlarmPopupRow)).pLog;
  if (log.GetAlarmKeihouFlg() == 1)
    event.Check(log.GetAlarmKeihouKakuninFlg() == 1);
  else if (log.GetAlarmChuuihouFlg() == 1)
    event.Check(log.GetAlarmChuuihouKakuninFlg() == 1);
}

void CTavimorView::OnScrollBottom(wxCommandEvent&) {
  TavimorDocument* document = Document();
  const int nTab = SelectedTab();
  if (!document || nTab < 0) return;
  m_logList->ScrollTo(std::max(m_logRows.RowCount() - 1, 0), 0);
  m_alarmList->ScrollTo(std::max(m_alarmRows.RowCount() - 1, 0), 0);
  ListScrollBook::Store(document->Doc(), nTab, ShownRows());
}

void CTavimorView::OnSyuukeiNenpi(wxCommandEvent&) {
  if (Document()) m_tools->OnSyuukeiNenpi();
}

void CTavimorView::OnEntryWindowSwitch(wxCommandEvent& event) {
  EntryToolWindow* window = m_tools->EntryWindowOf(CommandOf(event.GetId()));
  if (window && Document()) m_tools->OnSwitch(*window);
}

void CTavimorView::OnUpdateEntryWindowSwitch(wxUpdateUIEvent& event) {
  // A command whose window is not built in (yet) stays disabled.
  EntryToolWindow* window = m_tools->EntryWindowOf(CommandOf(event.GetId()));
  event.Enable(window != nullptr && Document() != nullptr);
  event.Check(window != nullptr && Document() != nullptr && m_tools->IsSwitchedOn(*window));
}

void CTavimorView::OnToolWindowMessage(wxCommandEvent& event) { m_tools->OnMessage(event); }

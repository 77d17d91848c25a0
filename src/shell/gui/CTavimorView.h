#pragma once
// The list window: seven tabs over the record book's entries, the alarm list above the log list, and the
// six-pane status bar. Both lists are virtual: the rows live in the core's models, rebuilt on every refresh.
#include <wx/docview.h>

#include <memory>

#include "shell/ListScrollBook.h"
#include "shell/LogListModel.h"
#include "shell/gui/CommandRouting.h"

class CChildFrame;
class CLog;
class ListToolWindowSet;
class TavimorDocument;
class VirtualListCtrl;
class wxBookCtrlEvent;
class wxListEvent;
class wxNotebook;
class wxStatusBar;

class CTavimorView : public wxView {
 public:
  static constexpr int kLogListId = 10000;
  static constexpr int kAlarmListId = 10001;

  CTavimorView();
  ~CTavimorView() override;

  bool OnCreate(wxDocument* doc, long flags) override;
  void OnDraw(wxDC*) override {}
  void OnUpdate(wxView* sender, wxObject* hint = nullptr) override;
  bool OnClose(bool deleteWindow = true) override;
  void OnChangeFilename() override;
  void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;

  /// Selects the tab and records it as the tab last shown.
  void SetTabCurFocus(int nTab);
  /// The next refresh takes the stored top rows instead of the present ones.
  void InvalidateScrollState() { m_scroll.Invalidate(); }
  /// Stores both lists' top rows for the current tab in the document.
  void SaveListScrollPos();
  /// The tool windows the list window owns.
  ListToolWindowSet& ToolWindows() const { return *m_tools; }

  int SelectedTab() const;
  wxStatusBar* StatusBar() const { return m_statusBar; }
  TavimorDocument* Document() const;
  VirtualListCtrl* LogList() const { return m_logList; }
  VirtualListCtrl* AlarmList() const { return m_alarmList; }
  const LogListModel& LogRows() const { return m_logRows; }
  const AlarmListModel& AlarmRows() const { return m_alarmRows; }
  /// The entry the money and page-section windows show: the one selected in the log list, or null.
  CLog* LogForToolWindow() const { return m_pLogForToolWindow; }

  /// The targets of the pop-up menus: the log row (selected) and the alarm row, -1 for none.
  void PrepareLogPopup(long nRow);
  void PrepareAlarmPopup(long nRow);
  /// Toggles the acknowledgement of an alarm row's alarm (an icon click or the pop-up command).
  void AcknowledgeAlarm(int nAlarmRow);

  TAVIMOR_DECLARE_COMMAND_QUERY()

 private:
  void OnTabChanged(wxBookCtrlEvent& event);
  void PutListsOnPage(int nTab);
  void RecalcListLayout();
  ListScrollRows ShownRows() const;
  void FillLogList();
  void FillAlarmList();
  void UpdateSelectedLog();
  /// The document position of the log pop-up's row (forgotten now, the entry windows closed), or npos.
  std::size_t TakeLogPopupTarget();
  /// Opens the editor of the entry of that row; after it the entry is selected and on screen, and the
  /// list has not scrolled when it already was.
  void EditLogKeptInView(int nRow);

  void OnLogActivated(wxListEvent& event);
  void OnLogSelected(wxListEvent& event);
  void OnLogKeyDown(wxListEvent& event);
  void OnLogColumnClick(wxListEvent& event);
  void OnLogContextMenu(wxContextMenuEvent& event);
  void OnAlarmContextMenu(wxContextMenuEvent& event);
  void OnAlarmLeftDown(wxMouseEvent& event);
  void OnLogDelete(wxCommandEvent&);
  void OnLogEdit(wxCommandEvent&);
  void OnUpdateLogCommand(wxUpdateUIEvent& event);
  void OnMessageKakunin(wxCommandEvent&);
  void OnUpdateMessageKakunin(wxUpdateUIEvent& event);
  void OnScrollBottom(wxCommandEvent&);
  void OnSyuukeiNenpi(wxCommandEvent&);
  void OnEntryWindowSwitch(wxCommandEvent& event);
  void OnUpdateEntryWindowSwitch(wxUpdateUIEvent& event);
  void OnToolWindowMessage(wxCommandEvent& event);

  wxNotebook* m_tabs = nullptr;
  wxStatusBar* m_statusBar = nullptr;
  VirtualListCtrl* m_logList = nullptr;
  VirtualListCtrl* m_alarmList = nullptr;
  LogListModel m_logRows;
  AlarmListModel m_alarmRows;
  ListScrollBook m_scroll;
  std::unique_ptr<ListToolWindowSet> m_tools;
  CLog* m_pLogForToolWindow = nullptr;
  long m_nLogPopupRow = -1;  // rows of the models; a refresh resets them
  long m_nAlarmPopupRow = -1;
  int m_nKeyMove = 0;
  bool m_bDeselectPending = false;

  wxDECLARE_DYNAMIC_CLASS(CTavimorView);
  wxDECLARE_EVENT_TABLE();
};

#pragma once
// The page-section list window (200): a modeless tool window of the list window that shows the page
// sections of one log entry and passes every action on to its owner as an event posted to the owner's
// handler; it keeps no data and never destroys itself.
// The message's two values travel as GetInt() and GetExtraLong() (PostToolWindowMessage):
//   EVT_MYWEBLOGVIEW_CLOSE: closed (close box or Esc); GetInt() 2, GetExtraLong() 0.
//   EVT_MYWEBPAGESECTION_COMMAND: GetExtraLong() 1 add, 2 edit, 3 delete, 4 up, 5 down (MyWebLogViewRequest).
//   EVT_MYWEBLOGVIEW_NOTIFY: GetExtraLong() 11 click, 12 up arrow, 13 down arrow, 14 moved or resized.
#include <wx/dialog.h>
#include <wx/event.h>
#include <wx/weakref.h>

#include <memory>
#include <vector>

#include "dialogs/gui/ToolWindowEvents.h"
#include "myweb/CMyWebLogViewDlgModel.h"

class wxListCtrl;
class wxListEvent;
class CMyWebPageSectionData;

class CMyWebLogViewDlg : public wxDialog {
 public:
  /// Made on parent (a top-level window for its placement); its events go to pOwnerView. The header
  /// texts start empty; the window is not shown yet.
  CMyWebLogViewDlg(wxWindow* parent, wxEvtHandler* pOwnerView);

  /// Moves the header texts into the five read-only fields.
  void UpdateDataToDlg();
  /// "編集" and "削除" with a selected row, "上へ" unless it is the first, "下へ" unless the last.
  void EnableButtons();
  /// Rows of the entry's sections in order (item data = position), the columns rebuilt from the first
  /// row's titles; no columns without rows. The owner then selects, scrolls and calls EnableButtons.
  void FillSections(const std::vector<std::unique_ptr<CMyWebPageSectionData>>& sections);
  /// The selected row, or -1.
  int SelectedRow() const;
  wxListCtrl& List() { return *m_list; }

  /// The header texts (the owner fills them, or calls m_header.SetLog).
  CMyWebLogViewDlgModel m_header;
  /// A value the owner hands in before showing the window and takes back when it closes.
  int m_nMyWebLogViewState = 0;

 private:
  void Post(const wxEventType& type, int wParam, long lParam);
  void OnListKeyDown(wxListEvent& event);

  wxWeakRef<wxEvtHandler> m_pOwnerView;  // a message after the list window went is dropped
  wxListCtrl* m_list = nullptr;
  bool m_bKeyMoving = false;
};

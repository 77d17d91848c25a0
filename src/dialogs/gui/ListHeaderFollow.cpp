#include "dialogs/gui/ListHeaderFollow.h"

#include <wx/listctrl.h>

namespace {

// The report list's two parts: the header (the shorter child) and the window of its rows.
wxWindow* HeaderOf(const wxListCtrl& list) {
  wxWindow* header = nullptr;
  for (wxWindow* child : list.GetChildren())
    if (header == nullptr || child->GetSize().y < header->GetSize().y) header = child;
  return header;
}

wxWindow* RowsOf(const wxListCtrl& list) {
  wxWindow* rows = nullptr;
  for (wxWindow* child : list.GetChildren())
    if (rows == nullptr || child->GetSize().y > rows->GetSize().y) rows = child;
  return rows;
}

// Once the scroll has been done: the list's own handler runs before the scrolling itself.
void RedrawHeaderAfterScroll(wxListCtrl& list) {
  list.CallAfter([&list] {
    if (list.GetChildren().size() < 2) return;
    if (wxWindow* header = HeaderOf(list)) header->Refresh();
  });
}

}  // namespace

void KeepHeaderOverColumns(wxListCtrl& list) {
  if (list.GetChildren().size() < 2) return;  // no header
  wxWindow* rows = RowsOf(list);
  rows->Bind(wxEVT_MOUSEWHEEL, [&list](wxMouseEvent& event) {
    event.Skip();
    if (event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL) RedrawHeaderAfterScroll(list);
  });
  for (const wxEventTypeTag<wxScrollWinEvent>& type :
       {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLLWIN_LINEDOWN,
        wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN, wxEVT_SCROLLWIN_THUMBTRACK,
        wxEVT_SCROLLWIN_THUMBRELEASE})
    rows->Bind(type, [&list](wxScrollWinEvent& event) {
      event.Skip();
      if (event.GetOrientation() == wxHORIZONTAL) RedrawHeaderAfterScroll(list);
    });
}

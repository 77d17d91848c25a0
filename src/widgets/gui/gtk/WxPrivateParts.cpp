#include "widgets/gui/gtk/WxPrivateParts.h"

#include <wx/combo.h>
#include <wx/datectrl.h>
#include <wx/listctrl.h>
#include <wx/toplevel.h>

namespace wx_private {

namespace {

// wx's list keeps its rows' and header's windows in members of types it does not declare in its
// headers (wxListMainWindow, wxListHeaderWindow): the window is found among the list's children by
// address. The list's own paint and the header's scroll-following hang on them (wx 3.2.2, GTK 3.24.38).
wxWindow* ChildAt(wxListCtrl& list, const void* member) {
  for (wxWindow* child : list.GetChildren())
    if (static_cast<const void*>(child) == member) return child;
  return nullptr;
}

}  // namespace

wxWindow* ListRowsWindow(wxListCtrl& list) { return ChildAt(list, list.m_mainWin); }

wxWindow* ListHeaderWindow(wxListCtrl& list) { return ChildAt(list, list.m_headerWin); }

wxComboCtrl* DatePickerCombo(wxDatePickerCtrl& picker) {
  // On GTK wx's date picker is its generic one, a composite of a combo control and a calendar popup;
  // the combo is its only child of that class, kept in a member wx marks as its implementation. A date
  // field closes the popup on a pick and widens the calendar through it (wx 3.2.2, GTK 3.24.38).
  for (wxWindow* child : picker.GetChildren())
    if (auto* combo = dynamic_cast<wxComboCtrl*>(child)) return combo;
  return nullptr;
}

wxSize UndecoratedSize(const wxTopLevelWindow& window) {
  // The size wx will give the window, which wx's GTK port keeps apart from its decorations and tells
  // only through a method of its implementation; the main window is realised at it before its first
  // show (wx 3.2.2, GTK 3.24.38).
  wxSize size;
  window.GTKDoGetSize(&size.x, &size.y);
  return size;
}

}  // namespace wx_private

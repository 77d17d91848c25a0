#pragma once
// What the windows read of wx's own implementation, which wx documents nowhere and may change in any
// release: each read in one small function, with why it is needed and the wx and GTK it was seen on (wx
// 3.2.2, GTK 3.24.38, Debian 12). Where a window copies wx's private behaviour instead of reading it,
// it asks the row paint's version gate first (ListRowPainter::ProvenHere).
class wxComboCtrl;
class wxDatePickerCtrl;
class wxListCtrl;
class wxSize;
class wxTopLevelWindow;
class wxWindow;

namespace wx_private {

/// The child window wx's generic report list draws its rows in, or null where the list has none.
wxWindow* ListRowsWindow(wxListCtrl& list);
/// The child window wx's generic report list draws its header in, or null.
wxWindow* ListHeaderWindow(wxListCtrl& list);

/// The combo control wx's generic date picker is made of, or null.
wxComboCtrl* DatePickerCombo(wxDatePickerCtrl& picker);

/// The size of a top-level window without the window manager's decorations, as wx keeps it before the
/// window is first shown.
wxSize UndecoratedSize(const wxTopLevelWindow& window);

}  // namespace wx_private

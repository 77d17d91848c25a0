#include "shell/gui/DocumentStatusBar.h"

DocumentStatusBar::DocumentStatusBar(wxWindow* parent, wxWindowID id, long style)
    : ThemeKeptWindow(parent, id, style) {
  Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
    m_bDrawn = true;
    event.Skip();
  });
}

void DocumentStatusBar::DoUpdateStatusText(int number) {
  // wx 3.2's generic bar draws itself at once, so that a text shows before a long task (a page turn's
  // texts then come in the page's frame). A window opened fills its bar before GTK has laid the window
  // out, and that drawing drew the new document tabs unallocated (GTK complains of a negative size).
  if (m_bDrawn) {
    wxStatusBar::DoUpdateStatusText(number);
    return;
  }
  wxRect rect;
  if (GetFieldRect(number, rect)) RefreshRect(rect);
}

#include "shell/gui/DocumentStatusBar.h"

#include "widgets/FrameTricks.h"

void DocumentStatusBar::DoUpdateStatusText(int number) {
  // wx 3.2's generic bar updates itself at once so that a text shows before a long task: a window opened
  // fills its bar before GTK has laid the window out, and the forced drawing drew its new tabs unallocated.
  if (!FrameTrickOff("status-update")) {
    wxStatusBar::DoUpdateStatusText(number);
    return;
  }
  wxRect rect;
  if (GetFieldRect(number, rect)) RefreshRect(rect);
}

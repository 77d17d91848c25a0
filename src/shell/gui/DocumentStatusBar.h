#pragma once
// A document window's status bar that draws a changed text with the window's next paint, as every other
// part of the window is drawn, where wx's generic bar forces a drawing of itself at once.
#include <wx/statusbr.h>

#include "widgets/gui/ThemeKeptAttributes.h"

class DocumentStatusBar : public ThemeKeptWindow<wxStatusBar> {
 public:
  using ThemeKeptWindow::ThemeKeptWindow;

 protected:
  void DoUpdateStatusText(int number) override;
};

#pragma once
// A document window's status bar whose texts, until it is first drawn, are drawn with its first paint,
// where wx's generic bar forces a drawing of itself at each text.
#include <wx/statusbr.h>

#include "widgets/gui/ThemeKeptAttributes.h"

class DocumentStatusBar : public ThemeKeptWindow<wxStatusBar> {
 public:
  DocumentStatusBar(wxWindow* parent, wxWindowID id, long style);

 protected:
  void DoUpdateStatusText(int number) override;

 private:
  bool m_bDrawn = false;
};

#pragma once
// A document window's status bar whose texts, until it is first drawn, are drawn with its first paint,
// where wx's generic bar forces a drawing of itself at each text; and whose texts are cut to their panes
// and laid out once for what they are measured by, where wx's bar measures every text twice or three
// times with each of its paints (shown with each choice of a document tab).
#include <wx/statusbr.h>

#include <string>
#include <unordered_map>

#include "widgets/gui/ThemeKeptAttributes.h"

class DocumentStatusBar : public ThemeKeptWindow<wxStatusBar> {
 public:
  DocumentStatusBar(wxWindow* parent, wxWindowID id, long style);

 protected:
  void DoUpdateStatusText(int number) override;
  void DrawFieldText(wxDC& dc, const wxRect& rect, int i, int textHeight) override;

 private:
  bool m_bDrawn = false;
  // The texts as cut to their panes ("..." at the end), by what wx's cut measured them with: the text,
  // the room, the font, the screen's text resolution and font options and the surface painted on.
  std::unordered_map<std::string, wxString> m_cut;
};

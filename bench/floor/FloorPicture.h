#pragma once
// The floor's picture: a panel that paints one of two bitmaps made at its start, each of a graph page's
// size; a turn swaps them and asks for a paint of the page's rectangle, nothing more.
#include <wx/bitmap.h>
#include <wx/panel.h>

class FloorPicture : public wxPanel {
 public:
  /// page: the bitmaps' size in window (logical) pixels.
  FloorPicture(wxWindow* parent, wxSize page);

  /// Shows the other bitmap.
  void Turn();

 private:
  void Make();
  void OnPaint(wxPaintEvent& event);

  wxSize m_page;
  wxBitmap m_bitmaps[2];
  int m_shown = 0;
};

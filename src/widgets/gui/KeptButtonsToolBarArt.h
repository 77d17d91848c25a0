#pragma once
// wx's toolbar look with each button's picture kept: wx's toolbar paints every button with each of its
// paints (a click alone paints the bar two or three times, and a tab chosen repaints every bar), and
// wx's art lays the button's label and a sample text out anew to measure them each time it draws one.
// A button is drawn by wx's art once for what it is drawn from (its state, label, size, the bar's font
// and colours, the theme and the surface the bar is painted on) and laid over the bar's background from
// then on. A tool's pictures are those it was added with.
#include <wx/aui/auibar.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "widgets/gui/gtk/SimilarPicture.h"

class KeptButtonsToolBarArt : public wxAuiDefaultToolBarArt {
 public:
  KeptButtonsToolBarArt() = default;
  KeptButtonsToolBarArt(const KeptButtonsToolBarArt& other) : wxAuiDefaultToolBarArt(other) {}

  wxAuiToolBarArt* Clone() override { return new KeptButtonsToolBarArt(*this); }
  void DrawButton(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item, const wxRect& rect) override;

 private:
  /// What a button's picture is drawn from; strTarget: the surface painted on (SimilarPicture::TargetKey).
  std::string KeyOf(const std::string& strTarget, wxWindow* wnd, const wxAuiToolBarItem& item,
                    const wxRect& rect);

  std::unordered_map<std::string, std::unique_ptr<gtk_parts::SimilarPicture>> m_buttons;
};

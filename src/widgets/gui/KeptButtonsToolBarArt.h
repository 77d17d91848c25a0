#pragma once
// wx's toolbar look with each button's picture kept: wx's toolbar paints every button with each of its
// paints (a click alone paints the bar two or three times, and a tab chosen repaints every bar), and
// wx's art lays the button's label and a sample text out anew to measure them each time it draws one.
// A button is drawn by wx's art once for what it is drawn from (its state, label, picture, size, the
// bar's font and colours, the theme and the surface the bar is painted on) and laid over the bar's
// background from then on. It reads the art's protected members as wx 3.2.2 keeps them, so it is used
// only where the list's row paint is (ListRowPainter::ProvenHere); elsewhere the bar has wx's own art.
#include <wx/aui/auibar.h>
#include <wx/bitmap.h>
#include <wx/bmpbndl.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "widgets/gui/gtk/SimilarPicture.h"

class KeptButtonsToolBarArt : public wxAuiDefaultToolBarArt {
 public:
  KeptButtonsToolBarArt() = default;
  KeptButtonsToolBarArt(const KeptButtonsToolBarArt& other) : wxAuiDefaultToolBarArt(other) {}

  /// The art for a bar: this one on the wx and GTK the row paint's gate passed, wx's own elsewhere.
  static wxAuiToolBarArt* ForThisWx();

  wxAuiToolBarArt* Clone() override { return new KeptButtonsToolBarArt(*this); }
  void DrawButton(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item, const wxRect& rect) override;
  /// How many button pictures are kept.
  std::size_t KeptPictures() const { return m_buttons.size(); }

 private:
  /// The tool's pictures, as bundles: wx makes the picture it draws from them anew at each paint where it
  /// scales one (a desktop scale above 1) or greys one (a disabled tool without a picture of its own).
  struct Tool {
    wxBitmapBundle normal, disabled, hover;
  };
  /// What a button's picture is drawn from; strTarget: the surface painted on (SimilarPicture::TargetKey).
  std::string KeyOf(const std::string& strTarget, wxWindow* wnd, const wxAuiToolBarItem& item,
                    const Tool& tool, const wxRect& rect);

  struct Kept {
    std::unique_ptr<gtk_parts::SimilarPicture> picture;
    /// The tool's pictures it was drawn with, named in the key by their data: held, that data cannot be
    /// freed and a new picture's put in its place while the key stands for it.
    Tool tool;
  };
  std::unordered_map<std::string, Kept> m_buttons;
};

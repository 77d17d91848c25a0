#pragma once
// The native renderer with each list header cell's picture kept: wx's generic list draws every cell of
// its header through GTK's style machinery with each of its paints (a new style context built, its
// background and frame rendered), some 9 ms for the two lists of the list window each time its tab is
// chosen. A cell is drawn by the renderer beneath once for what it is drawn from -- its size, flags and
// sort arrow, the theme, the desktop scale and the surface painted on -- and laid over the header from
// then on; everything else goes to the renderer beneath unchanged.
#include <wx/dc.h>
#include <wx/renderer.h>
#include <wx/window.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "widgets/gui/gtk/SimilarPicture.h"

class KeptHeaderRenderer : public wxDelegateRendererNative {
 public:
  /// Draws through `beneath` (wx's native renderer, or the one set before).
  explicit KeptHeaderRenderer(wxRendererNative& beneath) : wxDelegateRendererNative(beneath) {}

  /// Makes this the renderer every window draws with, over the one in use; once for the program.
  static void Install();

  int DrawHeaderButton(wxWindow* win, wxDC& dc, const wxRect& rect, int flags = 0,
                       wxHeaderSortIconType sortArrow = wxHDR_SORT_ICON_NONE,
                       wxHeaderButtonParams* params = nullptr) override;

  /// How many cell pictures are kept.
  std::size_t KeptPictures() const { return m_cells.size(); }

 private:
  struct Kept {
    std::unique_ptr<gtk_parts::SimilarPicture> picture;
    int nReturned = 0;  // what the renderer beneath returned when it drew the cell
  };
  std::unordered_map<std::string, Kept> m_cells;
};

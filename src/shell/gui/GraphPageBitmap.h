#pragma once
// One graph page kept as a bitmap of the whole scrolled page, with the parts of it that are stale: a
// paint with nothing changed (a tab coming back, a window uncovering the page, a scroll) is a copy, and
// only the parts marked stale (a hover's highlights, a new page) are drawn again. The pages of the
// graph window's cache (GraphPageCache); moved, never copied, so that no other page shares its pixels.
#include <wx/bitmap.h>
#include <wx/region.h>

#include <functional>

#include "platform/Types.h"
#include "widgets/gui/gtk/ServerPicture.h"

class wxDC;
class wxWindow;

class GraphPageBitmap {
 public:
  GraphPageBitmap() = default;
  GraphPageBitmap(GraphPageBitmap&& other) noexcept;
  GraphPageBitmap& operator=(GraphPageBitmap&& other) noexcept;
  GraphPageBitmap(const GraphPageBitmap&) = delete;
  GraphPageBitmap& operator=(const GraphPageBitmap&) = delete;

  /// New pixels for a page of `size` window pixels, `scale` device pixels each (so that its copy is as
  /// sharp as a page drawn on the window), all stale.
  static GraphPageBitmap Made(CSize size, double scale);
  CSize Size() const { return m_size; }
  double Scale() const { return m_dScale; }

  void MarkAllStale() { m_bAllStale = true; }
  /// Marks `parts` (unscrolled window pixels) to be drawn again where the window shows them.
  void MarkStale(const wxRegion& parts) {
    if (!m_bAllStale) m_stale.Union(parts);
  }
  /// Draws the stale parts of `area` (unscrolled window pixels) with `draw` into the pixels: only what
  /// the window shows, the rest when a scroll brings it into view.
  void Draw(const wxRect& area, const std::function<void(wxDC&)>& draw);
  /// Copies `area` of the page onto `target`, a DC prepared for the scrolling of `window`: from the
  /// page's copy on the display's server, after the parts of `area` drawn since it was last sent.
  void CopyTo(wxWindow& window, wxDC& target, const wxRect& area);
  /// Sends the parts of `area` drawn since they were last sent to the page's copy on the display's
  /// server, so that a paint of them is a copy there.
  void Send(wxWindow& window, const wxRect& area);
  /// Whether the page has a copy on the display's server.
  bool OnServer() const { return m_server.IsMade(); }
  /// Runs `measure` with a DC of the kind the page is drawn on, drawing nothing.
  void Measure(const std::function<void(wxDC&)>& measure);

 private:
  /// Gives the device rows of `box` (window pixels) memory before they are first drawn, in one request
  /// instead of a fault a memory page.
  void BackWithMemory(const wxRect& box);

  wxBitmap m_bitmap;
  /// The page's pixels as last sent to the server; `m_unsent` (unscrolled window pixels) drawn since.
  gtk_parts::ServerPicture m_server;
  wxRegion m_unsent;
  CSize m_size;
  double m_dScale = 1.0;
  wxRegion m_stale;
  bool m_bAllStale = true;
  int m_nBackedTop = 0;  ///< the band of device rows given memory so far
  int m_nBackedEnd = 0;
};

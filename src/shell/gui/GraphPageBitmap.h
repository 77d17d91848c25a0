#pragma once
// The graph page as last drawn, kept as a bitmap of the whole scrolled page: a paint with nothing
// changed (a tab coming back, a window uncovering the page, a scroll) is a copy, and only the parts
// marked stale (a hover's highlights, a new page) are drawn again.
#include <wx/bitmap.h>
#include <wx/region.h>

#include <functional>
#include <string>

class GraphBitmapStock;
class wxDC;

class GraphPageBitmap {
 public:
  /// Pixels come from `stock` and go back to it when no page holds them any more (none: made and freed).
  explicit GraphPageBitmap(GraphBitmapStock* stock = nullptr) : m_stock(stock) {}
  GraphPageBitmap(const GraphPageBitmap&) = default;
  GraphPageBitmap& operator=(const GraphPageBitmap& other);
  ~GraphPageBitmap() { GiveBack(); }

  /// Marks the whole page stale.
  void MarkAllStale() { m_bAllStale = true; }
  /// Keeps the page for what it is drawn from (the book's revision, the day, the scale, the font): the
  /// page kept for another key is stale as a whole.
  void KeepFor(const std::string& strKey) {
    if (strKey == m_strKey) return;
    m_strKey = strKey;
    m_bAllStale = true;
  }
  const std::string& Key() const { return m_strKey; }
  /// Marks a rectangle of the page (unscrolled pixels) stale.
  void MarkStale(const wxRect& rect);
  /// Paints the rectangle `area` (unscrolled pixels) of a page `pageSize` pixels big on `target`, a DC
  /// prepared for the scrolling: draws the stale parts of the area with `draw` into the bitmap, at the
  /// target's scale, then copies. A page too big to keep is drawn straight onto the target.
  void Paint(wxDC& target, const wxRect& area, const wxSize& pageSize,
             const std::function<void(wxDC&)>& draw);
  /// Draws the stale parts of `area` with `draw` into the bitmap only, made with `scale` device pixels a
  /// pixel (a bitmap of another scale is drawn anew); false, with nothing kept, for a page too big to keep.
  bool Draw(const wxRect& area, const wxSize& pageSize, double scale, const std::function<void(wxDC&)>& draw);
  /// Whether a page of that size is kept here, drawn or partly drawn.
  bool Holds(const wxSize& pageSize) const {
    return m_bitmap.IsOk() && m_bitmap.GetLogicalSize() == pageSize;
  }
  /// The device pixels of a page that size at that scale: what the limits of kept pages count.
  static long long DevicePixels(const wxSize& pageSize, double scale);
  /// Runs `measure` with a DC of the kind the page is drawn on, drawing nothing (a page kept must hold).
  void Measure(const std::function<void(wxDC&)>& measure);

 private:
  void GiveBack();

  GraphBitmapStock* m_stock;
  wxBitmap m_bitmap;
  wxRegion m_stale;
  bool m_bAllStale = true;
  std::string m_strKey;
};

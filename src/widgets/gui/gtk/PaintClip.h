#pragma once
// A clip on a window's or bitmap's cairo paint context for as long as the object lives. wx's
// wxDCClipper on a wxPaintDC costs a region and a DC state per use; a list clips every cell it draws.
class wxRect;
class wxWindow;

namespace gtk_parts {

/// The window's cairo paint context (a cairo_t*) while it handles a paint, else null: what wx's
/// wxPaintDC draws on, taken as it is (wx 3.2.2, GTK 3.24).
void* PaintContext(wxWindow& window);

class PaintClip {
 public:
  /// Clips cr (a cairo_t*, as PaintContext gives it) to the rectangle.
  PaintClip(void* cr, const wxRect& rect);
  ~PaintClip();
  PaintClip(const PaintClip&) = delete;
  PaintClip& operator=(const PaintClip&) = delete;

 private:
  void* m_cr;
};

}  // namespace gtk_parts

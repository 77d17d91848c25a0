#pragma once
// A clip on a window's or bitmap's cairo paint context for as long as the object lives. wx's
// wxDCClipper on a wxPaintDC costs a region and a DC state per use; a list clips every cell it draws.
class wxRect;

namespace gtk_parts {

class PaintClip {
 public:
  /// Clips cr (a cairo_t*, as wx's GTKPaintContext gives it) to the rectangle.
  PaintClip(void* cr, const wxRect& rect);
  ~PaintClip();
  PaintClip(const PaintClip&) = delete;
  PaintClip& operator=(const PaintClip&) = delete;

 private:
  void* m_cr;
};

}  // namespace gtk_parts

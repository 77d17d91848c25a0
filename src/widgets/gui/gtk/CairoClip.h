#pragma once
// A cairo context's drawing held inside rectangles for as long as the clip lives, in wx's terms.
class wxRect;

namespace gtk_parts {

class CairoClip {
 public:
  /// Saves the state of cr (a cairo_t, as wx hands it out) and clips it to both rectangles.
  CairoClip(void* cr, const wxRect& first, const wxRect& second);
  /// Puts the saved state back.
  ~CairoClip();
  CairoClip(const CairoClip&) = delete;
  CairoClip& operator=(const CairoClip&) = delete;

 private:
  void* m_cr;
};

}  // namespace gtk_parts

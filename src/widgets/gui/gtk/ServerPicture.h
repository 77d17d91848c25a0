#pragma once
// A bitmap's pixels kept also on the display's server, in a surface of a window's kind: painted onto the
// window, a part of them is copied there by the server, where a bitmap of the program's own memory is
// sent across again at every paint (through memory shared with the server, which the system maps a page
// at a time as a paint first touches it).
#include <wx/bitmap.h>
#include <wx/region.h>

class wxDC;
class wxWindow;

namespace gtk_parts {

class ServerPicture {
 public:
  ServerPicture() = default;
  ~ServerPicture();
  ServerPicture(ServerPicture&& other) noexcept;
  ServerPicture& operator=(ServerPicture&& other) noexcept;
  ServerPicture(const ServerPicture&) = delete;
  ServerPicture& operator=(const ServerPicture&) = delete;

  /// Sends `parts` (the bitmap's logical pixels) of `bitmap`, drawn at `scale` device pixels a logical
  /// one, to the server; the surface is made first, like `window`'s and of the bitmap's size, where
  /// there is none of that size and scale. False where the window has no surface to be like yet.
  bool Send(wxWindow& window, const wxBitmap& bitmap, double scale, const wxRegion& parts);
  /// Paints `area` (logical pixels, as dc places them) of the picture onto dc at the same place. False
  /// where there is no picture or dc draws through no cairo context.
  bool PaintOnto(wxDC& dc, const wxRect& area) const;
  bool IsMade() const { return m_surface != nullptr; }

 private:
  void Drop();

  void* m_surface = nullptr;
  wxSize m_size;
  double m_dScale = 0;
};

}  // namespace gtk_parts

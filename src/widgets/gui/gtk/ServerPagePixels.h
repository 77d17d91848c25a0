#pragma once
// A copy of a page's pixels kept in the display server, beside the bitmap the page is drawn in. A
// bitmap's pixels are in this process: every paint that copied it onto a window sent all of them to the
// X server again, four times as many at a desktop scale of 2. Sent once when drawn, a paint is a copy
// the server makes on its own.
class wxBitmap;
class wxDC;
class wxRect;
class wxRegion;
class wxWindow;

namespace gtk_parts {

class ServerPagePixels {
 public:
  ServerPagePixels() = default;
  ~ServerPagePixels();
  ServerPagePixels(ServerPagePixels&& other) noexcept;
  ServerPagePixels& operator=(ServerPagePixels&& other) noexcept;
  ServerPagePixels(const ServerPagePixels&) = delete;
  ServerPagePixels& operator=(const ServerPagePixels&) = delete;

  /// Sends the parts `region` of `bitmap` (window pixels) to the server, into pixels made for `window`
  /// at the bitmap's size and scale (made again when either changed: then all of the bitmap is sent).
  /// False where the window has no server pixels of its own (not realised), nothing sent.
  bool Send(wxWindow& window, const wxBitmap& bitmap, const wxRegion& region);
  /// Copies `area` (window pixels of the page) onto `target`, a paint DC prepared for the scrolling.
  /// False where it could not (no pixels sent, or a DC with no cairo context): nothing copied.
  bool CopyTo(wxDC& target, const wxRect& area) const;
  /// Lets go of the server's pixels.
  void Forget();

 private:
  void* m_surface = nullptr;  // cairo_surface_t*, similar to the window's
  int m_nWidth = 0, m_nHeight = 0;
  double m_dScale = 0;
};

}  // namespace gtk_parts

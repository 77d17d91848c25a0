#pragma once
// A picture drawn once by wx and laid over a window's paint many times. It is drawn on a surface like the
// paint's own (the same kind, device scale and font options), transparent where nothing was drawn, so
// that laid over what the paint has drawn so far it gives the pixels that drawing it there would give:
// texts placed and smoothed alike, and lines that reach past the picture's box kept.
#include <wx/dc.h>

#include <functional>
#include <string>

namespace gtk_parts {

class SimilarPicture {
 public:
  /// Draws a picture of `size` (the DC's logical pixels) on a surface like dc's: `draw` draws on it
  /// through a DC whose origin is the picture's top-left, at dc's desktop scale. An empty picture where
  /// dc draws through no cairo context (a printer's).
  SimilarPicture(wxDC& dc, wxSize size, const std::function<void(wxDC&)>& draw);
  ~SimilarPicture();
  SimilarPicture(const SimilarPicture&) = delete;
  SimilarPicture& operator=(const SimilarPicture&) = delete;

  bool IsOk() const { return m_surface != nullptr; }
  /// Lays the picture over dc with its top-left at `at`.
  void DrawOver(wxDC& dc, wxPoint at) const;

  /// What a picture drawn like dc depends on besides what it shows: the kind of dc's surface, its device
  /// scale and its font options; empty where dc draws through no cairo context.
  static std::string TargetKey(wxDC& dc);

 private:
  void* m_surface = nullptr;
};

}  // namespace gtk_parts

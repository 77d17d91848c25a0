#pragma once
// Bitmaps of graph pages no longer kept, handed to the next page of the same size and scale. A page
// drawn into memory the program already uses costs its drawing; a new bitmap's memory is first faulted
// in and zeroed by the system, which cost as much again as the drawing on every page turn.
#include <wx/bitmap.h>

#include <cstddef>
#include <vector>

class GraphBitmapStock {
 public:
  /// A bitmap of `size` (logical pixels) at `scale` from the stock, else a new one; its pixels are
  /// whatever was drawn last.
  wxBitmap Take(const wxSize& size, double scale);
  /// Keeps `bitmap` for a later page when nothing else holds its pixels (the newest kMaxKept at most),
  /// and empties `bitmap` either way.
  void Give(wxBitmap& bitmap);
  std::size_t Count() const { return m_kept.size(); }

  static constexpr std::size_t kMaxKept = 2;

 private:
  std::vector<wxBitmap> m_kept;
};

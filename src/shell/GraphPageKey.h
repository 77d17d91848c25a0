#pragma once
// What a kept graph page was drawn from besides its number and size: the same key, the same pixels.
#include <string>

class CMesureLine;

struct GraphPageKey {
  unsigned long long nRevision = 0;    ///< the book's revision
  int nDay = 0;                        ///< today as yyyymmdd: the page's footer shows it
  double dScale = 1.0;                 ///< device pixels a window pixel (the desktop's scale)
  double dResolution = 0.0;            ///< the screen's pixels an inch, counted in window pixels
  std::string strFont;                 ///< the desktop's font
  const CMesureLine* pAxis = nullptr;  ///< the axis highlighted on the page, if any

  /// The same page but for its axis highlight: a shown page's highlights are redrawn where they change.
  bool SameDrawing(const GraphPageKey& other) const {
    return nRevision == other.nRevision && nDay == other.nDay && dScale == other.dScale &&
           dResolution == other.dResolution && strFont == other.strFont;
  }
  friend bool operator==(const GraphPageKey&, const GraphPageKey&) = default;
};

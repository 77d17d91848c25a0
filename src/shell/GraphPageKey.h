#pragma once
// What a kept graph page was drawn from besides its number and size: the same key, the same pixels.
#include <string>

class CMesureLine;
class COleDateTime;
class CTavimorDoc;

struct GraphPageKey {
  unsigned long long nRevision = 0;  ///< the book's revision
  int nGraphType = -1;               ///< the graph type shown
  int nZoomH = 0;                    ///< the type's horizontal and vertical zoom
  int nZoomV = 0;
  unsigned long long nOptionsSerial = 0;  ///< the document's graph options serial
  int nDay = 0;                           ///< today as yyyymmdd: the page's footer shows it
  double dScale = 1.0;                    ///< device pixels a window pixel (the desktop's scale)
  double dResolution = 0.0;               ///< the screen's pixels an inch, counted in window pixels
  std::string strFont;                    ///< the desktop's font
  std::string strTextScreen;              ///< the text resolution and the desktop's font options
  const CMesureLine* pAxis = nullptr;     ///< the axis highlighted on the page, if any

  /// The same page but for its axis highlight: the key with the axis set equal. A shown page's highlight
  /// is drawn again where it changes.
  bool SameDrawing(const GraphPageKey& other) const {
    GraphPageKey alike = other;
    alike.pAxis = pAxis;
    return *this == alike;
  }
  friend bool operator==(const GraphPageKey&, const GraphPageKey&) = default;
};

/// The part of the key the book gives: its revision, the graph type shown, that type's zoom, the graph
/// options serial, and `now`'s day. The screen's part (scale, resolution, font) and the axis are left.
GraphPageKey BookPageKey(const CTavimorDoc& doc, const COleDateTime& now);

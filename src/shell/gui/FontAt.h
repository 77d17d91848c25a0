#pragma once
// A font of a face and weight at a point size, as the graph page's font stores make them.
#include <wx/font.h>

/// The font of the face (empty: the system's) and weight at dPoints points.
inline wxFont FontAt(const wxString& face, int nWeight, double dPoints) {
  wxFontInfo info(dPoints);
  if (!face.empty()) info.FaceName(face);
  info.Weight(nWeight);
  return wxFont(info);
}

#include "shell/gui/LineFittedFonts.h"

#include <unordered_map>

#include "shell/gui/FontAt.h"
#include "shell/gui/GraphTextStores.h"

int LineHeightOn(const wxDC& dc, const wxFont& font) {
  wxCoord width = 0, height = 0;
  dc.GetTextExtent(wxString::FromUTF8("Ag8あ漢ﾘ…"), &width, &height, nullptr, nullptr, &font);
  return height;
}

const wxFont& LineFittedFont(const wxDC& dc, const std::string& strKey, const wxString& face, int nWeight,
                             int nPixels) {
  std::unordered_map<std::string, wxFont>& fonts = GraphTextStores::Get().lineFittedFonts;
  if (auto it = fonts.find(strKey); it != fonts.end()) return it->second;
  // A line's height grows with the point size, in whole pixels: the size measured at 10 points gives
  // the first guess, and a guess whose lines are still too high is made smaller until they fit.
  constexpr double kProbe = 10.0;
  const int nProbe = LineHeightOn(dc, FontAt(face, nWeight, kProbe));
  double dPoints = nProbe > 0 ? kProbe * nPixels / nProbe : kProbe;
  wxFont font = FontAt(face, nWeight, dPoints);
  for (int i = 0; i < 8 && dPoints > 0.5; ++i) {
    const int nHeight = LineHeightOn(dc, font);
    if (nHeight <= nPixels || nHeight <= 0) break;
    dPoints *= (nPixels - 0.5) / nHeight;
    font = FontAt(face, nWeight, dPoints);
  }
  return fonts.emplace(strKey, font).first->second;
}

#include "shell/gui/PixelSizedFonts.h"

#include <wx/dcscreen.h>

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>

#include "shell/gui/FontAt.h"
#include "shell/gui/GraphTextStores.h"

namespace {

/// The character heights of a face and weight at the sizes measured so far, as wx measures them for a
/// pixel size: on the screen's DC.
class FaceHeights {
 public:
  FaceHeights(const wxString& face, int nWeight, std::map<int, int>& heights)
      : m_face(face), m_nWeight(nWeight), m_heights(heights) {}

  int At(int nPoints) {
    if (auto it = m_heights.find(nPoints); it != m_heights.end()) return it->second;
    wxScreenDC dc;
    dc.SetFont(FontAt(m_face, m_nWeight, nPoints));
    return m_heights[nPoints] = dc.GetCharHeight();
  }
  /// A first guess at the size of nPixels: in proportion to the nearest size measured.
  int Guess(int nPixels) {
    if (m_heights.empty()) At(std::max(1, nPixels * 3 / 4));
    auto nearest = m_heights.begin();
    for (auto it = m_heights.begin(); it != m_heights.end(); ++it)
      if (std::abs(it->second - nPixels) < std::abs(nearest->second - nPixels)) nearest = it;
    if (nearest->second <= 0) return 1;
    return std::max(1, nearest->first * nPixels / nearest->second);
  }

 private:
  wxString m_face;
  int m_nWeight;
  std::map<int, int>& m_heights;
};

}  // namespace

const wxFont& PixelSizedFont(const wxString& face, int nWeight, int nPixels) {
  const std::string key =
      face.utf8_string() + '\n' + std::to_string(nWeight) + '\n' + std::to_string(nPixels);
  GraphTextStores& stores = GraphTextStores::Get();
  std::unordered_map<std::string, wxFont>& fonts = stores.pixelSizedFonts;
  if (auto it = fonts.find(key); it != fonts.end()) return it->second;
  FaceHeights heights(face, nWeight, stores.faceHeights[face.utf8_string() + '\n' + std::to_string(nWeight)]);
  int nPoints = heights.Guess(nPixels);
  while (nPoints > 1 && heights.At(nPoints) > nPixels) --nPoints;
  // Bounded: a face whose measured height stops growing (none measured, 0) would never pass nPixels.
  while (nPoints < 8 * nPixels && heights.At(nPoints + 1) <= nPixels) ++nPoints;
  wxFont font;
  if (heights.At(nPoints) <= nPixels) {
    font = FontAt(face, nWeight, nPoints);
  } else {
    // Not even a point's characters fit: wx's own search, whatever it makes of that.
    wxFontInfo info(wxSize(0, nPixels));
    if (!face.empty()) info.FaceName(face);
    info.Weight(nWeight);
    font = wxFont(info);
  }
  return fonts.emplace(key, font).first->second;
}

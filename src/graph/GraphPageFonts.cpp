/*
 * Gathers a page's fonts into one list, starting from CGraph's fixed parts and adding the axis
 * fonts and then the page's text fonts unless already present.
 */
#include "graph/GraphPageFonts.h"

#include <algorithm>

#include "graph/CGraph.h"
#include "graph/CGraphMesureLineREF.h"
#include "graph/CGraphREF.h"

std::vector<PainterFont> GraphPageFonts(const CGraphREF& ref) {
  std::vector<PainterFont> fonts = CGraph::FixedPartFonts();
  // Equality includes the weight, so a bold fixed-part font does not stand in for the
  // default-weight font of the same face and height.
  const auto add = [&fonts](const std::string& face, int nHeight) {
    const PainterFont font{face, nHeight, 0};
    if (std::find(fonts.begin(), fonts.end(), font) == fonts.end()) fonts.push_back(font);
  };
  for (const CGraphMesureLineREF* axis : ref.GetMesureLines()) {
    add(axis->m_strFontName, axis->m_nFontHeightName);
    add(axis->m_strFontName, axis->m_nFontHeightMemori);
  }
  for (int nHeight : {ref.m_nFontHeightLogDate, ref.m_nFontHeightOdometer, ref.m_nFontHeightGaiyou,
                      ref.m_nFontHeightProtCaption, kGraphPageTextHeight})
    add(ref.m_strFontName, nHeight);
  return fonts;
}

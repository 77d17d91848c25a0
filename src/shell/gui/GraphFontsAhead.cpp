#include "shell/gui/GraphFontsAhead.h"

#include <algorithm>
#include <vector>

#include "graph/CGraphREF.h"
#include "graph/GraphConstants.h"
#include "graph/GraphPageFonts.h"
#include "shell/gui/GraphTextStores.h"
#include "shell/gui/WxPainter.h"

void MakeGraphFontsAhead(const wxWindow& window) {
  const ScreenTextKey screen = GraphTextStores::ScreenOf(window);
  GraphTextStores& stores = GraphTextStores::Get();
  // Made for this screen already, ahead or by a graph window's page.
  if (stores.Key() == screen && !stores.pixelSizedFonts.empty()) return;
  stores.Follow(screen);
  std::vector<PainterFont> fonts;
  for (int nType = 0; nType < INT_GRAPH_TYPE_COUNT; ++nType)
    for (const PainterFont& font : GraphPageFonts(CGraphREF(nType)))
      if (std::find(fonts.begin(), fonts.end(), font) == fonts.end()) fonts.push_back(font);
  const double scale = WxPainter::ScreenScale(window);
  for (const PainterFont& font : fonts) WxPainter::FindScreenFont(font, scale);
}

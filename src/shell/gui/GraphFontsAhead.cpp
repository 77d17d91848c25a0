#include "shell/gui/GraphFontsAhead.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <vector>

#include "graph/CGraphREF.h"
#include "graph/GraphConstants.h"
#include "graph/GraphPageFonts.h"
#include "shell/gui/GraphTextStores.h"
#include "shell/gui/WxPainter.h"

namespace {

// A line of the kinds of characters a page writes (digits, Latin, kana and kanji, half-width kana): laid
// out once in each font, it readies what the font's first text on the page would (its face for shaping).
constexpr const char* kSampleText = "2026.01.01 1,234Km Page 走行距離 ｸﾞﾗﾌ 給油 ﾏﾈｰ";

}  // namespace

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
  // On a bitmap as the graph window's pages are, at the window's scale: the texts are kept by the
  // surface they are laid out for.
  wxBitmap page;
  page.CreateWithDIPSize(wxSize(1, 1), screen.dScale, 24);
  wxMemoryDC dc(page);
  WxPainter painter(dc, WxPainter::ScreenScale(window));
  for (const PainterFont& font : fonts)
    if (painter.SetFont(font)) painter.TextExtent(kSampleText);
}

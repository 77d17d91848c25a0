#pragma once
// The fonts a graph page writes its texts in, known from the graph type's settings without a book or a
// page: what a screen's fonts can be found for before the first page needs them.
#include <vector>

#include "graph/Painter.h"

class CGraphREF;

/// The height of the page's own texts (the page number, today's date, the book's line and the markers)
/// in the graph type's face.
inline constexpr int kGraphPageTextHeight = 30;

/// Every face, height and weight a page of a graph type with these settings writes in, each once: the
/// fixed parts' (tabs, logo, version), the axes' names and scales, the entries' texts and the page's own
/// texts. A tab name too wide for its tab (a high zoom out) is written smaller still, in fonts not listed.
std::vector<PainterFont> GraphPageFonts(const CGraphREF& ref);

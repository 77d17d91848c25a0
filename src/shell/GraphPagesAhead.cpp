#include "shell/GraphPagesAhead.h"

#include "document/CTavimorDoc.h"
#include "document/GraphPageLayout.h"
#include "graph/MeasuringPainter.h"
#include "shell/GraphHover.h"
#include "shell/GraphPageTexts.h"

bool PaintGraphPageAhead(CTavimorDoc& doc, Painter& dc, GraphHoverState& hover, const COleDateTime& dtToday,
                         GraphPageLayout& layout, int nPage) {
  int& page = CurrentGraphPage(doc);
  const int shown = page;
  // Only a turn of the kept pagination: a whole layout could move the page shown and mark the book.
  if (!layout.CurrentEntries(doc) || nPage < 1 || nPage > CurrentGraphPageCount(doc) || nPage == shown)
    return false;
  // Drawn as a turn shows it: without the entries under the pointer, which the turn forgets.
  GraphHoverState ahead = AxisHighlightOf(hover);
  page = nPage;
  PaintGraphPage(doc, dc, ahead, dtToday, layout);
  page = shown;
  MeasureGraphPage(doc, dc, hover, dtToday, layout);
  return true;
}

void MeasureGraphPage(CTavimorDoc& doc, Painter& dc, GraphHoverState& hover, const COleDateTime& dtToday,
                      GraphPageLayout& layout) {
  MeasuringPainter measure(dc);
  PaintGraphPage(doc, measure, hover, dtToday, layout);
}

#pragma once
// The graph window's pages drawn ahead: while the user reads a page, the pages next to it are drawn in
// idle time (and kept, with the page left by a turn, in the window's GraphPageCache), so that a turn to
// one of them shows it at once. A page is drawn ahead as a turn shows it, without an entry under the
// pointer (a turn forgets those), so the pointer crossing entries keeps the pages drawn ahead.
#include "document/GraphWindowPage.h"
#include "platform/DateTime.h"

class GraphPageLayout;
class Painter;

/// Draws page nPage of the graph type shown on `dc` as the window would show it if it were the page
/// shown, then lays the page shown out and measures it again through `dc` (drawing nothing), so that the
/// entries, their plots and `hover` are left as the page shown's own paint left them. False, with nothing
/// drawn or changed, when the pagination is not the current one or nPage is not another page.
bool PaintGraphPageAhead(CTavimorDoc& doc, Painter& dc, GraphHoverState& hover, const COleDateTime& dtToday,
                         GraphPageLayout& layout, int nPage);
/// What the page shown's paint leaves for the pointer (its layout, its entries' labels and plots, the
/// hover), measured through `dc` without drawing: a page shown from its kept pixels needs no more.
void MeasureGraphPage(CTavimorDoc& doc, Painter& dc, GraphHoverState& hover, const COleDateTime& dtToday,
                      GraphPageLayout& layout);

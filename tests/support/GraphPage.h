#pragma once
// The graph window's page steps without a window, for the tests and the benchmark: clear every
// entry, lay out one page of the current graph type, draw its axes, rows and plots through a painter.
class CLog;
class CTavimorDoc;
class Painter;

namespace graphpage {

/// Clears every entry's graph data, then places the entries of the current graph type page by page,
/// plotting those on page nPage (from 1); returns the page count.
int LayoutPage(CTavimorDoc& doc, int nPage);
/// LayoutPage, then the plot border lines, the axes, every row's texts and plots (9 down to 1) and the
/// fixed page parts; pHover is the entry under the pointer. Returns the page count.
int DrawPage(CTavimorDoc& doc, Painter& dc, int nPage, CLog* pHover = nullptr);

}  // namespace graphpage

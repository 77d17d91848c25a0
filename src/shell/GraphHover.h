#pragma once
// The graph window's pointer: hit tests of axes, date labels, plot points and tabs in page units, and
// the hover and axis-selection state machine with the rectangles each change must repaint.
#include <cstddef>
#include <vector>

#include "document/GraphWindowPage.h"
#include "platform/Types.h"

/// A page rectangle to repaint; bErase for the axis highlights, which are drawn over, not wiped.
struct GraphInvalidation {
  CRect rect;
  bool bErase = false;
  friend bool operator==(const GraphInvalidation&, const GraphInvalidation&) = default;
};

/// Whether the point lies in the rectangle taken with either corner order (right and bottom outside).
bool PageRectHolds(const CRect& rect, CPoint point);
/// The first axis (kinds 1, 8, 2, 3, 4, 5, 6, 7, 11, 9, 100) whose select rectangle holds the point, and
/// its kind in *pnCode; none gives null and 0. The maintenance axis is never hit.
CMesureLine* HitTestMesureLine(const CTavimorDoc& doc, CPoint point, int* pnCode);
/// The log positions a hit test looks at, oldest first; null for every entry. Only the entries on the
/// page have date labels and markers, so the page's entries give the same answers.
using GraphHitEntries = const std::vector<std::size_t>*;
/// The newest entry whose date label holds the point (its position into the state), or null.
CLog* HitTestLogProt(CTavimorDoc& doc, GraphHoverState& hover, CPoint point,
                     GraphHitEntries pEntries = nullptr);
/// The newest entry with a plot marker holding the point, its position and the object number (1 to 9)
/// into the state; none stores none and 0.
CLog* HitTestLogProtSub(CTavimorDoc& doc, GraphHoverState& hover, CPoint point,
                        GraphHitEntries pEntries = nullptr);
/// The graph type whose tab holds the point, or -1.
int HitTestGraphTab(const CTavimorDoc& doc, CPoint point);

/// A move of the pointer (no button, no key): the new highlights and the rectangles that show them
/// otherwise than before; none when nothing drawn changes (a date label whose entry looks alike under the
/// pointer and off it).
/// bLeftCaptured: the left button is held while the window has the mouse.
std::vector<GraphInvalidation> TrackMouseHover(CTavimorDoc& doc, GraphHoverState& hover, CPoint point,
                                               bool bLeftCaptured = false,
                                               GraphHitEntries pEntries = nullptr);

/// The page rectangles that the entries under the pointer show otherwise than a page without them: what
/// a page kept without them is drawn over with.
std::vector<CRect> HoveredEntryRects(CTavimorDoc& doc, const GraphHoverState& hover);

/// The parts of the page (page units) that show which axis is highlighted, if any: every axis's
/// rectangle and the entry text beside the plot.
std::vector<CRect> AxisHighlightRects(const CTavimorDoc& doc);
/// The axis highlight alone: what a page shows alike whichever entries are under the pointer.
GraphHoverState AxisHighlightOf(const GraphHoverState& hover);
/// Forgets the entry, plot point and label under the pointer and keeps the axis highlight: after a turn,
/// a scroll or a zoom another entry or none is there.
void ForgetHoveredEntries(GraphHoverState& hover);

struct GraphClick {
  int nGraphType = -1;       ///< the tab clicked, or -1
  bool bRepaintAll = false;  ///< the axis selection changed
  bool bAxisMenu = false;    ///< right click: an axis is under the pointer
  std::vector<GraphInvalidation> invalidations;
};
/// A left click without keys: selects or releases an axis, or names the tab under the point.
GraphClick SelectGraphTabOrAxis(CTavimorDoc& doc, GraphHoverState& hover, CPoint point);
/// A right click: releases the selection, hovers the point, and says which menu to open.
GraphClick RightClickGraph(CTavimorDoc& doc, GraphHoverState& hover, CPoint point,
                           GraphHitEntries pEntries = nullptr);

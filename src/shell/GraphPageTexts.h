#pragma once
// The texts of the graph page besides the graph itself: page number, print date, the summary line at
// the foot, the four marker lines under the plot area, and the graph window's six status panes.
#include <array>
#include <string>
#include <vector>

#include "document/GraphWindowPage.h"
#include "platform/DateTime.h"
#include "platform/Types.h"
#include "shell/ListViewTexts.h"

class CTavimorDoc;
class GraphPageLayout;
class Painter;

/// One marker line: its label and value text and, when its value lies in the axis range, a dotted line.
struct GraphMarker {
  std::string strLabel;  ///< right-aligned at ptLabel
  std::string strValue;  ///< centred at ptValue
  CPoint ptLabel;
  CPoint ptValue;
  bool bLine = false;
  CPoint ptLineFrom;
  CPoint ptLineTo;
  COLORREF colour = 0;
};

/// "Page n / m", or "" when the page number is not shown.
std::string GraphPageNoText(const CTavimorDoc& doc);
/// The print date, or "" when it is not shown.
std::string GraphPrintDateText(const CTavimorDoc& doc, const COleDateTime& dtToday);
/// The summary line at the foot of the page from the four display flags.
std::string GraphLogKikanText(const CTavimorDoc& doc);
/// The marker lines that draw, in drawing order, each one row lower than the one before.
std::vector<GraphMarker> GraphMarkers(const CTavimorDoc& doc);
/// Page number, print date, summary line and markers through the painter.
void DrawGraphPageTexts(const CTavimorDoc& doc, Painter& dc, const COleDateTime& dtToday);

/// The whole page as the window, preview and paper show it: clear, layout, graph, page texts, markers.
void PaintGraphPage(CTavimorDoc& doc, Painter& dc, GraphHoverState& hover, const COleDateTime& dtToday);
/// The same with the window's kept pagination: after the first paint only the page's entries are laid out.
void PaintGraphPage(CTavimorDoc& doc, Painter& dc, GraphHoverState& hover, const COleDateTime& dtToday,
                    GraphPageLayout& layout);

/// The six pane texts of the graph window.
std::array<std::string, kStatusPaneCount> GraphViewPaneTexts(const CTavimorDoc& doc);
/// Whether the scale pane is drawn pressed: the two scales differ.
bool GraphScalesDiffer(const CTavimorDoc& doc);

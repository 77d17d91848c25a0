#pragma once
// The graph window's page without a window: the pagination of the current graph type and the drawing of
// the graph itself that the window, the printout and the tests share, with the pointer's highlight state.
#include <cstddef>
#include <string>
#include <vector>

#include "document/CTavimorDoc.h"

class CLog;
class CMesureLine;
class CProt;
class Painter;

/// What the pointer found and what the last paint highlighted; none of it is owned.
struct GraphHoverState {
  CLog* m_pLogHoverDate = nullptr;
  CLog* m_pLogHoverProt = nullptr;
  CProt* m_pProtLabelShown = nullptr;
  int m_nHoverProtNo = 0;
  int m_nHoverProtNoPrev = 0;
  CTavimorDoc::LogPos m_posLogHoverDate = CTavimorDoc::npos;
  CTavimorDoc::LogPos m_posLogHoverProt = CTavimorDoc::npos;
  CMesureLine* m_pMesureLineSelect = nullptr;
  /// Forgets every entry, point and axis: after a change of the document any of them may be gone.
  void Clear() { *this = GraphHoverState(); }
  friend bool operator==(const GraphHoverState&, const GraphHoverState&) = default;
};

/// The stored page (from 1) and the page count of the current graph type.
inline int& CurrentGraphPage(CTavimorDoc& doc) {
  return doc.m_nGraphPageCurrent[static_cast<std::size_t>(doc.m_nGraphTypeCurrent)];
}
inline int CurrentGraphPage(const CTavimorDoc& doc) {
  return doc.m_nGraphPageCurrent[static_cast<std::size_t>(doc.m_nGraphTypeCurrent)];
}
inline int CurrentGraphPageCount(const CTavimorDoc& doc) {
  return doc.m_nGraphPageCount[static_cast<std::size_t>(doc.m_nGraphTypeCurrent)];
}

/// Places the shown entries of the current graph type page by page and lets those of page nPage (from 1)
/// fill their plot data; returns the page count (1 when nothing is shown).
int LayoutEntries(CTavimorDoc& doc, int nPage);

/// What the layout of the whole book found, for a caller that keeps the pagination: log positions, oldest
/// first.
struct GraphBookLayout {
  std::vector<std::size_t> page;   ///< the entries on the page
  std::vector<std::size_t> held;   ///< the entries off the page that hold plot objects
  std::vector<std::size_t> shown;  ///< every entry the graph type shows
};
/// LayoutEntries on the stored current page, storing the page count; a current page that no shown entry
/// reaches moves to the last page (laid out again, the document marked modified). Returns the count.
/// With pFound, every entry's graph data is cleared first, in the same pass (a pass over a large book
/// costs its memory reads more than its work), and what the layout found is given there.
int LayoutGraphPage(CTavimorDoc& doc, GraphBookLayout* pFound = nullptr);
/// "Km" or "Mile" by the car's distance unit; any other unit tells so and gives "".
std::string GraphDistanceUnit(const CTavimorDoc& doc);
/// The border lines, axes, the rows' texts and plots, the hovered label and the fixed page parts; the
/// entries must be laid out. nPageEntries: the log positions of the entries on the page, oldest first.
/// Draws one entry's row on the page (its texts and plots) as the hover state has it; returns whether its
/// plots were shown (the entry under the pointer may show its details in their place).
int DrawGraphEntry(CTavimorDoc& doc, Painter& dc, CLog& log, const GraphHoverState& hover,
                   const std::string& strUnit);
void DrawGraphBody(CTavimorDoc& doc, Painter& dc, GraphHoverState& hover, const std::string& strUnit,
                   const std::vector<std::size_t>& nPageEntries);
/// DrawGraphBody over the entries that the layout put on the page.
void DrawGraphBody(CTavimorDoc& doc, Painter& dc, GraphHoverState& hover, const std::string& strUnit);

#pragma once
// The graph page in a scrolled window: the view does the drawing and the pointer; the canvas keeps the
// page shown as drawn, and the pages next to it drawn ahead once the page is shown and the pointer rests,
// so that a paint with nothing changed and a turn to a page drawn ahead are copies.
#include <wx/scrolwin.h>
#include <wx/timer.h>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

#include "document/GraphWindowPage.h"
#include "shell/GraphPageCache.h"
#include "shell/gui/GraphPageBitmap.h"
#include "widgets/gui/ThemeKeptAttributes.h"

class CTavimorScrollView;

class GraphCanvas : public ThemeKeptWindow<wxScrolledCanvas> {
 public:
  GraphCanvas(wxWindow* parent, CTavimorScrollView* view);

  /// Asks for a paint and forgets nothing: the paint draws the kept page anew where its key says it was
  /// drawn from anything else, and a part of the window (a hover's) draws the entries under the pointer
  /// over the kept page's copy.
  void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;
  /// Forgets every page kept (the page shown stale as a whole, the pages drawn ahead gone), for a test
  /// that starts from nothing drawn.
  void ForgetPages();
  /// A scroll moves the page under the pointer, which then hovers again.
  void ScrollWindow(int dx, int dy, const wxRect* rect = nullptr) override;
  /// A page turn: the page left is kept for a turn back; the page nTo, when it was drawn ahead with the
  /// axis highlight of `hover`, is shown as drawn and `measure` lays it out for the pointer, else it is
  /// drawn. No kept page shows the entries under the pointer: each paint draws them over its copy.
  void TurnPage(int nFrom, int nTo, const GraphHoverState& hover, const std::function<void(wxDC&)>& measure);
  /// The page to draw ahead of nShown (of nPages) under the axis highlight of `hover`, or 0. Straight
  /// after a turn by one page, only the next page the same way.
  int PageAheadWanted(int nShown, int nPages, const GraphHoverState& hover) const;
  /// Draws page nPage ahead with `draw` (false when it drew nothing) for the part of the page the window
  /// shows, and keeps it under `hover`; false when nothing was kept.
  bool DrawAhead(int nPage, const GraphHoverState& hover, const std::function<bool(wxDC&)>& draw);
  /// Whether page nPage is kept drawn for a turn to it (drawn ahead, or the page left).
  bool KeepsPage(int nPage) const { return m_pages.Holds(nPage); }

 private:
  /// The page's size in window pixels: it fills the window when the window is the bigger.
  CSize PageSize() const;
  /// What the pages are drawn from now, under the axis highlight of `hover`.
  GraphPageKey KeyFor(const GraphHoverState& hover) const;
  void OnPaint(wxPaintEvent& event);
  static void DrawWhite(wxDC& dc, const wxRect& area);
  /// Draws the entries under the pointer over the copy of the kept page, in the part of the window
  /// `hovered` (client pixels) they show otherwise.
  void DrawHoveredEntries(wxDC& dc, const wxRegion& hovered);
  /// The page shown was painted, or the pointer moved: the pages ahead wait for a rest from now.
  void RestAgain();
  /// The timer comes in nMs whatever moves came before.
  void WaitFor(int nMs);
  /// The page is on the screen and the pointer has rested: one page is drawn ahead, then the next after
  /// a short pause in which the program handles what came meanwhile. Straight after a turn's paint: the
  /// next page the same way, and the rest waits for a rest again.
  void OnRest(wxTimerEvent& event);

  CTavimorScrollView* m_view;
  GraphPageCache<GraphPageBitmap> m_pages;
  /// A repaint was asked for and has not come yet: nothing is drawn ahead before it.
  bool m_bPaintDue = true;
  /// The way of the last turn (+1 or -1) until the page after it, that way, is drawn ahead; 0 when the
  /// last turn was not by one page or that page is done.
  int m_nPaging = 0;
  /// Runs once, when the user has let the page be for a while: drawing ahead while the user turns pages
  /// or moves the pointer would only add its cost to theirs.
  wxTimer m_rest;
  /// When the rest the timer waits for began (the last move or paint), when it waits for one.
  std::optional<std::chrono::steady_clock::time_point> m_restFrom;
  /// When the timer was last started to wait for a rest.
  std::chrono::steady_clock::time_point m_restStarted;
};

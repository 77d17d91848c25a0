#pragma once
// The graph window: the current page of the current graph type in a scrolled canvas, drawn through the
// painter, with the pointer's highlights, the graph commands, printing and the six-pane status bar.
#include <wx/docview.h>
#include <wx/scrolwin.h>

#include <functional>
#include <string>
#include <vector>

#include "document/GraphPageLayout.h"
#include "document/GraphWindowPage.h"
#include "shell/GraphHover.h"
#include "shell/GraphPageKey.h"
#include "shell/gui/CommandRouting.h"

class GraphCanvas;
class TavimorDocument;

class wxStatusBar;
class wxDC;

class CTavimorScrollView : public wxView {
 public:
  bool OnCreate(wxDocument* doc, long flags) override;
  void OnDraw(wxDC* dc) override;
  /// Draws the page as a page kept for the window shows it: without the entries under the pointer.
  void DrawWithoutHoveredEntries(wxDC& dc);
  /// The client pixels the entries under the pointer show otherwise than a page without them.
  wxRegion HoveredEntriesRegion() const;
  /// The client pixels that show which axis is highlighted (AxisHighlightRects).
  wxRegion AxisHighlightRegion() const;
  /// Draws the page as OnDraw does, but only what meets these rectangles (the DC's pixels).
  void DrawWithin(wxDC& dc, std::vector<wxRect> within);
  /// Any change of the book: the pointer's entries and axis are forgotten, then the whole window repaints.
  void OnUpdate(wxView* sender, wxObject* hint = nullptr) override;
  bool OnClose(bool deleteWindow = true) override;
  void OnChangeFilename() override;
  void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;
  wxPrintout* OnCreatePrintout() override;

  TavimorDocument* Document() const;
  wxStatusBar* StatusBar() const { return m_statusBar; }
  wxScrolledCanvas* Canvas() const;
  const GraphHoverState& Hover() const { return m_hover; }
  /// What a kept page is drawn from: the book's revision, graph type, zoom and graph options, today's date
  /// (the page's footer), the screen's resolution and scale, and the desktop's font (no axis highlight).
  GraphPageKey PageKey() const;
  /// The page's text and font stores follow the screen the canvas is on now (GraphTextStores), at the
  /// start of a paint, a measure or a draw ahead: what they keep was found for one screen.
  void FollowScreen() const;
  /// Window pixels per 0.1 mm: the page's mapping on the screen, for drawing and the pointer alike.
  double Scale() const;
  /// The mapping of the page shown, as its paint (or a turn's measure) laid it out, which is what the
  /// pointer hits on it; Scale() before the first. Scale() asks the X server, once for every move.
  double ShownScale() const;
  /// A client pixel of the page shown as a page point, and back.
  CPoint ToPage(wxPoint client) const;
  wxPoint ToClient(CPoint page) const;

  // The pointer, as the canvas passes it on (client pixels).
  void MouseMove(wxPoint client);
  void LeftDown(wxPoint client);
  void RightDown(wxPoint client);
  /// Opens the entry whose date is at that point of the page shown, if any.
  void LeftDoubleClick(wxPoint client);
  /// After a turn, a scroll or a zoom, once the page shown is laid out: the pointer hovers where it is.
  void HoverAgainIfDue();
  /// The page moved under a pointer that stays: it hovers again at the next paint.
  void HoverAgainLater() { m_bHoverAgain = true; }
  /// The scroll sizes follow the scaled page.
  void SetScrollSizes();

  /// The pop-up menus of resource 210: 0 the axis menu, 1 the graph-tab menu.
  static wxMenu* LoadGraphPopup(int nSubmenu);
  /// Draws a page next to the one shown ahead of a turn to it (in idle time); false when none was drawn.
  bool DrawAhead();
  /// The status panes for the page now shown (after every paint).
  void RefreshStatus();
  /// Tests take the pop-up menu here instead of its modal tracking; empty in the program.
  static std::function<void(int nSubmenu, wxMenu& menu)>& PopupSeamForTest();

  TAVIMOR_DECLARE_COMMAND_QUERY()

 private:
  void Invalidate(const std::vector<GraphInvalidation>& rects);
  /// The client pixels a page rectangle covers, a pixel of the pen's reach around.
  wxRect ClientRectOf(const CRect& page) const;
  void OnGraphCommand(wxCommandEvent& event);
  void OnUpdateGraphCommand(wxUpdateUIEvent& event);
  void OnGraphOption(wxCommandEvent& event);
  void OnAxisSetting(wxCommandEvent& event);
  void OnAxisReset(wxCommandEvent& event);
  void OnFilePrint(wxCommandEvent& event);
  void OnFilePrintPreview(wxCommandEvent& event);
  void OnUpdateAlwaysEnabled(wxUpdateUIEvent& event);
  void TrackPopup(int nSubmenu, wxPoint client);

  GraphCanvas* m_canvas = nullptr;
  wxStatusBar* m_statusBar = nullptr;
  GraphHoverState m_hover;
  double m_dShownScale = 0;  ///< see ShownScale()
  /// The pagination of the page shown, laid out again after a change of the book or the graph.
  GraphPageLayout m_layout;
  /// The scale pane's style as last set.
  int m_nScaleStyle = -1;
  /// The page moved under the pointer since it last hovered.
  bool m_bHoverAgain = false;

  wxDECLARE_DYNAMIC_CLASS(CTavimorScrollView);
  wxDECLARE_EVENT_TABLE();
};

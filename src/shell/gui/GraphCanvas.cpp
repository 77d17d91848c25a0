#include "shell/gui/GraphCanvas.h"

#include <wx/app.h>
#include <wx/dcclient.h>

#include <algorithm>

#include "shell/GraphHover.h"
#include "shell/gui/CTavimorScrollView.h"
#include "widgets/gui/gtk/GtkWindowParts.h"

namespace {

// Pages drawn ahead are kept up to 16 MiB each in device pixels (the default page is about 4 MiB at
// scale 1); a page zoomed bigger is drawn when it is turned to.
constexpr long long kMaxAheadPixels = 4LL * 1024 * 1024;
// How long the page must have been on the screen with the pointer still before the pages next to it are
// drawn: longer than between two turns of a held or tapped key, or two moves of a moving pointer.
constexpr int kRestMs = 250;
// The pause between two pages drawn ahead, for input that came while the first was drawn.
constexpr int kAheadPauseMs = 20;

}  // namespace

GraphCanvas::GraphCanvas(wxWindow* parent, CTavimorScrollView* view)
    : wxScrolledCanvas(parent, wxID_ANY), m_view(view), m_page(&m_stock), m_rest(this) {
  SetBackgroundColour(*wxWHITE);
  // GTK's overlay scroll bars fade in and out over the page, and every step of the fade repaints it
  // all, again and again while the pointer rests on it: plain scroll bars beside the page instead.
  gtk_parts::UsePlainScrollBars(*this);
  Bind(wxEVT_PAINT, &GraphCanvas::OnPaint, this);
  Bind(wxEVT_TIMER, &GraphCanvas::OnRest, this, m_rest.GetId());
  // Pages kept at the old scale would be copied blurred or too sharp: all drawn again at the new one.
  Bind(wxEVT_DPI_CHANGED, [this](wxDPIChangedEvent& e) {
    Refresh();
    e.Skip();
  });
  Bind(wxEVT_MOTION, [this](wxMouseEvent& e) {
    RestAgain();
    // Only a bare move hovers: a held button or Shift/Ctrl leaves the highlights.
    if (!e.ButtonIsDown(wxMOUSE_BTN_ANY) && !e.ShiftDown() && !e.ControlDown())
      m_view->MouseMove(e.GetPosition());
    e.Skip();
  });
  Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
    if (!e.ShiftDown() && !e.ControlDown() && !e.MiddleIsDown() && !e.RightIsDown())
      m_view->LeftDown(e.GetPosition());
    e.Skip();
  });
  Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent& e) { m_view->RightDown(e.GetPosition()); });
  Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& e) {
    m_view->LeftDoubleClick(e.GetPosition());
    e.Skip();
  });
}

wxSize GraphCanvas::PageSize() const {
  const wxSize client = GetClientSize(), page = GetVirtualSize();
  return {std::max(client.x, page.x), std::max(client.y, page.y)};
}

void GraphCanvas::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  DoPrepareDC(dc);
  const wxRect box = GetUpdateRegion().GetBox();
  const wxRect area(CalcUnscrolledPosition(box.GetPosition()), box.GetSize());
  m_page.KeepFor(m_view->PageKey());
  m_page.Paint(dc, area, PageSize(), [this](wxDC& target) { m_view->OnDraw(&target); });
  m_view->RefreshStatus();
  m_bPaintDue = false;
  m_view->HoverAgainIfDue();
  RestAgain();
}

void GraphCanvas::RestAgain() { m_rest.StartOnce(kRestMs); }

void GraphCanvas::OnRest(wxTimerEvent&) {
  // A paint still to come, or the page hidden: its next paint waits for a rest again.
  if (m_bPaintDue || !IsShownOnScreen()) return;
  const std::string key = m_view->PageKey();
  m_ahead.ForgetIf([&key](const GraphPageBitmap& page) { return page.Key() != key; });
  if (m_view->DrawAhead()) m_rest.StartOnce(kAheadPauseMs);
}

void GraphCanvas::ScrollWindow(int dx, int dy, const wxRect* rect) {
  wxScrolledCanvas::ScrollWindow(dx, dy, rect);
  m_view->HoverAgainLater();
}

void GraphCanvas::Refresh(bool eraseBackground, const wxRect* rect) {
  // A part of the page is a hover's highlights, which the pages drawn ahead do not show; the whole page
  // is a change of what every page shows.
  if (rect) {
    m_page.MarkStale(wxRect(CalcUnscrolledPosition(rect->GetPosition()), rect->GetSize()));
  } else {
    m_page.MarkAllStale();
    m_ahead.Clear();
  }
  m_bPaintDue = true;
  wxScrolledCanvas::Refresh(eraseBackground, rect);
}

void GraphCanvas::TurnPage(int nFrom, const GraphHoverState& left, int nTo, const GraphHoverState& hover,
                           const std::function<void(wxDC&)>& measure) {
  const wxSize size = PageSize();
  // The page left is kept only as drawn without an entry under the pointer, as pages are drawn ahead.
  if (m_page.Holds(size) && left == AxisHighlightOf(left)) m_ahead.Keep(nFrom, left, m_page);
  std::optional<GraphPageBitmap> kept = m_ahead.Take(nTo, AxisHighlightOf(hover));
  m_ahead.KeepNeighboursOf(nTo);
  // A page of its own: the one left shares its pixels with the page kept for a turn back.
  m_page = GraphPageBitmap(&m_stock);
  if (kept && kept->Holds(size) && kept->Key() == m_view->PageKey()) {
    m_page = *kept;
    kept.reset();  // the pixels are this page's alone again before a DC takes them
    m_page.Measure(measure);
  }
  m_bPaintDue = true;
  wxScrolledCanvas::Refresh(false);
}

int GraphCanvas::PageAheadWanted(int nShown, int nPages, const GraphHoverState& hover) const {
  const wxSize size = PageSize();
  if (GraphPageBitmap::DevicePixels(size, GetContentScaleFactor()) > kMaxAheadPixels) return 0;
  return m_ahead.Wanted(nShown, nPages, AxisHighlightOf(hover));
}

bool GraphCanvas::DrawAhead(int nPage, const GraphHoverState& hover, const std::function<bool(wxDC&)>& draw) {
  GraphPageBitmap page(&m_stock);
  page.KeepFor(m_view->PageKey());
  bool drawn = false;
  const wxRect shown(CalcUnscrolledPosition(wxPoint(0, 0)), GetClientSize());
  const double scale = GetContentScaleFactor();
  if (!page.Draw(shown, PageSize(), scale, [&](wxDC& dc) { drawn = draw(dc); }) || !drawn) return false;
  m_ahead.Keep(nPage, AxisHighlightOf(hover), page);
  return true;
}

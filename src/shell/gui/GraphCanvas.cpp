#include "shell/gui/GraphCanvas.h"

#include <wx/app.h>
#include <wx/cursor.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "shell/GraphHover.h"
#include "shell/gui/CTavimorScrollView.h"
#include "widgets/FrameTricks.h"
#include "widgets/gui/gtk/GtkWindowParts.h"

namespace {

// How long the page must have been on the screen with the pointer still before the pages next to it are
// drawn: longer than between two turns of a held or tapped key, or two moves of a moving pointer.
constexpr int kRestMs = 250;
// How often a moving pointer restarts the wait for a rest; the timer then comes at most this much early.
constexpr int kRestartRestMs = 50;
// The pause between two pages drawn ahead, for input that came while the first was drawn.
constexpr int kAheadPauseMs = 20;
// From a turn's paint to the next page drawn ahead the same way: the paint is on the screen by then, and
// a user tapping on through the pages finds the next one ready. (Drawing both neighbours at once, or
// while the pointer moves, only added its cost to the user's.)
constexpr int kPagingMs = 1;

}  // namespace

GraphCanvas::GraphCanvas(wxWindow* parent, CTavimorScrollView* view)
    : ThemeKeptWindow(parent, wxID_ANY), m_view(view), m_rest(this) {
  SetBackgroundColour(*wxWHITE);
  // A window hidden behind another gives its page shown up to the window read when the budget is short.
  m_pages.ShownOnScreenBy([this] { return IsShownOnScreen(); });
  // Every paint covers its whole area (a kept page's copy, or white under a page drawn straight): wx's
  // erasing first filled it once more, a pass over every device pixel of the frame.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  // GTK's overlay scroll bars fade in and out over the page, and every step of the fade repaints it
  // all, again and again while the pointer rests on it: plain scroll bars beside the page instead.
  gtk_parts::UsePlainScrollBars(*this);
  // The page's own pointer, the usual arrow: after every move wx looks for the pointer of the window
  // under it from that window outwards, asking the X server where each window lies on the way (a round
  // trip each, six a move over the page); it stops at a window with a pointer of its own.
  SetCursor(wxCursor(wxCURSOR_ARROW));
  Bind(wxEVT_PAINT, &GraphCanvas::OnPaint, this);
  Bind(wxEVT_TIMER, &GraphCanvas::OnRest, this, m_rest.GetId());
  // Pages kept at the old scale would be copied blurred or too sharp: all drawn again at the new one.
  Bind(wxEVT_DPI_CHANGED, [this](wxDPIChangedEvent& e) {
    Refresh();
    e.Skip();
  });
  // Only a bare move hovers: a held button or Shift/Ctrl leaves the highlights. A bare move ends here:
  // passed on, wx asks the X server where the page lies on the screen to look for its pointer (a round
  // trip each move), and the page has its own. GTK hands it to the page's area before wx sees it at
  // all, so wxEVT_MOTION below comes only with something held (or where the area takes no bare moves).
  const auto bareMove = [this](const wxPoint& at) {
    RestAgain();
    m_view->MouseMove(at);
  };
  gtk_parts::TakeBareMoves(*this, bareMove);
  Bind(wxEVT_MOTION, [this, bareMove](wxMouseEvent& e) {
    if (e.ButtonIsDown(wxMOUSE_BTN_ANY) || e.ShiftDown() || e.ControlDown()) {
      RestAgain();
      e.Skip();
      return;
    }
    bareMove(e.GetPosition());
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

CSize GraphCanvas::PageSize() const {
  const wxSize client = GetClientSize(), page = GetVirtualSize();
  return {std::max(client.x, page.x), std::max(client.y, page.y)};
}

GraphPageKey GraphCanvas::KeyFor(const GraphHoverState& hover) const {
  GraphPageKey key = m_view->PageKey();
  key.pAxis = hover.m_pMesureLineSelect;
  return key;
}

void GraphCanvas::DrawWhite(wxDC& dc, const wxRect& area) {
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(*wxWHITE_BRUSH);
  dc.DrawRectangle(area);
}

void GraphCanvas::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  DoPrepareDC(dc);
  m_view->FollowScreen();
  const wxRect box = GetUpdateRegion().GetBox();
  const wxRect area(CalcUnscrolledPosition(box.GetPosition()), box.GetSize());
  // The page kept with another axis highlighted: what shows the highlight is drawn again (whatever asked
  // for this paint), the rest is as kept. A page too big to keep is drawn straight onto the window.
  const auto markAxisParts = [this](GraphPageBitmap& page) {
    wxRegion parts = m_view->AxisHighlightRegion();
    const wxPoint scrolled = CalcUnscrolledPosition(wxPoint(0, 0));
    parts.Offset(scrolled.x, scrolled.y);
    page.MarkStale(parts);
  };
  if (GraphPageBitmap* page =
          m_pages.Show(KeyFor(m_view->Hover()), PageSize(), GetContentScaleFactor(), markAxisParts)) {
    // The page is kept as every page is, without the entries under the pointer, which are drawn over its
    // copy: the pointer leaving an entry shows the kept page again, a copy.
    page->Draw(area, [this](wxDC& target) { m_view->DrawWithoutHoveredEntries(target); });
    page->CopyTo(*this, dc, area);
    wxRegion hovered = m_view->HoveredEntriesRegion();
    hovered.Intersect(GetUpdateRegion());
    if (!hovered.IsEmpty()) DrawHoveredEntries(dc, hovered);
  } else {
    DrawWhite(dc, area);
    m_view->OnDraw(&dc);
  }
  m_view->RefreshStatus();
  m_bPaintDue = false;
  m_view->HoverAgainIfDue();
  if (m_nPaging != 0)
    WaitFor(kPagingMs);
  else
    RestAgain();
}

void GraphCanvas::DrawHoveredEntries(wxDC& dc, const wxRegion& hovered) {
  // Drawn into a bitmap as the kept page is, then copied over it: drawn on the window itself, lines and
  // markers came out a shade apart from the page's own.
  const wxRect box = hovered.GetBox();
  const wxPoint at = CalcUnscrolledPosition(box.GetPosition());
  wxBitmap strip;
  strip.CreateWithDIPSize(box.GetSize(), GetContentScaleFactor(), 24);
  wxMemoryDC stripDC(strip);
  stripDC.SetDeviceOrigin(-at.x, -at.y);
  wxRegion clip = hovered;
  clip.Offset(-box.x, -box.y);
  stripDC.SetDeviceClippingRegion(clip);
  DrawWhite(stripDC, wxRect(at, box.GetSize()));
  // The box of a hovered row and its markers holds the rows around them, drawn for nothing.
  std::vector<wxRect> parts;
  for (wxRegionIterator part(hovered); part; ++part)
    parts.emplace_back(CalcUnscrolledPosition(part.GetRect().GetPosition()), part.GetRect().GetSize());
  m_view->DrawWithin(stripDC, std::move(parts));
  dc.SetDeviceClippingRegion(hovered);
  dc.Blit(at, box.GetSize(), &stripDC, at);
  dc.DestroyClippingRegion();
}

void GraphCanvas::RestAgain() {
  // Restarting the timer with each move of a gliding pointer cost more than the move's hover, and a timer
  // that comes while the pointer moves wakes wx for a pass over every command's state: it is restarted
  // now and then, and when it comes the rest still to wait is counted from the last move.
  const auto now = std::chrono::steady_clock::now();
  m_restFrom = now;
  if (m_rest.IsRunning() && now - m_restStarted < std::chrono::milliseconds(kRestartRestMs)) return;
  m_restStarted = now;
  m_rest.StartOnce(kRestMs);
}

void GraphCanvas::WaitFor(int nMs) {
  m_restFrom.reset();
  m_rest.StartOnce(nMs);
}

void GraphCanvas::OnRest(wxTimerEvent&) {
  if (m_restFrom) {
    const auto left = *m_restFrom + std::chrono::milliseconds(kRestMs) - std::chrono::steady_clock::now();
    if (left > std::chrono::milliseconds(0)) {
      m_rest.StartOnce(static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count()));
      return;
    }
    m_restFrom.reset();
  }
  // A paint still to come, or the page hidden: its next paint waits for a rest again.
  if (m_bPaintDue || !IsShownOnScreen()) return;
  m_pages.ForgetStale(KeyFor(m_view->Hover()));
  if (FrameTrickOff(FrameTrick::PagesAhead)) {
    m_nPaging = 0;
    m_pages.Rested();
  } else if (m_nPaging != 0) {
    m_view->DrawAhead();
    m_nPaging = 0;
    RestAgain();
  } else if (m_view->DrawAhead()) {
    WaitFor(kAheadPauseMs);
  } else {
    m_pages.Rested();
  }
}

void GraphCanvas::ScrollWindow(int dx, int dy, const wxRect* rect) {
  wxScrolledCanvas::ScrollWindow(dx, dy, rect);
  m_view->HoverAgainLater();
}

void GraphCanvas::Refresh(bool eraseBackground, const wxRect* rect) {
  // Only a paint: what the kept pages were drawn from is in their keys, and a page kept for another key
  // is drawn anew when shown. A whole window's repaint ends paging on (a command other than a turn).
  if (!rect) m_nPaging = 0;
  m_bPaintDue = true;
  wxScrolledCanvas::Refresh(eraseBackground, rect);
}

void GraphCanvas::ForgetPages() { m_pages.ForgetAll(); }

void GraphCanvas::TurnPage(int nFrom, int nTo, const GraphHoverState& hover,
                           const std::function<void(wxDC&)>& measure) {
  // The page left is kept as drawn, without the entries under the pointer as every page is.
  if (GraphPageBitmap* shown =
          m_pages.Turn(nFrom, true, nTo, KeyFor(hover), PageSize(), GetContentScaleFactor()))
    shown->Measure(measure);
  m_nPaging = nTo - nFrom == 1 || nTo - nFrom == -1 ? nTo - nFrom : 0;
  m_bPaintDue = true;
  wxScrolledCanvas::Refresh(false);
}

int GraphCanvas::PageAheadWanted(int nShown, int nPages, const GraphHoverState& hover) const {
  const GraphPageKey key = KeyFor(hover);
  if (m_nPaging == 0) return m_pages.Wanted(nShown, nPages, key, PageSize(), GetContentScaleFactor());
  const int nNext = nShown + m_nPaging;
  return m_pages.Wants(nNext, nPages, key, PageSize(), GetContentScaleFactor()) ? nNext : 0;
}

bool GraphCanvas::DrawAhead(int nPage, const GraphHoverState& hover, const std::function<bool(wxDC&)>& draw) {
  const CSize size = PageSize();
  const double scale = GetContentScaleFactor();
  if (!m_pages.Keeps(size, scale)) return false;
  GraphPageBitmap page = m_pages.Take(size, scale);
  bool drawn = false;
  page.Draw(wxRect(CalcUnscrolledPosition(wxPoint(0, 0)), GetClientSize()),
            [&](wxDC& dc) { drawn = draw(dc); });
  if (!drawn) {
    m_pages.Give(std::move(page));
    return false;
  }
  // Sent to the server now, while the user reads: the turn to it is then a copy there.
  page.Send(*this, wxRect(CalcUnscrolledPosition(wxPoint(0, 0)), GetClientSize()));
  m_pages.Keep(nPage, KeyFor(hover), std::move(page));
  return true;
}

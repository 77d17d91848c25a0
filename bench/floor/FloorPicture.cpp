#include "FloorPicture.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include <cmath>
#include <cstdio>

FloorPicture::FloorPicture(wxWindow* parent, wxSize page)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS), m_page(page) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &FloorPicture::OnPaint, this);
  // The pointer's moves reach the window and draw nothing: the floor of a hover.
  Bind(wxEVT_MOTION, [](wxMouseEvent& event) { event.Skip(); });
}

void FloorPicture::Turn() {
  m_shown ^= 1;
  RefreshRect(wxRect(wxPoint(0, 0), m_page), false);
}

// Both pages are drawn before the first paint, with lines and texts enough that no two reads of a turn
// look alike: a turn only copies a bitmap.
void FloorPicture::Make() {
  const double scale = GetContentScaleFactor();
  for (int k = 0; k < 2; ++k) {
    m_bitmaps[k].CreateWithDIPSize(m_page, scale, 24);
    wxMemoryDC dc(m_bitmaps[k]);
    dc.SetBackground(wxBrush(k ? wxColour(250, 250, 240) : wxColour(240, 248, 255)));
    dc.Clear();
    dc.SetPen(wxPen(wxColour(200, 200, 200)));
    for (int y = 0; y < m_page.y; y += 20) dc.DrawLine(0, y, m_page.x, y);
    for (int x = 0; x < m_page.x; x += 40) dc.DrawLine(x, 0, x, m_page.y);
    dc.SetPen(wxPen(k ? wxColour(200, 40, 40) : wxColour(40, 80, 200), 2));
    wxPoint previous(0, m_page.y / 2);
    for (int x = 0; x < m_page.x; x += 8) {
      const wxPoint p(x, m_page.y / 2 + static_cast<int>(m_page.y / 3 * std::sin((x + k * 300) / 70.0)));
      dc.DrawLine(previous, p);
      previous = p;
    }
    for (int y = 30; y < m_page.y; y += 22) {
      char text[64];
      std::snprintf(text, sizeof text, "20%02d/%02d/%02d ページ %d", 10 + y % 20, 1 + y % 12, 1 + y % 28,
                    k + 1);
      dc.DrawText(wxString::FromUTF8(text), 8, y);
    }
  }
}

void FloorPicture::OnPaint(wxPaintEvent&) {
  if (!m_bitmaps[0].IsOk()) Make();
  wxPaintDC dc(this);
  const wxSize client = GetClientSize();
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(*wxWHITE_BRUSH);
  if (client.x > m_page.x) dc.DrawRectangle(m_page.x, 0, client.x - m_page.x, client.y);
  if (client.y > m_page.y) dc.DrawRectangle(0, m_page.y, m_page.x, client.y - m_page.y);
  dc.DrawBitmap(m_bitmaps[m_shown], 0, 0);
}

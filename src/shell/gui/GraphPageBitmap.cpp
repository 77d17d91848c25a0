#include "shell/gui/GraphPageBitmap.h"

#include <wx/dcmemory.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "widgets/FrameTricks.h"
#include "widgets/gui/gtk/BitmapMemory.h"

GraphPageBitmap::GraphPageBitmap(GraphPageBitmap&& other) noexcept { *this = std::move(other); }

GraphPageBitmap& GraphPageBitmap::operator=(GraphPageBitmap&& other) noexcept {
  if (this == &other) return *this;
  // A wxBitmap copy shares the pixels: the page moved from lets go of them, so that a DC drawing into
  // this page neither draws into another's nor makes a copy of them first.
  m_bitmap = other.m_bitmap;
  other.m_bitmap = wxBitmap();
  m_size = std::exchange(other.m_size, CSize{});
  m_dScale = other.m_dScale;
  m_stale = other.m_stale;
  m_bAllStale = std::exchange(other.m_bAllStale, true);
  m_nBackedTop = std::exchange(other.m_nBackedTop, 0);
  m_nBackedEnd = std::exchange(other.m_nBackedEnd, 0);
  m_server = std::move(other.m_server);
  m_unsent = other.m_unsent;
  other.m_unsent.Clear();
  return *this;
}

GraphPageBitmap GraphPageBitmap::Made(CSize size, double scale) {
  GraphPageBitmap page;
  page.m_bitmap.CreateWithDIPSize(wxSize(size.cx, size.cy), scale, 24);
  page.m_size = size;
  page.m_dScale = scale;
  return page;
}

void GraphPageBitmap::Draw(const wxRect& area, const std::function<void(wxDC&)>& draw) {
  if (m_bAllStale) {
    m_stale = wxRegion(wxRect(0, 0, m_size.cx, m_size.cy));
    m_bAllStale = false;
  }
  wxRegion drawn = m_stale;
  drawn.Intersect(area);
  if (drawn.IsEmpty()) return;
  BackWithMemory(drawn.GetBox());
  wxMemoryDC page(m_bitmap);
  page.SetDeviceClippingRegion(drawn);
  // White under the drawn part only: a DC's Clear fills the whole bitmap whatever the clip, which for a
  // new page cost as much as drawing the part shown.
  page.SetPen(*wxTRANSPARENT_PEN);
  page.SetBrush(*wxWHITE_BRUSH);
  page.DrawRectangle(drawn.GetBox());
  draw(page);
  page.DestroyClippingRegion();
  m_stale.Subtract(drawn);
  m_unsent.Union(drawn);
}

void GraphPageBitmap::BackWithMemory(const wxRect& box) {
  if (FrameTrickOff(FrameTrick::MemoryAhead)) return;
  const int top = static_cast<int>(std::floor(box.y * m_dScale));
  const int end = static_cast<int>(std::ceil((box.y + box.height) * m_dScale));
  if (m_nBackedTop >= m_nBackedEnd) m_nBackedTop = m_nBackedEnd = top;  // none yet: an empty band there
  // The rows backed stay one band: what lies between it and the new rows is backed too.
  if (top < m_nBackedTop) gtk_parts::BackRowsWithMemory(m_bitmap, top, m_nBackedTop);
  if (end > m_nBackedEnd) gtk_parts::BackRowsWithMemory(m_bitmap, m_nBackedEnd, end);
  m_nBackedTop = std::min(m_nBackedTop, top);
  m_nBackedEnd = std::max(m_nBackedEnd, end);
}

void GraphPageBitmap::Send(wxWindow& window, const wxRect& area) {
  if (FrameTrickOff(FrameTrick::PagesOnServer)) return;
  // A copy made anew holds nothing yet: the whole area goes (a page's pixels and size stay its own).
  const bool bNew = !m_server.IsMade();
  wxRegion parts = bNew ? wxRegion(area) : m_unsent;
  parts.Intersect(bNew ? wxRect(0, 0, m_size.cx, m_size.cy) : area);
  if (!bNew && parts.IsEmpty()) return;
  if (!m_server.Send(window, m_bitmap, m_dScale, parts)) return;
  if (bNew) m_unsent = wxRegion(wxRect(0, 0, m_size.cx, m_size.cy));
  m_unsent.Subtract(parts);
}

void GraphPageBitmap::CopyTo(wxWindow& window, wxDC& target, const wxRect& area) {
  const wxRect copy = area.Intersect(wxRect(0, 0, m_size.cx, m_size.cy));
  if (copy.IsEmpty()) return;
  Send(window, copy);
  if (m_server.IsMade() && !FrameTrickOff(FrameTrick::PagesOnServer) && m_server.PaintOnto(target, copy))
    return;
  wxMemoryDC page(m_bitmap);
  target.Blit(copy.GetPosition(), copy.GetSize(), &page, copy.GetPosition());
}

void GraphPageBitmap::Measure(const std::function<void(wxDC&)>& measure) {
  wxMemoryDC page(m_bitmap);
  measure(page);
}

#include "shell/gui/GraphPageBitmap.h"

#include <wx/dcmemory.h>

#include "shell/gui/GraphBitmapStock.h"

namespace {

// 32 MiB of pixels at most (device pixels): a page zoomed beyond that is drawn each time as before.
constexpr long long kMaxPixels = 8LL * 1024 * 1024;

}  // namespace

GraphPageBitmap& GraphPageBitmap::operator=(const GraphPageBitmap& other) {
  if (this == &other) return *this;
  GiveBack();
  m_stock = other.m_stock;
  m_bitmap = other.m_bitmap;
  m_stale = other.m_stale;
  m_bAllStale = other.m_bAllStale;
  m_strKey = other.m_strKey;
  return *this;
}

void GraphPageBitmap::GiveBack() {
  if (m_stock) m_stock->Give(m_bitmap);
  m_bitmap = wxBitmap();
}

void GraphPageBitmap::MarkStale(const wxRect& rect) {
  if (!m_bAllStale) m_stale.Union(rect);
}

long long GraphPageBitmap::DevicePixels(const wxSize& pageSize, double scale) {
  return static_cast<long long>(pageSize.x * scale) * static_cast<long long>(pageSize.y * scale);
}

bool GraphPageBitmap::Draw(const wxRect& area, const wxSize& pageSize, double scale,
                           const std::function<void(wxDC&)>& draw) {
  if (DevicePixels(pageSize, scale) > kMaxPixels || pageSize.x <= 0 || pageSize.y <= 0) {
    GiveBack();
    m_bAllStale = true;
    return false;
  }
  // Made with the window's device pixels, so that the copy is as sharp as a page drawn on the window.
  if (!Holds(pageSize) || m_bitmap.GetScaleFactor() != scale) {
    GiveBack();
    if (m_stock) {
      m_bitmap = m_stock->Take(pageSize, scale);
    } else {
      m_bitmap.CreateWithDIPSize(pageSize, scale, 24);
    }
    m_bAllStale = true;
  }
  if (m_bAllStale) {
    m_stale = wxRegion(wxRect(pageSize));
    m_bAllStale = false;
  }
  // Only the stale part of the area asked for is drawn: a new page costs what the window shows, and the
  // rest is drawn when a scroll brings it into view.
  wxRegion drawn = m_stale;
  drawn.Intersect(area);
  if (drawn.IsEmpty()) return true;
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
  return true;
}

void GraphPageBitmap::Paint(wxDC& target, const wxRect& area, const wxSize& pageSize,
                            const std::function<void(wxDC&)>& draw) {
  if (!Draw(area, pageSize, target.GetContentScaleFactor(), draw)) {
    draw(target);
    return;
  }
  const wxRect copy = area.Intersect(wxRect(pageSize));
  if (copy.IsEmpty()) return;
  wxMemoryDC page(m_bitmap);
  target.Blit(copy.GetPosition(), copy.GetSize(), &page, copy.GetPosition());
}

void GraphPageBitmap::Measure(const std::function<void(wxDC&)>& measure) {
  wxMemoryDC page(m_bitmap);
  measure(page);
}

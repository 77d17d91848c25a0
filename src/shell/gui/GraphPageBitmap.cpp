#include "shell/gui/GraphPageBitmap.h"

#include <wx/dcmemory.h>

namespace {

// 32 MiB of pixels at most (device pixels): a page zoomed beyond that is drawn each time as before.
constexpr long long kMaxPixels = 8LL * 1024 * 1024;

}  // namespace

void GraphPageBitmap::MarkStale(const wxRect& rect) {
  if (!m_bAllStale) m_stale.Union(rect);
}

long long GraphPageBitmap::DevicePixels(const wxSize& pageSize, double scale) {
  return static_cast<long long>(pageSize.x * scale) * static_cast<long long>(pageSize.y * scale);
}

bool GraphPageBitmap::Draw(const wxRect& area, const wxSize& pageSize, double scale,
                           const std::function<void(wxDC&)>& draw) {
  if (DevicePixels(pageSize, scale) > kMaxPixels || pageSize.x <= 0 || pageSize.y <= 0) {
    m_bitmap = wxBitmap();
    m_bAllStale = true;
    return false;
  }
  // Made with the window's device pixels, so that the copy is as sharp as a page drawn on the window.
  if (!Holds(pageSize) || m_bitmap.GetScaleFactor() != scale) {
    m_bitmap.CreateWithDIPSize(pageSize, scale, 24);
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
  page.SetBackground(*wxWHITE_BRUSH);
  page.Clear();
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

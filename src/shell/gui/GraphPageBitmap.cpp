#include "shell/gui/GraphPageBitmap.h"

#include <wx/dcmemory.h>

namespace {

// 32 MiB of pixels at most: a page zoomed beyond that is drawn each time as before.
constexpr long long kMaxPixels = 8LL * 1024 * 1024;

}  // namespace

void GraphPageBitmap::MarkStale(const wxRect& rect) {
  if (!m_bAllStale) m_stale.Union(rect);
}

void GraphPageBitmap::Paint(wxDC& target, const wxRect& area, const wxSize& pageSize,
                            const std::function<void(wxDC&)>& draw) {
  if (static_cast<long long>(pageSize.x) * pageSize.y > kMaxPixels || pageSize.x <= 0 || pageSize.y <= 0) {
    m_bitmap = wxBitmap();
    m_bAllStale = true;
    draw(target);
    return;
  }
  if (!m_bitmap.IsOk() || m_bitmap.GetSize() != pageSize) {
    m_bitmap.Create(pageSize, 24);
    m_bAllStale = true;
  }
  wxMemoryDC page(m_bitmap);
  if (m_bAllStale) {
    m_stale = wxRegion(wxRect(pageSize));
    m_bAllStale = false;
  }
  // Only the stale part of the area asked for is drawn: a new page costs what the window shows, and the
  // rest is drawn when a scroll brings it into view.
  wxRegion drawn = m_stale;
  drawn.Intersect(area);
  if (!drawn.IsEmpty()) {
    page.SetDeviceClippingRegion(drawn);
    page.SetBackground(*wxWHITE_BRUSH);
    page.Clear();
    draw(page);
    page.DestroyClippingRegion();
    m_stale.Subtract(drawn);
  }
  const wxRect copy = area.Intersect(wxRect(pageSize));
  if (!copy.IsEmpty()) target.Blit(copy.GetPosition(), copy.GetSize(), &page, copy.GetPosition());
}

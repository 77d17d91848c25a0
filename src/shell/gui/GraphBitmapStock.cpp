#include "shell/gui/GraphBitmapStock.h"

wxBitmap GraphBitmapStock::Take(const wxSize& size, double scale) {
  for (auto it = m_kept.begin(); it != m_kept.end(); ++it)
    if (it->GetLogicalSize() == size && it->GetScaleFactor() == scale) {
      wxBitmap bitmap = *it;
      m_kept.erase(it);
      return bitmap;
    }
  wxBitmap bitmap;
  bitmap.CreateWithDIPSize(size, scale, 24);
  return bitmap;
}

void GraphBitmapStock::Give(wxBitmap& bitmap) {
  // Pixels shared with a page still kept (the page left, kept for a turn back) are that page's.
  const bool bAlone = bitmap.IsOk() && bitmap.GetRefData()->GetRefCount() == 1;
  if (bAlone) {
    if (m_kept.size() == kMaxKept) m_kept.erase(m_kept.begin());
    m_kept.push_back(bitmap);
  }
  bitmap = wxBitmap();
}

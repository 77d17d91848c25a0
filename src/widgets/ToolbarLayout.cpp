/*
 * Tells a user's move from the program's own fit by comparing the bars with the last fitted
 * places. Fitted must be called after each fit, or the next Take would adopt the fitted places as
 * wanted.
 */
#include "widgets/ToolbarLayout.h"

#include <algorithm>

namespace {

// Rows and places alike; widths are left out.
bool SamePlaces(const std::vector<ToolbarPlace>& a, const std::vector<ToolbarPlace>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const ToolbarPlace& x, const ToolbarPlace& y) {
    return x.nRow == y.nRow && x.nPos == y.nPos;
  });
}

}  // namespace

bool ToolbarLayout::Take(const std::vector<ToolbarPlace>& now, int nAvailable) {
  const bool bMoved = !SamePlaces(now, m_fitted);
  if (!bMoved && nAvailable == m_nFittedWidth) return false;
  // The first bars seen also land here, as nothing is fitted yet.
  if (bMoved) m_wanted = now;
  for (std::size_t i = 0; i < now.size() && i < m_wanted.size(); ++i) m_wanted[i].nWidth = now[i].nWidth;
  return true;
}

void ToolbarLayout::Fitted(const std::vector<ToolbarPlace>& placed, int nAvailable) {
  m_fitted = placed;
  m_nFittedWidth = nAvailable;
}

#include "widgets/ToolbarRows.h"

#include <algorithm>
#include <numeric>

std::vector<ToolbarPlace> FitToolbarRows(const std::vector<ToolbarPlace>& bars, int nAvailable) {
  std::vector<std::size_t> order(bars.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&bars](std::size_t a, std::size_t b) {
    return bars[a].nRow != bars[b].nRow ? bars[a].nRow < bars[b].nRow : bars[a].nPos < bars[b].nPos;
  });
  std::vector<ToolbarPlace> placed = bars;
  int nAdded = 0;     // rows inserted so far: every later row moves down by as many
  int nLastRow = -1;  // the row being filled, as given
  int nRowRight = 0;  // the right edge of the last bar placed in it
  bool bRowEmpty = true;
  bool bWrapped = false;  // the bars after a wrap are packed from the left edge
  for (std::size_t i : order) {
    const ToolbarPlace& bar = bars[i];
    ToolbarPlace& out = placed[i];
    if (bar.nRow != nLastRow) {
      nLastRow = bar.nRow;
      nRowRight = 0;
      bRowEmpty = true;
      bWrapped = false;
    }
    if (bWrapped) out.nPos = 0;
    int nLeft = std::max(out.nPos, nRowRight);  // the dock pushes an overlapping bar right
    if (nLeft + bar.nWidth > nAvailable) {
      if (bRowEmpty) {
        out.nPos = nLeft = std::max(0, nAvailable - bar.nWidth);
      } else {
        ++nAdded;
        bWrapped = true;
        out.nPos = nLeft = 0;
      }
    }
    out.nRow = bar.nRow + nAdded;
    nRowRight = nLeft + bar.nWidth;
    bRowEmpty = false;
  }
  return placed;
}

/*
 * Computes where a report row's parts go, from column widths and a text measure alone. Column
 * positions are running sums of the widths; CellSpans starts them at the row's left inset less the
 * scroll, ColumnRules at 0. A span with the row's height makes the cell box that PlaceCellText
 * fills, cutting a text from its end on whole UTF-8 characters.
 */
#include "widgets/ListRowGeometry.h"

#include <algorithm>

namespace list_row {

namespace {

// The start of the last character of a UTF-8 text (a lead byte, or the last byte of a broken one).
std::size_t LastCharStart(std::string_view text) {
  // The text must not be empty, or size() - 1 wraps round. At most three bytes are stepped back,
  // the longest tail of a UTF-8 character.
  std::size_t n = text.size() - 1;
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80 && text.size() - n < 4) --n;
  return (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80 ? text.size() - 1 : n;
}

}  // namespace

Box Intersect(const Box& a, const Box& b) {
  const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  const int right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
  // Boxes that only touch share nothing, and the result is then all zeros rather than a negative
  // size.
  if (right <= left || bottom <= top) return Box{};
  return Box{left, top, right - left, bottom - top};
}

std::vector<Span> CellSpans(const std::vector<int>& columnWidths, int nFirst, int nLast, int nScrollX) {
  std::vector<Span> spans;
  const int nColumns = static_cast<int>(columnWidths.size());
  for (int col = 0, x = kRowLeft - nScrollX; col <= nLast && col < nColumns; ++col) {
    // Columns before nFirst are skipped but still add their width to x.
    if (col >= nFirst) spans.push_back({x, columnWidths[col] - kCellMargin});
    x += columnWidths[col];
  }
  return spans;
}

CellText PlaceCellText(const Box& cell, int nIconWidth, std::string_view text, Align align,
                       const Measure& measure) {
  CellText placed;
  int x = cell.x, width = cell.width;
  if (nIconWidth >= 0) {
    x += nIconWidth + kIconGap;
    width -= nIconWidth + kIconGap;
  }
  if (text.empty() || width <= 0) return placed;
  const Extent extent = measure(text);
  // Halves are rounded apart: a cell 20 high and a text 15 high give 10 - 8, so 2 pixels down.
  const int y = cell.y + cell.height / 2 - (extent.height + 1) / 2;
  placed.clip = Intersect(cell, Box{x, y, width, extent.height});
  if (placed.clip.Empty()) return placed;
  placed.bDrawn = true;
  placed.y = y;
  placed.x = x;
  if (extent.width <= width) {
    if (align == Align::right) placed.x += width - extent.width;
    if (align == Align::centre) placed.x += (width - extent.width) / 2;
    placed.nShown = text.size();
    return placed;
  }
  constexpr std::string_view kEllipsis = "...";
  int nDots = 3;
  int nEllipsis = measure(kEllipsis).width;
  int w = extent.width;
  std::size_t nShown = text.size();
  // For ten characters of 6 pixels, dots of 9 and a width of 50, w falls from 60 to 36 (36 + 9
  // fits, 42 + 9 does not): six characters stay and the dots start at x + 36.
  while (true) {
    const std::size_t nLast = LastCharStart(text.substr(0, nShown));
    if (nLast == 0) break;  // one character left: it stays
    w -= measure(text.substr(nLast, nShown - nLast)).width;
    nShown = nLast;
    if (w + nEllipsis <= width) break;
  }
  while (nDots > 0 && w + nEllipsis > width) {
    --nDots;
    nEllipsis = nDots > 0 ? measure(kEllipsis.substr(0, nDots)).width : 0;
  }
  placed.nShown = nShown;
  placed.nDots = nDots;
  placed.nDotsX = x + w;
  return placed;
}

IconPlace PlaceIcon(int nRowTop, int nRowHeight, int nIconHeight, int nFirstColumnWidth) {
  return IconPlace{kRowLeft, nRowTop + nRowHeight / 2 - nIconHeight / 2,
                   Box{kRowLeft, nRowTop, nFirstColumnWidth - kCellMargin, nRowHeight}};
}

std::vector<int> ColumnRules(const std::vector<int>& columnWidths) {
  std::vector<int> rules;
  rules.reserve(columnWidths.size());
  int x = 0;
  for (std::size_t col = 0; col < columnWidths.size(); ++col) {
    x += columnWidths[col];
    // Widths 100 and 50 give rules at 98 and 150.
    rules.push_back(col + 1 < columnWidths.size() ? x - 2 : x);
  }
  return rules;
}

}  // namespace list_row

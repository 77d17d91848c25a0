#pragma once
// Where a report list's row puts its cells, icon, texts and rules, as wx's generic list paints its report
// rows on GTK (seen on wx 3.2.2): a row's cells start 2 pixels in, a cell's icon and text are clipped to
// its column less 8 pixels, a text starts 5 pixels after the icon, is centred on the row, is aligned as
// its column says when it fits and is cut with an ellipsis when it does not. Plain numbers and a measure
// passed in, so that the places can be checked without a window.
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace list_row {

constexpr int kRowLeft = 2;
constexpr int kCellMargin = 8;
constexpr int kIconGap = 5;

enum class Align { left, right, centre };

struct Box {
  int x = 0, y = 0, width = 0, height = 0;
  bool Empty() const { return width <= 0 || height <= 0; }
  bool operator==(const Box& other) const {
    return x == other.x && y == other.y && width == other.width && height == other.height;
  }
};

/// The part two boxes share (empty when they do not meet).
Box Intersect(const Box& a, const Box& b);

/// The size of a one-line text in whole pixels, as the screen's font lays it out.
struct Extent {
  int width = 0, height = 0;
};
using Measure = std::function<Extent(std::string_view text)>;

/// Where the columns of a row draw, sideways: for the columns [nFirst, nLast] of columnWidths (all of
/// them from the first, so that each starts where it does), with the rows nScrollX pixels sideways.
/// Each span is its column less the margin.
struct Span {
  int x = 0, width = 0;
};
std::vector<Span> CellSpans(const std::vector<int>& columnWidths, int nFirst, int nLast, int nScrollX);

/// A cell's text: what of it is drawn and where.
struct CellText {
  bool bDrawn = false;     // false: nothing of it shows (empty, no room, or its line is outside the cell)
  Box clip;                // what the text may draw in: the cell and the text's own line
  int x = 0, y = 0;        // the top-left of the text, or of the part kept before the ellipsis
  std::size_t nShown = 0;  // bytes of the text drawn: all of it where it fits
  int nDots = 0;           // dots of the ellipsis after the part kept (0 to 3); 0 where the text fits
  int nDotsX = 0;          // where the ellipsis starts
};

/// Places a one-line text (UTF-8) in its cell, which has an icon nIconWidth wide at its left (none for a
/// negative width). A text too wide loses characters off its end, each measured alone, until the rest
/// and "..." fit (one character at least stays); then the ellipsis loses dots while even that does not.
CellText PlaceCellText(const Box& cell, int nIconWidth, std::string_view text, Align align,
                       const Measure& measure);

/// Where a row's icon goes: its top-left corner, and the box it is clipped to (the first column less the
/// margin).
struct IconPlace {
  int x = 0, y = 0;
  Box clip;
};
IconPlace PlaceIcon(int nRowTop, int nRowHeight, int nIconHeight, int nFirstColumnWidth);

/// The x of each column's rule, in the rows' own pixels: 2 pixels inside its right edge, but for the last
/// column's, on it.
std::vector<int> ColumnRules(const std::vector<int>& columnWidths);

}  // namespace list_row

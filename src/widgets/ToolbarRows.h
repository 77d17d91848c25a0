#pragma once
// Where the docked toolbars of one side of the main window go so that every button is on screen: the
// rows and places the user left them in, with a bar that would run past the window's edge moved to a
// row of its own below its row.
#include <vector>

struct ToolbarPlace {
  int nRow = 0;    ///< the dock row (0 at the window's edge)
  int nPos = 0;    ///< the wanted left edge in the row, in pixels (a bar never overlaps the one before)
  int nWidth = 0;  ///< the bar's width in pixels

  bool operator==(const ToolbarPlace&) const = default;
};

/// The places of the bars (same order as given) in a dock nAvailable pixels wide. Bars that fit stay
/// where they are; a bar whose right edge would pass the dock's starts a new row after its own, the rows
/// after it moving down by one; a bar alone in its row that is placed too far right moves left. A bar
/// wider than the dock takes a row of its own at the left edge.
std::vector<ToolbarPlace> FitToolbarRows(const std::vector<ToolbarPlace>& bars, int nAvailable);

#pragma once
// The toolbars' layout the user made, kept apart from the one fitted to the window: a layout other than
// the last fitted is the user's move and becomes the wanted one; a fit never does. The wanted layout is
// what is saved, so a wrap made for a narrow window is not kept as the user's at the next start.
#include <vector>

#include "widgets/ToolbarRows.h"

class ToolbarLayout {
 public:
  /// The bars as they are now, in a window nAvailable pixels wide: true when they are to be fitted
  /// again (a bar was moved, or the width changed since the last fit). A moved layout becomes the wanted
  /// one; the widths are always taken, as a bar's width changes with its row.
  bool Take(const std::vector<ToolbarPlace>& now, int nAvailable);
  /// The places the fit gave the bars, for a window nAvailable pixels wide.
  void Fitted(const std::vector<ToolbarPlace>& placed, int nAvailable);
  /// The layout the user made (the first one seen until a bar is moved).
  const std::vector<ToolbarPlace>& Wanted() const { return m_wanted; }

 private:
  std::vector<ToolbarPlace> m_wanted;
  std::vector<ToolbarPlace> m_fitted;
  int m_nFittedWidth = -1;
};

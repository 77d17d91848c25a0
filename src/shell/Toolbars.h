#pragma once
// The three toolbars of the main window: their buttons in order and the texts under the buttons.
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct ToolbarDefinition {
  int nBarId;                ///< the bar's command id (its menu item shows and hides it)
  std::span<const int> ids;  ///< command ids in order; 0 is a separator
  std::string_view texts;    ///< one text per place, separators included, joined by "\n"
  int nButtonWidth;          ///< button size in pixels
  int nButtonHeight;
};

/// The main, display-items and display-options toolbars, in that order.
std::span<const ToolbarDefinition> MainFrameToolbars();

/// Cuts texts at every separator; the n-th piece (empty pieces counted) belongs to place n, and the last
/// piece runs to the end. UTF-8 never has a separator byte inside a character.
std::vector<std::string> SplitToolbarTexts(std::string_view texts, char separator = '\n');

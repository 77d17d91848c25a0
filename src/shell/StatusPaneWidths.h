#pragma once
// How wide the panes of a document window's status bar are: each pane but the first is as wide as the
// longest text it shows (the list window's and the graph window's texts alike) at the bar's font, with
// the widest digits in every place the pane's number can take; the first, the car's own description,
// takes what is left, so all six fit the window.
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "shell/ListViewTexts.h"

/// The longest texts a pane shows, with the widest digits in every place a number can take: nine of
/// money, five of entries, four of pages; empty for the first pane, which stretches.
std::vector<std::string_view> StatusPaneFitTexts(int nPane);

/// The room a pane needs besides its text: its frame and the text's indent on both sides.
inline constexpr int kStatusPaneMargin = 12;

/// A text's width in pixels at the bar's font.
using PaneTextWidth = std::function<int(std::string_view)>;

/// The widths to give the bar's panes, measured by `textWidth`: -1 (the rest of the bar) for the first,
/// the widest fit text and the margin for the others.
std::array<int, kStatusPaneCount> StatusPaneWidths(const PaneTextWidth& textWidth);

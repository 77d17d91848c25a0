#pragma once
// How wide the panes of a document window's status bar are: each pane but the first is as wide as the
// longest text it shows (the list window's and the graph window's texts alike) at the bar's font, with
// the widest digits in every place the pane's number can take; the first, the car's own description,
// takes what is left. A bar too narrow for all six takes the room from the panes whose texts can be
// cut with an ellipsis, never from the money and page panes, and keeps the description in sight.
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

/// The text whose width the description keeps however narrow the bar: ten full-width characters.
inline constexpr std::string_view kStatusDescriptionRoomText = "　　　　　　　　　　";

/// `wanted` (as StatusPaneWidths gives them) fitted to a bar `nBarWidth` wide: while the other panes
/// leave the description `nDescriptionRoom` they keep their widths; past that the fuel-economy, distance
/// and period panes give up room, each in proportion to its width and down to its margin, and the money
/// and page panes keep theirs. The description (-1) takes what is left.
std::array<int, kStatusPaneCount> FitStatusPanes(const std::array<int, kStatusPaneCount>& wanted,
                                                 int nBarWidth, int nDescriptionRoom);

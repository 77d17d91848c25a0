#pragma once
// How wide the panes of a document window's status bar are. Each pane but the first wants the width of
// the longest text it shows (the list window's and the graph window's texts alike) at the bar's font,
// with the widest digits in every place the pane's number can take; the first, the car's own
// description, takes what is left. A bar too narrow for that gives up, in order: the room the panes'
// texts do not use now, then the description's beyond ten characters, then the fuel-economy, distance
// and period panes' (their texts cut with an ellipsis); the money and page panes always show their texts
// whole.
#include <array>
#include <functional>
#include <string>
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

/// What each pane's text needs now, measured by `textWidth`: its width and the margin.
std::array<int, kStatusPaneCount> StatusPaneNeeds(const std::array<std::string, kStatusPaneCount>& texts,
                                                  const PaneTextWidth& textWidth);

/// The panes fitted to a bar `nBarWidth` wide: `wanted` as StatusPaneWidths gives them, `shown` as
/// StatusPaneNeeds gives them (the first, the description's). Past what the bar holds of the wanted
/// widths and the whole description, the panes give up the room their texts leave unused, each in
/// proportion to it; then the description gives up room down to `nDescriptionRoom` (or its text's, if
/// less); then the fuel-economy, distance and period panes give up room, each in proportion to its
/// text's width and down to its margin. The money and page panes keep their texts whole; a pane whose
/// text is wider than it wants grows to the text. The description (-1) takes what is left.
std::array<int, kStatusPaneCount> FitStatusPanes(const std::array<int, kStatusPaneCount>& wanted,
                                                 const std::array<int, kStatusPaneCount>& shown,
                                                 int nBarWidth, int nDescriptionRoom);

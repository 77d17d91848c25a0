#pragma once
// How wide the panes of a document window's status bar are: each pane but the first is as wide as the
// longest text it shows (the list window's and the graph window's texts alike); the first, the car's
// own description, takes what is left, so all six fit the window.
#include <string_view>
#include <vector>

/// The longest texts a pane shows, with the widest digits in every place a number can take; empty for
/// the first pane, which stretches.
std::vector<std::string_view> StatusPaneFitTexts(int nPane);

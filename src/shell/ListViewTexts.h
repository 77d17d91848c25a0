#pragma once
// The texts the list window shows around its lists: the seven tabs and the six panes of its status bar.
#include <array>
#include <string>

class CTavimorDoc;

inline constexpr int kListTabCount = 7;
/// The tab texts by ListTab, their half-width and full-width spaces as they stand.
extern const std::array<const char*, kListTabCount> g_strListTabText;

/// The window text of the list window (the caption uses it).
extern const char* const g_strListWindowText;
/// The window text of the graph window.
extern const char* const g_strGraphWindowText;

inline constexpr int kStatusPaneCount = 6;
/// The runs of spaces whose width sets each pane's width.
extern const std::array<const char*, kStatusPaneCount> g_strStatusPaneWidthText;

/// The six pane texts of a document: car description, fuel economy, average driving distance, money
/// total, the dates of the oldest and newest entry, the number of entries.
std::array<std::string, kStatusPaneCount> ListViewPaneTexts(const CTavimorDoc& doc);

#pragma once
// Which entries a list tab or a graph type shows: the one entry filter shared by the list window, the
// graph window and the document.
class CLog;

inline constexpr int kLogTabFilterCount = 7;

/// Whether the entry is shown under selector 0 to 6; null gives false. Any other selector is an internal
/// inconsistency: strBadSelector is shown and the program ends.
bool LogShownUnder(int nSelector, CLog* pLog, const char* strBadSelector);

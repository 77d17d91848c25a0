#pragma once
// The columns of the list window: the log list's table per tab, the alarm list's table, and the width
// lookups by title.
#include <span>
#include <string_view>

struct ListColumnDef {
  const char* strTitle;
  int nWidth;
};

/// The text of a cell or title whose entry does not fit its tab (a damaged file only).
inline constexpr const char* kListErrorText = "ｴﾗｰ";
/// The width such a column gets.
inline constexpr int kListErrorColumnWidth = 80;

/// The log list's columns of a tab (0 to 6; tabs 3 and 5 share one table). Any other tab: empty.
std::span<const ListColumnDef> LogListColumns(int nTab);
/// The alarm list's seven columns.
std::span<const ListColumnDef> AlarmListColumns();

/// The log list's width of a column title; "ｴﾗｰ" gets kListErrorColumnWidth; an unknown title is an
/// internal inconsistency that ends the program.
int GetListColumnWideInView(std::string_view strTitle);
/// The same for the alarm list.
int GetListColumnWideAlarmInViewAlarmList(std::string_view strTitle);

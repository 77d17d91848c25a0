#pragma once
// The sort state of the editing dialogs' lists: a click on a new column sets the direction flag to 1,
// a click on the same column inverts it. Flag 1 is the first order of every sortable list (numbers
// largest first, then decimals largest first, then texts ascending without case), flag 0 its reverse.
#include <functional>
#include <string>
#include <vector>

struct ListSortState {
  int m_nSortSubItem = -1;
  int m_bSortFlag = 0;
  /// The header of column nColumn was clicked.
  void Click(int nColumn);
};

/// True when cell a sorts before cell b under the direction flag.
bool ListCellLess(const std::string& a, const std::string& b, int bSortFlag);

/// Sorts the row indices stably by cellText(row) under the flag; the texts are read once per row.
void SortListRows(std::vector<std::size_t>& rows, const std::function<std::string(std::size_t)>& cellText,
                  int bSortFlag);

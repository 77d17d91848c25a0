/*
 * Both sorts compare keys made from the cell texts, so a single pair and a whole list follow the
 * same order.
 */
#include "dialogs/ListSort.h"

#include "widgets/ListColumnOrder.h"

void ListSortState::Click(int nColumn) {
  if (nColumn == m_nSortSubItem) {
    m_bSortFlag = m_bSortFlag ? 0 : 1;
  } else {
    m_bSortFlag = 1;
    m_nSortSubItem = nColumn;
  }
}

bool ListCellLess(const std::string& a, const std::string& b, int bSortFlag) {
  const int c = CompareListSortKeys(MakeListSortKey(a), MakeListSortKey(b));
  // Equal keys give false under either flag, as a strict ordering needs.
  return bSortFlag ? c < 0 : c > 0;
}

void SortListRows(std::vector<std::size_t>& rows, const std::function<std::string(std::size_t)>& cellText,
                  int bSortFlag) {
  std::vector<ListSortKey> keys;
  keys.reserve(rows.size());
  for (std::size_t row : rows) keys.push_back(MakeListSortKey(cellText(row)));
  std::vector<std::size_t> sorted;
  sorted.reserve(rows.size());
  // The overload called here returns positions in keys, not rows: for rows {4, 7} and positions
  // {1, 0} the result is {7, 4}.
  for (std::size_t i : SortListRows(keys, bSortFlag != 0)) sorted.push_back(rows[i]);
  rows = std::move(sorted);
}

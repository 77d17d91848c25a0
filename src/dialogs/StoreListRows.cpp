/*
 * Keeps two index lists: rows point to store records, and the selection points to rows. A refill
 * drops the selection, a sort carries it over by record, and MovedToFront renumbers the records
 * while the row order and selection stay.
 */
#include "dialogs/StoreListRows.h"

#include <algorithm>

void StoreListRows::SetSelection(std::vector<std::size_t> rows) {
  // The order is needed twice: unique drops only adjacent duplicates, and trimming from the back
  // relies on the largest rows standing last.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  while (!rows.empty() && rows.back() >= m_rows.size()) rows.pop_back();
  m_selection = std::move(rows);
}

void StoreListRows::Refill(std::size_t count, const std::function<bool(std::size_t)>& shown) {
  m_rows.clear();
  for (std::size_t i = 0; i < count; ++i)
    if (shown(i)) m_rows.push_back(i);
  m_selection.clear();
}

void StoreListRows::SortRows(const std::function<std::string(std::size_t)>& recordText) {
  std::size_t count = 0;
  for (std::size_t record : m_rows) count = std::max(count, record + 1);
  // Taken before the sort, while the selection still matches the old row order.
  const std::vector<bool> selected = SelectedRecords(count);
  SortListRows(m_rows, recordText, m_sort.m_bSortFlag);
  m_selection.clear();
  for (std::size_t row = 0; row < m_rows.size(); ++row)
    if (selected[m_rows[row]]) m_selection.push_back(row);
}

void StoreListRows::SelectFirstRow() {
  m_selection.clear();
  if (!m_rows.empty()) m_selection.push_back(0);
}

std::vector<bool> StoreListRows::SelectedRecords(std::size_t count) const {
  std::vector<bool> selected(count, false);
  for (std::size_t row : m_selection) selected[m_rows[row]] = true;
  return selected;
}

void StoreListRows::MovedToFront(std::size_t index) {
  // For index 2, record 2 becomes 0, records 0 and 1 become 1 and 2, and record 3 keeps its
  // number.
  for (std::size_t& record : m_rows) {
    if (record == index)
      record = 0;
    else if (record < index)
      ++record;
  }
}

#pragma once
// The rows of a list dialog over a settings store: which records are shown and in what order, which
// rows are selected, and the sort state. Rows are indices into the store's list.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/ListSort.h"

class StoreListRows {
 public:
  virtual ~StoreListRows() = default;

  virtual int ColumnCount() const = 0;
  virtual std::string ColumnTitle(int nColumn) const = 0;
  virtual int ColumnWidth(int nColumn) const = 0;
  virtual std::string CellText(std::size_t row, int nColumn) const = 0;
  /// The header of a column was clicked: the rows are sorted by it.
  virtual void OnLvnColumnclickList(int nColumn) = 0;

  std::size_t RowCount() const { return m_rows.size(); }
  /// The rows now selected in the list, in any order.
  void SetSelection(std::vector<std::size_t> rows);
  /// The selected rows in row order.
  const std::vector<std::size_t>& Selection() const { return m_selection; }
  bool IsAnySelected() const { return !m_selection.empty(); }

  ListSortState m_sort;

 protected:
  /// Rows anew over a store of count records: the shown ones in store order; nothing selected.
  void Refill(std::size_t count, const std::function<bool(std::size_t)>& shown);
  /// Sorts the rows by the texts of their records under the sort state; the selection follows its
  /// records.
  void SortRows(const std::function<std::string(std::size_t)>& recordText);
  /// Row 0 alone selected, when there is one.
  void SelectFirstRow();
  /// Per record of the store: whether a selected row shows it.
  std::vector<bool> SelectedRecords(std::size_t count) const;
  std::size_t RecordOf(std::size_t row) const { return m_rows[row]; }
  /// The store's record at index moved to its head: the rows keep showing their records.
  void MovedToFront(std::size_t index);

 private:
  std::vector<std::size_t> m_rows;
  std::vector<std::size_t> m_selection;
};

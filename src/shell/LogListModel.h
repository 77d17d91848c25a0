#pragma once
// The rows behind the list window's two virtual lists: which entries one tab lists, in document order or
// sorted by a column, its header, and the alarm list's rows. Rows point at entries and are rebuilt on
// every refresh, the document's change notice; until then the texts of the rows shown and the sort keys
// of the columns clicked are kept, so that scrolling, painting and sorting read no entry twice.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "shell/ListColumns.h"
#include "widgets/ListColumnOrder.h"
#include "widgets/ListHeaderColumn.h"

class CLog;
class CTavimorDoc;

struct ListRow {
  CLog* pLog = nullptr;
  std::size_t nLogPos = 0;  // the entry's index in the document's list
};

class LogListModel {
 public:
  /// The entries tab nTab lists, in document order; the header follows the first row's entry (none on an
  /// empty tab). Forgets the kept texts and keys.
  void Build(CTavimorDoc& doc, int nTab);
  int Tab() const { return m_nTab; }
  int RowCount() const { return static_cast<int>(m_rows.size()); }
  const ListRow& Row(int nRow) const { return m_rows[static_cast<std::size_t>(nRow)]; }
  const std::vector<ListHeaderColumn>& Header() const { return m_header; }
  /// The cell's text, made from the entry the first time a row is asked for.
  std::string CellText(int nRow, int nColumn) const;
  int Icon(int nRow) const;
  /// The row of an entry, or -1.
  int RowOf(const CLog* pLog) const;

  /// A click on a column header: the same column flips the order, another starts with the first order
  /// (numbers largest first, texts ascending). The rows are sorted on the column's keys, each cell read
  /// once until the next Build.
  void ClickColumn(int nColumn);
  int SortColumn() const { return m_nSortColumn; }
  int SortOrder() const { return m_nSortOrder; }

 private:
  const std::vector<std::string>& RowTexts(const ListRow& row) const;

  int m_nTab = 0;
  std::vector<ListRow> m_rows;
  std::vector<ListRow> m_documentRows;  // the rows in document order, which the keys follow
  std::vector<ListHeaderColumn> m_header;
  mutable std::unordered_map<std::size_t, std::vector<std::string>> m_texts;  // by the entry's index
  std::vector<std::vector<ListSortKey>> m_keys;  // by column, empty until clicked
  int m_nSortColumn = -1;
  int m_nSortOrder = 0;
};

class AlarmListModel {
 public:
  /// The newest maintenance entries with a raised alarm, acknowledged ones by the document's option.
  void Build(CTavimorDoc& doc);
  int RowCount() const { return static_cast<int>(m_rows.size()); }
  const ListRow& Row(int nRow) const { return m_rows[static_cast<std::size_t>(nRow)]; }
  /// The seven columns, kept when there is no row.
  static std::vector<ListHeaderColumn> Header();
  std::string CellText(int nRow, int nColumn) const;
  int Icon(int nRow) const;

 private:
  std::vector<ListRow> m_rows;
};

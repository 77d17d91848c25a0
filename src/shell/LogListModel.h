#pragma once
// The rows behind the list window's two virtual lists: which entries one tab lists, in document order or
// sorted by a column, its header, and the alarm list's rows. Rows point at entries and are rebuilt on
// every refresh.
#include <cstddef>
#include <string>
#include <vector>

#include "shell/ListColumns.h"

class CLog;
class CTavimorDoc;

struct ListRow {
  CLog* pLog = nullptr;
  std::size_t nLogPos = 0;  // the entry's index in the document's list
};

struct ListHeaderColumn {
  std::string strTitle;
  int nWidth = 0;
};

class LogListModel {
 public:
  /// The entries tab nTab lists, in document order; the header follows the first row's entry (none on an
  /// empty tab).
  void Build(CTavimorDoc& doc, int nTab);
  int Tab() const { return m_nTab; }
  int RowCount() const { return static_cast<int>(m_rows.size()); }
  const ListRow& Row(int nRow) const { return m_rows[static_cast<std::size_t>(nRow)]; }
  const std::vector<ListHeaderColumn>& Header() const { return m_header; }
  std::string CellText(int nRow, int nColumn) const;
  int Icon(int nRow) const;
  /// The row of an entry, or -1.
  int RowOf(const CLog* pLog) const;

  /// A click on a column header: the same column flips the order, another starts with the first order
  /// (numbers largest first, texts ascending). The rows are sorted once, each cell read once.
  void ClickColumn(int nColumn);
  int SortColumn() const { return m_nSortColumn; }
  int SortOrder() const { return m_nSortOrder; }

 private:
  int m_nTab = 0;
  std::vector<ListRow> m_rows;
  std::vector<ListHeaderColumn> m_header;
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

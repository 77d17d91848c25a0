#pragma once
// The fuel-economy totals window (189) without its controls: its own copy of the totals read from the
// totals file of the method, the six period tabs, the rows a tab lists and their order after a click on
// a column header.
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/Types.h"

class CNenpiSyuukeiData;
class CSyuukeiData1;

class CToolSyuukeiNenpiDlgModel {
 public:
  static constexpr int kTabCount = 6;
  static const std::array<const char*, kTabCount> kTabText;
  static constexpr int kColumnWidth = 130;

  CToolSyuukeiNenpiDlgModel();
  ~CToolSyuukeiNenpiDlgModel();

  /// The window opens: the saved tab (0 when out of range), a new totals collection of the method read
  /// from the file of strTitle, no sort, the rows of the tab.
  void OnInitDialog(const std::string& strTitle);
  /// The method's flag and its label ("詳細集計" or "標準集計"); another value is an internal error.
  void SetStrSyuukeiHouhouSyousai(BOOL bNenpiSyuukeiSyousai);
  /// Reads the totals of the method afresh (every showing of the window) and lists the tab's rows.
  void ResetSyuukeiHouhou(BOOL bNenpiSyuukeiSyousai, const std::string& strTitle);
  void OnTcnSelchangeTab(int nTab);
  /// A click on a column header: the same column flips the direction, another starts with numbers from
  /// the largest down and texts ascending.
  void OnLvnColumnclickList(int nColumn);
  /// Closing (either way): the tab shown becomes the tab to keep.
  void OnOK() { m_nTabSaved = m_nTabCurrent; }

  /// The rows the tab lists, in their present order.
  std::size_t RowCount() const { return m_rows.size(); }
  const CNenpiSyuukeiData& Row(std::size_t nRow) const { return *m_rows[nRow]; }
  std::string CellText(std::size_t nRow, int nColumn) const;
  static int ColumnCount();
  static std::string ColumnTitle(int nColumn);

  std::unique_ptr<CSyuukeiData1> m_pSyuukeiData1;
  int m_nTabCurrent = 0;
  int m_nSortColumn = -1;
  int m_bSortFlag = 0;
  BOOL m_bNenpiSyuukeiSyousai = 0;
  std::string m_strSyuukeiHouhou;
  int m_nTabSaved = 0;  ///< set by the owner before the window opens; the tab when it closed

 private:
  /// Reads the file of the method into the collection (no rows when it cannot be read).
  void Load(const std::string& strTitle);
  /// The rows of the current tab in the collection's order.
  void SetListData();

  std::vector<const CNenpiSyuukeiData*> m_rows;
};

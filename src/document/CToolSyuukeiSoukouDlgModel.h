#pragma once
// The driving totals window (196) without its controls: its own copy of the driving totals read from
// the totals file and the rows listed by period tab.
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class CSoukouSyuukeiData;
class CSyukeiData3Soukou;

class CToolSyuukeiSoukouDlgModel {
 public:
  static constexpr int kTabCount = 6;
  static constexpr int kColumnCount = 34;
  static constexpr int kColumnWidth = 120;

  CToolSyuukeiSoukouDlgModel();
  ~CToolSyuukeiSoukouDlgModel();

  /// The window opens: the totals read from the file of strTitle, the kept tab selected (0 when out of
  /// range) and its rows listed.
  void OnInitDialog(const std::string& strTitle);
  void OnTcnSelchangeTab(int nTab);
  /// The title of column 0 to 33; another column is an internal error.
  static std::string GetColumnDataInDlg(int nSubItem);

  std::size_t RowCount() const { return m_rows.size(); }
  std::string CellText(std::size_t nRow, int nColumn) const;

  std::unique_ptr<CSyukeiData3Soukou> m_pSyukeiData3Soukou;
  int m_nTab = 0;  ///< set before the run, read after it

 private:
  void SetListData();

  std::vector<const CSoukouSyuukeiData*> m_rows;
};

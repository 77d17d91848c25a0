#pragma once
// The money log window (194) without its controls: a copy of the selected entry's header texts and money
// lines, the category tabs, the lines a tab lists and the sum of their totals with expenses.
#include <array>
#include <string>
#include <vector>

#include "records/CMoneyLineData.h"

class CLog;

/// The header texts of an entry as the list window's entry windows show them.
struct EntryHeaderTexts {
  std::string strLogSyurui;  ///< the kind name of its element type
  std::string strHiduke;     ///< "%Y 年 %m月 %d日 %a"
  std::string strEventTitle;
  std::string strGaiyou;
  std::string strOdometer;  ///< the reading and the distance unit
};
EntryHeaderTexts MakeEntryHeaderTexts(CLog& log);

class CMoneyLogViewDlgModel {
 public:
  static constexpr int kMoneyLineMax = 50;
  static constexpr int kColumnCount = 13;

  /// The entry's header texts and a copy of its money lines with their count.
  void FillFromLog(CLog& log);
  /// The tab names from the money categories; the kept tab (0 when out of range); the rows.
  void OnInitDialog();
  void OnTcnSelchangeTab(int nTab);
  /// Lists the lines of the tab in line order and sums their totals with expenses.
  void SetListMoneyData2();
  /// Whether line i is listed under tab nTab.
  bool IsDispLine(int i, int nTab) const;

  int RowCount() const { return static_cast<int>(m_rows.size()); }
  /// The line a row shows.
  int RowLine(int nRow) const { return m_rows[static_cast<std::size_t>(nRow)]; }
  std::string CellText(int nRow, int nColumn) const;
  static std::string ColumnTitle(int nColumn);
  static int ColumnWidth(int nColumn);

  int m_nTabCurSel = 0;  ///< set before the window opens, read when it closes
  int m_nTabCount = 0;
  std::vector<std::string> m_strTabName;
  std::array<CMoneyLineData, kMoneyLineMax> m_aMoneyLine;
  int m_nMoneyLineCount = 0;
  EntryHeaderTexts m_header;
  int m_nGoukeiKingaku = 0;

 private:
  std::vector<int> m_rows;
};

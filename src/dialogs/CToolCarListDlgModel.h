#pragma once
// The car list dialog without its window: the store "CarData.cdt", the rows of the shown tab in store
// or sorted order, the selection, the button states, deleting and choosing a car.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/ListSort.h"

class CSetteiCarData;
class CSetteiCarFile;

class CToolCarListDlgModel {
 public:
  static const std::array<const char*, 3> kTabNames;

  CToolCarListDlgModel();
  ~CToolCarListDlgModel();

  /// Loads the store and fills the first tab; no row is selected.
  void OnInitDialog();

  int ColumnCount() const;
  std::string ColumnTitle(int nColumn) const;
  int ColumnWidth(int nColumn) const;
  std::size_t RowCount() const { return m_rows.size(); }
  std::string CellText(std::size_t row, int nColumn) const;

  /// Another tab: its rows in store order, nothing selected; the sort state stays.
  void OnTcnSelchangeTab(int iTab);
  /// The header of a column was clicked: the rows are sorted by it.
  void OnLvnColumnclickList(int nColumn);
  /// The rows now selected in the list.
  void SetSelection(const std::vector<std::size_t>& rows) { m_selection = rows; }
  const std::vector<std::size_t>& Selection() const { return m_selection; }

  bool IsSakujoEnabled() const { return !m_selection.empty(); }
  bool IsOkEnabled() const { return m_nCarListMode == 0 && !m_selection.empty(); }
  std::string CancelText() const { return m_nCarListMode == 1 ? "戻る" : "ｷｬﾝｾﾙ"; }

  /// Asks, then removes the cars of the selected rows and saves the store once.
  void OnBnClickedButtonSakujo();
  /// Pick mode: the first selected car heads the store, which is saved, and a copy of it is handed
  /// back. False (after the message) when no row is selected.
  bool OnOK();

  int m_nCarListMode = 1;  ///< 1 manage, 0 pick
  int m_iTab = 0;
  ListSortState m_sort;
  /// The chosen car after OK: a copy, never a record of the store.
  std::unique_ptr<CSetteiCarData> m_pSetteiCarData;

 private:
  void SetListData();

  std::unique_ptr<CSetteiCarFile> m_pSetteiCarFile;
  std::vector<std::size_t> m_rows;  ///< store index per row
  std::vector<std::size_t> m_selection;
};

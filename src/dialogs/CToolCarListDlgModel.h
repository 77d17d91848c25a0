#pragma once
// The car list dialog without its window: the store "CarData.cdt", the rows of the shown tab in store
// or sorted order, the selection, the button states, deleting and choosing a car.
#include <array>
#include <memory>
#include <string>

#include "dialogs/StoreListDlgModel.h"
#include "settings/CSetteiCarData.h"
#include "settings/CSetteiCarFile.h"

class CToolCarListDlgModel : public StoreListDlgModel<CSetteiCarFile, CSetteiCarData> {
 public:
  static const std::array<const char*, 3> kTabNames;

  CToolCarListDlgModel();
  ~CToolCarListDlgModel() override;

  /// Loads the store and fills the first tab; no row is selected.
  void OnInitDialog();

  int ColumnCount() const override;
  std::string ColumnTitle(int nColumn) const override;
  int ColumnWidth(int nColumn) const override;

  /// Another tab: its rows in store order, nothing selected; the sort state stays.
  void OnTcnSelchangeTab(int iTab);

  bool IsSakujoEnabled() const { return IsAnySelected(); }
  bool IsOkEnabled() const { return m_nCarListMode == 0 && IsAnySelected(); }
  std::string CancelText() const { return m_nCarListMode == 1 ? "戻る" : "ｷｬﾝｾﾙ"; }

  /// Asks, then removes the cars of the selected rows and saves the store once.
  void OnBnClickedButtonSakujo() { DeleteSelected(); }
  /// Pick mode: the first selected car heads the store, which is saved, and a copy of it is handed
  /// back. False (after the message) when no row is selected.
  bool OnOK();

  int m_nCarListMode = 1;  ///< 1 manage, 0 pick
  int m_iTab = 0;
  /// The chosen car after OK: a copy, never a record of the store.
  std::unique_ptr<CSetteiCarData> m_pSetteiCarData;

 protected:
  std::string Cell(const CSetteiCarData& car, int nColumn) const override {
    return car.GetListData(m_iTab, nColumn);
  }

 private:
  std::unique_ptr<CSetteiCarFile> m_pSetteiCarFile;
};

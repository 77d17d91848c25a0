#pragma once
// The favourite shop list without its window: the store "okiniiriShop.dat" filtered by category, its
// sorting, selection and buttons, new, edit, delete, the shops' addresses and the choice of a shop.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/COkiniiriShopShinkiDlgModel.h"
#include "dialogs/StoreListDlgModel.h"
#include "settings/CSetteiShopData.h"
#include "settings/CSetteiShopFile.h"

class COkiniiriShopDlgModel : public StoreListDlgModel<CSetteiShopFile, CSetteiShopData> {
 public:
  /// Runs the editor on its model; true when it ended with OK.
  using ShinkiRunner = std::function<bool(COkiniiriShopShinkiDlgModel&)>;
  static const char kAll[];  ///< "ＡＬＬ": every shop

  COkiniiriShopDlgModel();
  ~COkiniiriShopDlgModel() override;

  /// Loads the store and fills the list for m_strShopSyubetu; no row is selected.
  void OnInitDialog();

  int ColumnCount() const override { return 11; }
  std::string ColumnTitle(int nColumn) const override;
  int ColumnWidth(int nColumn) const override { return nColumn == 3 ? 87 : 100; }

  /// The category list: "ＡＬＬ", then the 20 shop categories.
  static std::vector<std::string> ComboEntries();
  /// OK, 編集, 削除 and ﾎｰﾑﾍﾟｰｼﾞ.
  bool IsButtonEnabled() const { return IsAnySelected(); }

  /// Entry index of the category list picked by the user.
  void OnCbnSelchangeComboSyubetu(int index);
  void OnBnClickedButtonShinki(const ShinkiRunner& run);
  void OnBnClickedButtonHensyuu(const ShinkiRunner& run);
  void OnBnClickedButtonSakujo() { DeleteSelected(); }
  void OnBnClickedButtonHomePage() const { OpenSelectedURLs(&CSetteiShopData::m_strURL, &CSetteiShopData::m_strShopName); }
  /// The first selected shop heads the store, which is saved, and a copy of it is handed back. False
  /// (after the message) when no row is selected.
  bool OnOK();

  std::string m_strShopSyubetu;
  int m_nComboSyubetu = -1;  ///< selected entry of the category list, -1 none
  /// The chosen shop after OK: a copy, never a record of the store.
  std::unique_ptr<CSetteiShopData> m_pSetteiShopData;

 protected:
  std::string Cell(const CSetteiShopData& shop, int nColumn) const override { return shop.GetListData(nColumn); }
  bool IsShown(const CSetteiShopData& shop) const override;
  DWORD SerialOf(const CSetteiShopData& shop) const override { return static_cast<DWORD>(shop.m_nShopNo); }

 private:
  /// After the editor's OK: its category becomes the list's and is selected when it is a table entry.
  void TakeSyubetu(const COkiniiriShopShinkiDlgModel& editor);

  std::unique_ptr<CSetteiShopFile> m_pSetteiShopFile;
};

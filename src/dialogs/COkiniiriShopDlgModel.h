#pragma once
// The favourite shop list without its window: the store "okiniiriShop.dat" filtered by category, its
// sorting, selection and buttons, new, edit, delete, the shops' addresses and the choice of a shop.
#include <memory>
#include <string>
#include <vector>

#include "dialogs/COkiniiriShopShinkiDlgModel.h"
#include "dialogs/FavouriteListDlgModel.h"
#include "settings/CSetteiShopData.h"
#include "settings/CSetteiShopFile.h"

class COkiniiriShopDlgModel
    : public FavouriteListDlgModel<CSetteiShopFile, CSetteiShopData, COkiniiriShopShinkiDlgModel> {
 public:
  static const char kAll[];  ///< "ＡＬＬ": every shop

  COkiniiriShopDlgModel();
  ~COkiniiriShopDlgModel() override;

  /// Loads the store and fills the list for m_strShopSyubetu; no row is selected.
  void OnInitDialog() { OpenList(); }

  int ColumnCount() const override { return 11; }
  std::string ColumnTitle(int nColumn) const override;
  int ColumnWidth(int nColumn) const override { return nColumn == 3 ? 87 : 100; }
  /// "ＡＬＬ", then the 20 shop categories.
  std::vector<std::string> ComboEntries() const override;

  void OnCbnSelchangeComboSyubetu(int index) { OnComboSelchange(index); }
  void OnBnClickedButtonHomePage() const {
    OpenSelectedURLs(&CSetteiShopData::m_strURL, &CSetteiShopData::m_strShopName);
  }

  /// in: the category shown first ("ＡＬＬ" for every shop); out: the category shown last.
  std::string m_strShopSyubetu;
  /// The chosen shop after OK: a copy, never a record of the store.
  std::unique_ptr<CSetteiShopData> m_pSetteiShopData;

 protected:
  std::string Cell(const CSetteiShopData& shop, int nColumn) const override {
    return shop.GetListData(nColumn);
  }
  bool IsShown(const CSetteiShopData& shop) const override;
  DWORD SerialOf(const CSetteiShopData& shop) const override { return static_cast<DWORD>(shop.m_nShopNo); }
  void SetSerial(CSetteiShopData& shop, int no) const override { shop.m_nShopNo = no; }

  void PresetEditor(COkiniiriShopShinkiDlgModel& editor, const std::string& filter) const override {
    editor.m_strShopSyubetu = filter;
  }
  void FromRecord(COkiniiriShopShinkiDlgModel& editor, const CSetteiShopData& shop) const override {
    editor.FromShopData(shop);
  }
  void ToRecord(const COkiniiriShopShinkiDlgModel& editor, CSetteiShopData& shop) const override {
    editor.ToShopData(shop);
  }
  std::string FilterOf(const COkiniiriShopShinkiDlgModel& editor) const override {
    return editor.m_strShopSyubetu;
  }
  /// Table entry i is list entry i + 1; "ＡＬＬ" or a typed category is none.
  int ComboEntryOf(const COkiniiriShopShinkiDlgModel& editor) const override;

 private:
  std::unique_ptr<CSetteiShopFile> m_pSetteiShopFile;
};

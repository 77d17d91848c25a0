#pragma once
// The favourite maintenance item list without its window: the store "okiniiriItem.dat" shown for one
// periodic category, its selection and buttons, new, edit, delete, the addresses and the choice.
#include <memory>
#include <string>
#include <vector>

#include "dialogs/COkiniiriItemShinkiDlgModel.h"
#include "dialogs/FavouriteListDlgModel.h"
#include "settings/CSetteiItemData.h"
#include "settings/CSetteiItemFile.h"

class COkiniiriItemDlgModel
    : public FavouriteListDlgModel<CSetteiItemFile, CSetteiItemData, COkiniiriItemShinkiDlgModel> {
 public:
  COkiniiriItemDlgModel();
  ~COkiniiriItemDlgModel() override;

  /// Loads the store and lists m_strSyubetu's items; row 0 is selected when there is one.
  void OnInitDialog() {
    OpenList();
    SelectFirstRow();
  }

  int ColumnCount() const override { return 4; }
  std::string ColumnTitle(int nColumn) const override;
  int ColumnWidth(int) const override { return 130; }
  /// The eight periodic categories.
  std::vector<std::string> ComboEntries() const override;
  /// The item list keeps the store's order: a header click sorts nothing.
  void OnLvnColumnclickList(int) override {}

  void OnCbnSelchangeComboSyubetu(int index) { OnComboSelchange(index); }
  void OnBnClickedButtonHomePage() const {
    OpenSelectedURLs(&CSetteiItemData::m_strURL, &CSetteiItemData::m_strHinmei);
  }

  /// in: the category shown first; out: the category shown last.
  std::string m_strSyubetu;
  /// The chosen item after OK: a copy, never a record of the store.
  std::unique_ptr<CSetteiItemData> m_pSelectItemData;

 protected:
  std::string Cell(const CSetteiItemData& item, int nColumn) const override {
    return item.GetListData(nColumn);
  }
  bool IsShown(const CSetteiItemData& item) const override { return item.m_strTeikiSyumoku == m_strSyubetu; }

  void PresetEditor(COkiniiriItemShinkiDlgModel& editor, const std::string& filter) const override {
    editor.m_strSyubetu = filter;
  }
  void FromRecord(COkiniiriItemShinkiDlgModel& editor, const CSetteiItemData& item) const override {
    editor.FromItemData(item);
  }
  void ToRecord(const COkiniiriItemShinkiDlgModel& editor, CSetteiItemData& item) const override {
    editor.ToItemData(item);
  }
  std::string FilterOf(const COkiniiriItemShinkiDlgModel& editor) const override {
    return editor.m_strSyubetu;
  }
  int ComboEntryOf(const COkiniiriItemShinkiDlgModel&) const override { return -1; }

 private:
  std::unique_ptr<CSetteiItemFile> m_pSetteiItemFile;
};

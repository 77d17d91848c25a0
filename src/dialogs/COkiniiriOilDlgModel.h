#pragma once
// The favourite oil list without its window: the store "okiniirioil.dat" shown for one oil type, its
// sorting, selection and buttons, new, edit, delete, the addresses and the choice of an oil.
#include <memory>
#include <string>
#include <vector>

#include "dialogs/COkiniiriOilShinkiDlgModel.h"
#include "dialogs/FavouriteListDlgModel.h"
#include "settings/CSetteiOilData.h"
#include "settings/CSetteiOilFile.h"

class COkiniiriOilDlgModel
    : public FavouriteListDlgModel<CSetteiOilFile, CSetteiOilData, COkiniiriOilShinkiDlgModel> {
  using Base = FavouriteListDlgModel<CSetteiOilFile, CSetteiOilData, COkiniiriOilShinkiDlgModel>;

 public:
  COkiniiriOilDlgModel();
  ~COkiniiriOilDlgModel() override;

  /// Loads the store and lists the oils of m_strOilType; row 0 is selected when there is one.
  void OnInitDialog();

  int ColumnCount() const override { return 6; }
  std::string ColumnTitle(int nColumn) const override;
  int ColumnWidth(int nColumn) const override { return nColumn == 3 ? 87 : 100; }
  /// The 15 oil types.
  std::vector<std::string> ComboEntries() const override;

  /// m_strOilType's number into m_wOilType; a name that matches none changes nothing.
  void StrToWordOilType();
  void OnCbnSelchangeComboOilType(int index) {
    OnComboSelchange(index);
    ShowEditorType();
  }
  /// A new favourite needs an oil type: without one its message and nothing else.
  void OnBnClickedButtonShinki(const ShinkiRunner& run);
  void OnBnClickedButtonHensyuu(const ShinkiRunner& run);
  void OnBnClickedButtonHomePage() const {
    OpenSelectedURLs(&CSetteiOilData::m_strURL, &CSetteiOilData::m_strOilName);
  }

  WORD m_wOilType = 0;  ///< the type number of the list's filter
  /// in: the oil type shown first; out: after OK the chosen oil's type name, else the type shown last.
  std::string m_strOilType;
  /// The chosen oil after OK: a copy, never a record of the store.
  std::unique_ptr<CSetteiOilData> m_pSetteiOilData;

 protected:
  std::string Cell(const CSetteiOilData& oil, int nColumn) const override { return oil.GetListData(nColumn); }
  bool IsShown(const CSetteiOilData& oil) const override { return oil.m_wOilType == m_wOilType; }

  void PresetEditor(COkiniiriOilShinkiDlgModel& editor, const std::string& filter) const override;
  void FromRecord(COkiniiriOilShinkiDlgModel& editor, const CSetteiOilData& oil) const override {
    editor.FromOilData(oil);
  }
  void ToRecord(const COkiniiriOilShinkiDlgModel& editor, CSetteiOilData& oil) const override;
  std::string FilterOf(const COkiniiriOilShinkiDlgModel& editor) const override {
    return editor.m_strOilType;
  }
  int ComboEntryOf(const COkiniiriOilShinkiDlgModel& editor) const override {
    return editor.ComboOilTypeIndex();
  }
  void OnChosen(const CSetteiOilData& oil) override;

 private:
  /// Runs a list action with the editor; true when the editor ended with OK.
  bool RunEditor(const ShinkiRunner& run, void (Base::*action)(const ShinkiRunner&));
  /// The list shows the oils of m_strOilType's number, row 0 selected.
  void ShowEditorType();

  std::unique_ptr<CSetteiOilFile> m_pSetteiOilFile;
};

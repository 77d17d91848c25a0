#pragma once
// The favourite additive list without its window: the store "okiniiriTenkazai.dat" shown for one use,
// its sorting, selection and buttons, new, edit, delete, the addresses and the choice of an additive.
#include <memory>
#include <string>
#include <vector>

#include "dialogs/COkiniiriTenkazaiShinkiDlgModel.h"
#include "dialogs/FavouriteListDlgModel.h"
#include "settings/CSetteiTenkazaiData.h"
#include "settings/CSetteiTenkazaiFile.h"

class COkiniiriTenkazaiDlgModel : public FavouriteListDlgModel<CSetteiTenkazaiFile, CSetteiTenkazaiData,
                                                               COkiniiriTenkazaiShinkiDlgModel> {
 public:
  COkiniiriTenkazaiDlgModel();
  ~COkiniiriTenkazaiDlgModel() override;

  /// Loads the store and fills the list for m_strYouto; row 0 is selected when there is one.
  void OnInitDialog() {
    OpenList();
    SelectFirstRow();
  }

  int ColumnCount() const override { return 4; }
  std::string ColumnTitle(int nColumn) const override;
  int ColumnWidth(int nColumn) const override { return nColumn == 3 ? 200 : 110; }
  /// The 14 uses of an additive.
  std::vector<std::string> ComboEntries() const override;

  void OnCbnSelchangeComboYouto(int index) { OnComboSelchange(index); }
  void OnBnClickedButtonHomePage() const {
    OpenSelectedURLs(&CSetteiTenkazaiData::m_strURL, &CSetteiTenkazaiData::m_strTenkazaiName);
  }

  /// in: the use shown first; out: after OK the chosen additive's use, else the use shown last.
  std::string m_strYouto;
  /// The chosen additive after OK: a copy, never a record of the store.
  std::unique_ptr<CSetteiTenkazaiData> m_pSetteiTenkazaiData;

 protected:
  std::string Cell(const CSetteiTenkazaiData& additive, int nColumn) const override {
    return additive.GetListData(nColumn);
  }
  bool IsShown(const CSetteiTenkazaiData& additive) const override {
    return additive.m_strYouto == m_strYouto;
  }
  DWORD SerialOf(const CSetteiTenkazaiData& additive) const override {
    return static_cast<DWORD>(additive.m_nTenkazaiNo);
  }
  void SetSerial(CSetteiTenkazaiData& additive, int no) const override { additive.m_nTenkazaiNo = no; }

  void PresetEditor(COkiniiriTenkazaiShinkiDlgModel& editor, const std::string& filter) const override {
    editor.m_strYouto = filter;
  }
  void FromRecord(COkiniiriTenkazaiShinkiDlgModel& editor,
                  const CSetteiTenkazaiData& additive) const override {
    editor.FromTenkazaiData(additive);
  }
  void ToRecord(const COkiniiriTenkazaiShinkiDlgModel& editor, CSetteiTenkazaiData& additive) const override {
    editor.ToTenkazaiData(additive);
  }
  std::string FilterOf(const COkiniiriTenkazaiShinkiDlgModel& editor) const override {
    return editor.m_strYouto;
  }
  int ComboEntryOf(const COkiniiriTenkazaiShinkiDlgModel& editor) const override {
    return editor.ComboYoutoIndex();
  }
  void OnChosen(const CSetteiTenkazaiData& additive) override { m_strYouto = additive.m_strYouto; }

 private:
  std::unique_ptr<CSetteiTenkazaiFile> m_pSetteiTenkazaiFile;
};

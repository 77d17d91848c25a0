#pragma once
// The favourite additive list without its window: the store "okiniiriTenkazai.dat" shown for one use,
// its sorting, selection and buttons, new, edit, delete, the addresses and the choice of an additive.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/COkiniiriTenkazaiShinkiDlgModel.h"
#include "dialogs/StoreListDlgModel.h"
#include "settings/CSetteiTenkazaiData.h"
#include "settings/CSetteiTenkazaiFile.h"

class COkiniiriTenkazaiDlgModel : public StoreListDlgModel<CSetteiTenkazaiFile, CSetteiTenkazaiData> {
 public:
  /// Runs the editor on its model; true when it ended with OK.
  using ShinkiRunner = std::function<bool(COkiniiriTenkazaiShinkiDlgModel&)>;

  COkiniiriTenkazaiDlgModel();
  ~COkiniiriTenkazaiDlgModel() override;

  /// Loads the store and fills the list for m_strYouto; row 0 is selected when there is one.
  void OnInitDialog();

  int ColumnCount() const override { return 4; }
  std::string ColumnTitle(int nColumn) const override;
  int ColumnWidth(int nColumn) const override { return nColumn == 3 ? 200 : 110; }

  /// The use list: the 14 uses of an additive.
  static std::vector<std::string> ComboEntries();
  /// OK, 編集, 削除 and ﾎｰﾑﾍﾟｰｼﾞ.
  bool IsButtonEnabled() const { return IsAnySelected(); }

  /// Entry index of the use list picked by the user.
  void OnCbnSelchangeComboYouto(int index);
  void OnBnClickedButtonShinki(const ShinkiRunner& run);
  void OnBnClickedButtonHensyuu(const ShinkiRunner& run);
  void OnBnClickedButtonSakujo() { DeleteSelected(); }
  void OnBnClickedButtonHomePage() const {
    OpenSelectedURLs(&CSetteiTenkazaiData::m_strURL, &CSetteiTenkazaiData::m_strTenkazaiName);
  }
  /// The first selected additive heads the store, which is saved; a copy of it is handed back and
  /// m_strYouto becomes its use. False (after the message) when no row is selected.
  bool OnOK();

  std::string m_strYouto;
  int m_nComboYouto = -1;  ///< selected entry of the use list, -1 none
  /// The chosen additive after OK: a copy, never a record of the store.
  std::unique_ptr<CSetteiTenkazaiData> m_pSetteiTenkazaiData;

 protected:
  std::string Cell(const CSetteiTenkazaiData& additive, int nColumn) const override {
    return additive.GetListData(nColumn);
  }
  bool IsShown(const CSetteiTenkazaiData& additive) const override { return additive.m_strYouto == m_strYouto; }
  DWORD SerialOf(const CSetteiTenkazaiData& additive) const override {
    return static_cast<DWORD>(additive.m_nTenkazaiNo);
  }

 private:
  /// After the editor's OK: its use becomes the list's and is selected when it is a table entry.
  void TakeYouto(const COkiniiriTenkazaiShinkiDlgModel& editor);

  std::unique_ptr<CSetteiTenkazaiFile> m_pSetteiTenkazaiFile;
};

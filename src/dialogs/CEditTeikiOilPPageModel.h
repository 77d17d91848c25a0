#pragma once
// Page 2 of the maintenance wizard for oil, without its window: the oil type (the entry's maintenance
// spot), the favourite oil, amount, replaced or topped up, the additive, the shop and the memo.
#include <functional>
#include <string>

#include "document/EditTeikiPages.h"

class CEditTeikiPSheetModel;
class COkiniiriOilDlgModel;
class CSetteiShopData;
class CSetteiTenkazaiData;

class CEditTeikiOilPPageModel : public EditTeikiOilPage {
 public:
  /// Runs the favourite-oil list on its model (the caller has preset it); true when it ended with OK.
  using OilRunner = std::function<bool(COkiniiriOilDlgModel&)>;
  /// Runs the favourite-additive list from a preset use; true and the chosen additive on OK.
  using TenkazaiPicker = std::function<bool(const std::string& presetYouto, CSetteiTenkazaiData& chosen)>;
  using ShopPicker = std::function<bool(const std::string& presetCategory, CSetteiShopData& chosen)>;

  static constexpr int kOilRyouMax = 100;
  static constexpr int kTenkazaiRyouMax = 10;
  /// Byte limit of the oil text and of the shop name.
  static constexpr int kShiyouOilLimit = 100, kShopNameLimit = 100;

  explicit CEditTeikiOilPPageModel(CEditTeikiPSheetModel& sheet) : m_sheet(sheet) {}

  /// The quantity unit "Ｌ"; the type list selects m_strOilType.
  void OnInitDialog();
  /// Whether the additive's button and fields are enabled ("添加" ticked).
  bool IsTenkazaiEnabled() const { return m_bTenkazaiUmu == 1; }
  /// "添加" ticked or unticked; unticking empties the additive.
  void OnBnClickedCheckTenkazai(bool bChecked);
  /// Another oil type picked: handed to the alarm page as the new spot.
  void OnCbnSelchangeComboOilType(int index);
  /// Entry of the type list equal to m_strOilType, or -1.
  int ComboOilTypeIndex() const;
  /// m_wOilType from m_strOilType; a name that matches none changes nothing.
  void StrToWordOilType();
  /// "オイル選択": needs an oil type; the chosen favourite oil and its text as shown.
  void OnBnClickedButtonOil(const OilRunner& run);
  /// "添加剤選択": the additive list for the oil type; the chosen additive and the use it ended with.
  void OnBnClickedButtonTenkazai(const TenkazaiPicker& pick);
  /// "ショップ選択": every shop ("ＡＬＬ").
  void OnBnClickedButtonShop(const ShopPicker& pick);
  /// Leaving forward: an oil type is needed; the alarm page takes it. False when the page stays.
  bool OnWizardNext();

  std::string m_strSuuryouTanni;
  /// Set when a message asked for the focus on the type list.
  bool m_bFocusOilType = false;

 private:
  bool NeedOilType();

  CEditTeikiPSheetModel& m_sheet;
};

/// The oil as the page shows it: brand, name, grade, then the viscosity ("１０Ｗ－４０"), "なし" left out.
std::string ShiyouOilText(const std::string& brand, const std::string& name, const std::string& grade,
                          const std::string& nendoLow, const std::string& nendoHigh);

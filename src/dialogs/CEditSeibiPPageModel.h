#pragma once
// Page 2 of the maintenance wizard for every kind but oil, and for a car wash, without its window: the
// maintenance spot, the kind of work, the favourite item, the quantity, the shop and the memo.
#include <functional>
#include <string>

#include "dialogs/EditorShopBlockFill.h"
#include "document/EditTeikiPages.h"

class CEditTeikiPSheetModel;
class CSeibiSyumokuAlarmDlgModel;
class COkiniiriItemDlgModel;
class CSetteiShopData;

class CEditSeibiPPageModel : public EditSeibiPage {
 public:
  /// Runs a picker dialog on its model (the caller has preset it); true when it ended with OK.
  using SpotRunner = std::function<bool(CSeibiSyumokuAlarmDlgModel&)>;
  using ItemRunner = std::function<bool(COkiniiriItemDlgModel&)>;
  /// Runs the favourite-shop list from a preset category; true and the chosen shop on OK.
  using ShopPicker = std::function<bool(const std::string& presetCategory, CSetteiShopData& chosen)>;

  /// The category a car wash's spots carry in the spot list, and the one a stored car wash carries.
  static constexpr int kSensyaSyubetu = 7;
  /// Byte limits of the brand, the product name and the memo.
  static constexpr int kBrandLimit = 30, kHinmeiLimit = 30, kBikouLimit = 2000;
  static constexpr int kSensyaTeikiType = 20;

  explicit CEditSeibiPPageModel(CEditTeikiPSheetModel& sheet) : m_sheet(sheet) {}

  /// Keeps the page when its spot belongs to the kind chosen on page 1, else clears it (memo, address
  /// and the spot's category stay).
  void OnInitDialog();
  /// "整備箇所選択": the spot list of the kind; a new spot is handed to the alarm page.
  void OnBnClickedButtonSeibiKasyo(const SpotRunner& run);
  /// "お気に入り選択": the item list of the kind; the chosen item's texts and ids.
  void OnBnClickedButtonOkiniiri(const ItemRunner& run);
  /// "ショップ選択": every shop ("ＡＬＬ"); the chosen shop's fields.
  void OnBnClickedButtonShop(const ShopPicker& pick);
  /// Leaving forward: a spot is needed; the alarm page takes it. False when the page stays.
  bool OnWizardNext();
  /// The alarm page takes a new spot.
  void SetSeibiKasyo(const std::string& strSeibiKasyo);

  /// The category number and name the pickers get: "洗車" (7) for a car wash, else page 1's kind.
  int SyumokuNo() const;
  std::string SyumokuName() const;

  /// Set when a message asked for the focus on the spot button.
  bool m_bFocusSeibiKasyoButton = false;

 private:
  bool BelongsToKind() const;
  void Clear();

  CEditTeikiPSheetModel& m_sheet;
};

#pragma once
// The refuelling dialog without its window: the document's values with the dialog's working members
// (recent-event box, unit texts, combo items), the fuel and additive money, which controls are shown
// and editable, and the OK sequence.
#include <string>
#include <vector>

#include "dialogs/EditorEvents.h"
#include "dialogs/EditorOk.h"
#include "dialogs/ZeiModeInput.h"
#include "document/DocEditorValues.h"

class CSetteiShopData;
class CSetteiTenkazaiData;

class CEditKyuuyuDlgModel : public EditKyuuyuValues {
 public:
  // Controls named by the refusals and focus moves.
  static constexpr int kIdKyuuyuRyou = 1338;
  static constexpr int kIdTenkazaiHonsuu = 1347;
  static constexpr int kIdTenkazaiRyou = 1350;
  static constexpr int kIdTenkazaiName = 1342;
  // Text limits (code page 932 bytes) and bounds of the typed fields.
  static constexpr int kEventTitleLimit = 200;
  static constexpr int kMantanKukanLimit = 120;
  static constexpr int kBikouLimit = 80;

  /// The fuel list, the title list, the presets of a new entry from the events, the unit texts.
  void OnInitDialog(EditorEvents& events);
  /// The date's step: midnight, recent event, same-date event, title list.
  void OnDateChanged(EditorEvents& events);

  /// The fuel money by m_nZeiModeNenryou (modes 0 and 2 round half up), then the grand total.
  void CalKyuuyuKingaku();
  /// The additive money by m_nZeiModeTenkazai (every step truncated), then the grand total.
  void CalTenkazaiKingaku();
  /// Leaving the quantity: its two-decimal check, then the fuel money; false when refused.
  bool OnKillfocusKyuuyuRyou();
  /// Leaving the bottle count: its two-decimal check, then the additive money; false when refused.
  bool OnKillfocusTenkazaiHonsuu();
  /// The exclusion from fuel economy was clicked: ticked, it also excludes from the statistics.
  void OnNenpiSansyutuJogai();
  /// A favourite station picked.
  void SelectShop(const CSetteiShopData& shop);
  /// A favourite additive picked.
  void SelectTenkazai(const CSetteiTenkazaiData& additive);

  /// The OK sequence after the controls went into the members.
  EditorOk OnOK(EditorEvents& events);

  // Which controls are shown and editable now.
  ZeiModeInput NenryouInput() const { return ZeiModeInputOf(m_nZeiModeNenryou); }
  ZeiModeInput TenkazaiInput() const { return ZeiModeInputOf(m_nZeiModeTenkazai); }
  bool IsMantanGroupShown() const { return m_bMantan == 1; }
  bool IsNenpikeiCheckShown() const { return m_bNenpikeiAri == 1 && m_bMantan == 1; }
  bool IsNenpikeiEditShown() const {
    return m_bNenpikeiAri == 1 && m_bNenpikeiNyuuryoku == 1 && m_bMantan == 1;
  }
  bool IsTenkazaiGroupShown() const { return m_bTenkazaiUmu == 1; }
  bool IsToukeiJogaiEnabled() const { return m_bNenpiSansyutuJogai == 0; }

  std::string m_strKyoriTanni;
  std::string m_strKyoriTanni2;
  SaikinEventBox m_aSaikinEvent;
  std::vector<std::string> m_aNenryouItems;    ///< the fuel list
  std::vector<EventTitleItem> m_aEventTitles;  ///< the event-title combo's items

 private:
  void SetDataComboNenryouSyurui();
  void ClearTime();
  void ModifyComboBoxItemEventTitle(EditorEvents& events);
  void SetSaikinEvent(EditorEvents& events);
  void SetDataFromSameDateEvent(EditorEvents& events);
};

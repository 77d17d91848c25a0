#pragma once
// The money-line dialog without its window: one expense line's members, its tax arithmetic, the
// category list and the category-to-mode rule.
#include <string>
#include <vector>

#include "dialogs/ZeiModeInput.h"
#include "platform/DateTime.h"

class CMoneyLineData;
class CSetteiShopData;

class CMoneyEditDlgModel {
 public:
  // Bounds of the typed fields.
  static constexpr int kTankaMax = 3000000;
  static constexpr double kSuuryouMax = 10000.0;
  static constexpr double kZeirituMax = 100.0;
  static constexpr int kKingakuMax = 100000000;
  static constexpr int kKeihiMax = 100000;
  static constexpr int kHinbanLimit = 60;
  static constexpr int kBikouLimit = 100;
  static constexpr int kIdSuuryou = 1069;
  static constexpr int kIdSyumoku = 1065;

  CMoneyEditDlgModel();

  /// The line's fifteen values into the members; the line keeps its own tax rate.
  void FromLine(const CMoneyLineData& line);
  /// The members back into the line.
  void ToLine(CMoneyLineData& line) const;

  /// The category list and its selection, then the input mode.
  void OnInitDialog();
  /// The tax arithmetic by m_nZeiMode, every step truncated; any other mode changes nothing.
  void Recalc();
  /// Which amount fields m_nZeiMode lets the user type into.
  ZeiModeInput InputMode() const { return ZeiModeInputOf(m_nZeiMode); }
  /// The categories the dialog offers, from "MoneySyumokuData.dat", and the item matching m_strSyumoku.
  void SetSyumokuCombo();
  /// The category of list item nIndex becomes the line's, with its tax mode: "税" 2; "会費", "有料道路"
  /// and "駐車場" 1; any other 0. The totals wait for the next recalculation.
  void OnSelchangeSyumoku(int nIndex);
  /// The quantity's two-decimal check with its message; the mode and totals follow when it passes.
  bool OnKillfocusSuuryou();
  /// A favourite shop picked as payee.
  void SelectShop(const CSetteiShopData& shop);
  /// A category picked in the category dialog (which may also have changed the list).
  void SelectSyumoku(const std::string& strSyumoku);

  std::string m_strSyumoku;
  std::string m_strHinmei;
  std::string m_strShiharaiSaki;
  int m_nTanka = 0;
  double m_dSuuryou = 0.0;
  int m_nSyoukei = 0;
  double m_dSyouhizeiritu = 0.0;
  int m_nKingaku = 0;
  int m_nSyouhizei = 0;
  int m_nZeiMode = 0;
  int m_nShopNo = 0;
  std::string m_strHinban;
  std::string m_strBikou;
  COleDateTime m_timeShiharaibi;
  int m_nKeihi = 0;
  int m_nKingakuKeihiKomi = 0;

  std::vector<std::string> m_aSyumokuItems;  ///< the category combo's items
  int m_nSyumokuSel = -1;                    ///< its selected item, -1 for none
};

/// The item a list selects for text: the first item after item 0 whose text starts with it (ASCII case
/// ignored), going on from the top; -1 when none. An empty text therefore selects item 1.
int FindPrefixAfterFirst(const std::vector<std::string>& items, const std::string& text);

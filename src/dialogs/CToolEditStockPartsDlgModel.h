#pragma once
// The receiving dialog without its window: an ordered part's purchase date, category, tax mode, prices
// and remarks, with the price arithmetic by tax mode.
#include <string>

#include "dialogs/PartsDialogFields.h"
#include "platform/DateTime.h"

class CSetteiPartsData;

class CToolEditStockPartsDlgModel : public PartsDialogFields {
 public:
  static constexpr int kTextLimit = 50, kBikouLimit = 100;
  static constexpr int kTankaMax = 3000000, kGoukeiMax = 100000000, kZeiMax = 10000000, kKeihiMax = 1000000;
  static constexpr double kZeirituMax = 100.0;

  /// The purchase date starts as now, the tax mode as 2.
  CToolEditStockPartsDlgModel();

  /// What the list hands over from an ordered part: payee, serial number, texts, category, quantity,
  /// order date.
  void FromPartsData(const CSetteiPartsData& part);
  /// The received part: state, dates and money from the dialog (the caller sets the update time).
  void ToPartsData(CSetteiPartsData& part) const;

  /// Opening: the tax rate of the program defaults and the order date's text.
  void OnInitDialog();

  /// Which edits the input mode of m_iZeiMode opens: unit price, total, and the tax fields shown.
  bool IsTankaEditable() const { return m_iZeiMode != 1; }
  bool IsGoukeiEditable() const { return m_iZeiMode == 1; }
  bool IsZeiShown() const { return m_iZeiMode != 2; }

  /// The amounts by m_iZeiMode, each cut to whole yen.
  void Recalc();
  /// Leaving the quantity edit: recalculates, or (after the message) false for more than two decimals.
  bool OnEnKillfocusEditSuuryou();
  /// OK after the fields were read: false (after the message) while the quantity has more than two
  /// decimals, else the amounts are brought up to date (a field not yet left counts too).
  bool OnOK();
  /// A category chosen in the list: it and the tax mode it implies.
  void OnCbnSelchangeComboSyumoku(const std::string& strSyumoku);

  std::string m_strHacchuubi;
  COleDateTime m_timeKounyuubi;
  int m_iZeiMode = 2;
  int m_nTanka = 0;
  double m_dZeiritu = 0.0;
  int m_nSyoukei = 0, m_nZei = 0, m_nGoukei = 0, m_nKeihi = 0, m_nGoukeiKeihiKomi = 0;
  std::string m_strShiharaisaki;
  COleDateTime m_timeHacchuubi;
};

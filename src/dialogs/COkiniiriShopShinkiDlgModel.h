#pragma once
// The favourite shop editor without its window: its members, the category and brand lists, and the
// form tests run when a field is left.
#include <array>
#include <string>
#include <vector>

#include "dialogs/FieldChecks.h"

class CSetteiShopData;

class COkiniiriShopShinkiDlgModel {
 public:
  using Test = dialogs::FieldTest;
  struct TextField {
    int nControl;
    std::string COkiniiriShopShinkiDlgModel::*member;
    int nLimit;  ///< code page 932 bytes, 0 for none
    Test test;
  };
  static const std::array<TextField, 9> kTextFields;
  /// The digits field's message.
  static const char kHankakuSuujiErrorText[];

  /// The 11 fields of the shop into the members.
  void FromShopData(const CSetteiShopData& shop);
  /// The members into the shop's 11 fields; its serial and dates stay.
  void ToShopData(CSetteiShopData& shop) const;

  /// Entry of the category list equal to m_strShopSyubetu, or -1.
  int ComboSyubetuIndex() const;
  /// A category was picked from the list (typed text is not taken over).
  void OnCbnSelchangeComboSyubetu(int index);
  /// The brands offered for m_strShopSyubetu, in the list's sorted order.
  std::vector<std::string> SetComboKeiretu() const;
  /// The test of this field when it is left: true when it passes, else its message was shown.
  bool TestField(const TextField& field) const;

  std::string m_strShopSyubetu, m_strShopName, m_strKeiretu;
  int m_bSelf = 0;
  std::string m_strTel, m_strFax, m_strJuusyo, m_strYuubinBangou, m_strURL, m_strMail, m_strBikou;
};

#pragma once
// The favourite additive editor without its window: its members, the use list and the address test
// run when the field is left.
#include <string>

class CSetteiTenkazaiData;

class COkiniiriTenkazaiShinkiDlgModel {
 public:
  static constexpr int kBrandLimit = 50;
  static constexpr int kTenkazaiNameLimit = 50;
  static constexpr int kURLLimit = 100;

  /// The four shown fields of the additive into the members.
  void FromTenkazaiData(const CSetteiTenkazaiData& additive);
  /// The members into the additive's four fields; the rest stays.
  void ToTenkazaiData(CSetteiTenkazaiData& additive) const;

  /// Entry of the use list equal to m_strYouto, or -1.
  int ComboYoutoIndex() const;
  /// A use was picked from the list (typed text is not taken over).
  void OnCbnSelchangeComboYouto(int index);
  /// The address test when the field is left: true when it passes, else its message was shown.
  bool OnEnKillfocusEditURL() const;

  std::string m_strYouto, m_strBrand, m_strTenkazaiName, m_strURL;
};

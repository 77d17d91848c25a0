#pragma once
// The favourite item editor without its window: brand, name, the read-only category and the address.
// It takes any texts, empty ones included.
#include <string>

class CSetteiItemData;

struct COkiniiriItemShinkiDlgModel {
  static constexpr int kBrandLimit = 30;
  static constexpr int kHinmeiLimit = 30;

  /// The four shown fields of the item into the members.
  void FromItemData(const CSetteiItemData& item);
  /// The members into the item's four fields; the rest stays.
  void ToItemData(CSetteiItemData& item) const;

  std::string m_strBrand, m_strHinmei, m_strSyubetu, m_strURL;
};

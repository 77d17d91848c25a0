#pragma once
// The favourite oil editor without its window: the oil type, its grade and viscosity lists, brand,
// name and address, and the address test run when the field is left.
#include <string>
#include <vector>

#include "platform/Types.h"

class CSetteiOilData;

class COkiniiriOilShinkiDlgModel {
 public:
  static constexpr int kBrandLimit = 30;
  static constexpr int kOilNameLimit = 30;
  static constexpr int kURLLimit = 100;

  /// The editor's fields of the oil into the members.
  void FromOilData(const CSetteiOilData& oil);
  /// The members into the oil's fields; the rest stays.
  void ToOilData(CSetteiOilData& oil) const;

  /// The type list selects m_strOilType: m_wOilType follows; a name that matches none changes nothing.
  void StrToWordOilType();
  /// Entry of the type list equal to m_strOilType, or -1.
  int ComboOilTypeIndex() const;
  /// The grade list of wOilType; a number outside 0 to 14 is an internal error that ends the program.
  std::vector<std::string> GradeItems(WORD wOilType) const;
  /// The low and high viscosity lists of the type: the full tables for engine and gear oils, else
  /// only "なし".
  std::vector<std::string> NendoLowItems() const;
  std::vector<std::string> NendoHighItems() const;
  /// The brands offered (the user may also type one).
  static std::vector<std::string> BrandItems();

  /// Another type picked: type, viscosities, grade, brand and name are emptied, then the type taken.
  void OnCbnSelchangeComboOilType(int index);
  /// The address test when the field is left: true when it passes, else its message was shown.
  bool OnEnKillfocusEditURL() const;

  std::string m_strOilType;
  WORD m_wOilType = 0;
  std::string m_strOilNendoLow, m_strOilNendoHigh, m_strOilGrade, m_strBrand, m_strOilName, m_strURL;

 private:
  bool HasFullNendo() const;
};

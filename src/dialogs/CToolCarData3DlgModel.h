#pragma once
// The owner-data dialog without its window: its members, the table of its fields and the form tests
// run when a field is left.
#include <array>
#include <string>
#include <string_view>

#include "dialogs/FieldChecks.h"

class CSetteiCarData;

class CToolCarData3DlgModel {
 public:
  using Test = dialogs::FieldTest;
  struct TextField {
    int nControl;
    std::string CToolCarData3DlgModel::*member;
    int nLimit;
    Test test;
    bool bLower;  ///< letters typed become lower case
  };
  static const std::array<TextField, 15> kTextFields;

  void FromCarData(const CSetteiCarData& car);
  void ToCarData(CSetteiCarData& car) const;

  /// "ERROR" unless every byte is a half-width digit or "-", else the text itself.
  static std::string CheckHankakuSuujiString(std::string_view text);
  static std::string CheckHankakuSuujiChar(std::string_view ch);
  /// The field test of this field when it is left: true when it passes, else its message was shown.
  bool TestField(const TextField& field) const;

  std::string m_strOwnerName, m_strOwnerID, m_strOwnerYuubinBangou, m_strOwnerJuusyo, m_strOwnerTel,
      m_strOwnerFax, m_strOwnerKeitai, m_strOwnerMail, m_strKinmusakiName, m_strKinmusakiYuubinBangou,
      m_strKinmusakiJuusyo, m_strKinmusakiTel, m_strKinmusakiFax, m_strKinmusakiMail, m_strOwnerBikou;
};

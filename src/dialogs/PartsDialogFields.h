#pragma once
// The fields of a part that both the favourite-part and the receiving dialog show and hand back.
#include <string>

#include "dialogs/PartsQuantity.h"

class CSetteiPartsData;

struct PartsDialogFields {
  /// Names, numbers, category, quantity, remarks and serial number of the part.
  void FromPartsFields(const CSetteiPartsData& part);
  /// The same back; the second remarks follow the first.
  void ToPartsFields(CSetteiPartsData& part) const;

  std::string m_strBuhinMei, m_strHinban, m_strBuhinMaker, m_strSankouJunseiBuban;
  std::string m_strSyumoku;
  dialogs::Quantity m_dSuuryou;  ///< in hundredths
  std::string m_strBikou;
  int m_nPartsNo = 0;
};

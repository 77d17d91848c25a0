#pragma once
// The quantity dialog without its window: how much of a stock part is used.
#include <cstdint>
#include <string>

#include "dialogs/PartsQuantity.h"

class CToolPartsSuuryouDlgModel {
 public:
  /// The whole quantity of the part, and the text that tells it.
  void SetZenSuuryou(std::int64_t n100);

  /// OK after the quantity was read: false (after the message) for a quantity above the whole, 0, or
  /// with more than two decimals; the quantity edit then takes the focus again.
  bool OnOK();

  dialogs::Quantity m_dSuuryou;    ///< in hundredths
  std::int64_t m_dZenSuuryou = 0;  ///< in hundredths
  std::string m_strZenSuuryou;
};

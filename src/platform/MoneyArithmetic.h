#pragma once
// The tax arithmetic of money amounts by ZeiMode, in whole yen over quantities and tax rates held as
// integer hundredths, so every product is exact and a yen is never lost to binary fractions.
#include <cstdint>

namespace money {

/// How a product that is not whole becomes yen: toward zero, or toward zero plus one when the dropped
/// fraction is one half or more (only positive amounts ever round up).
enum class Rounding { kTruncate, kHalfUp };

/// The nearest whole number of hundredths (0.29, held as 0.28999…, is 29); far values are clamped.
std::int64_t ToHundredths(double value);
/// The store's double for a count of hundredths.
double FromHundredths(std::int64_t hundredths);
/// True when the value has no digit beyond the second decimal (up to the double's own error).
bool HasAtMostTwoDecimals(double value);

/// The money members shared by a money line, a refuelling's fuel and additive and a part.
struct Amounts {
  int tanka = 0;             ///< unit price
  int syoukei = 0;           ///< subtotal
  int syouhizei = 0;         ///< tax
  int kingaku = 0;           ///< total (the input of mode 1)
  int keihi = 0;             ///< other expenses
  int kingakuKeihiKomi = 0;  ///< total with expenses
};

/// How modes 0 and 2 turn their subtotal and tax into yen; mode 1 always truncates.
struct Rules {
  Rounding subtotal = Rounding::kTruncate;
  Rounding tax = Rounding::kTruncate;
};

/// Recomputes the amounts by zeiMode from the quantity and the tax rate in percent, both in hundredths:
///   0 (tax added): subtotal = unit price × quantity, tax = subtotal × rate / 100, total = both;
///   1 (total with tax in it): tax = total × rate / (rate + 100), subtotal = total − tax,
///     unit price = subtotal / quantity (0 for a quantity of 0);
///   2 (no separate tax): subtotal = total = unit price × quantity, tax = 0;
/// then total with expenses = total + expenses. Any other mode changes nothing and gives false.
/// A result beyond the int range stops at its limit and sets *overflowed (when given).
bool Calc(int zeiMode, std::int64_t quantity100, std::int64_t rate100, Amounts& amounts, Rules rules = {},
          bool* overflowed = nullptr);

}  // namespace money

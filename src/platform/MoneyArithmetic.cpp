/*
 * Works out subtotal, tax and total in whole numbers, with quantity and rate scaled by 100 so that
 * no binary fraction enters the sums. Calc multiplies in 128 bits, divides through Divide and
 * narrows each result through one Clamp, whose flag gathers overflow over the whole call. Later
 * steps start from the rounded and clamped results of earlier ones.
 */
#include "platform/MoneyArithmetic.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace money {
namespace {

using Wide = __int128;

// Far beyond any quantity or rate a dialog accepts; keeps every product inside 128 bits.
constexpr std::int64_t kHundredthsLimit = 1'000'000'000'000'000LL;

Wide Divide(Wide numerator, Wide denominator, Rounding rounding) {
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  Wide quotient = numerator / denominator;  // toward zero
  // For 15750 / 100 the quotient is 157 and the remainder 50; doubled it reaches 100, so half up
  // gives 158 and truncation 157.
  if (rounding == Rounding::kHalfUp && numerator % denominator * 2 >= denominator) ++quotient;
  return quotient;
}

class Clamp {
 public:
  int operator()(Wide value) {
    if (value > std::numeric_limits<int>::max()) {
      m_overflowed = true;
      return std::numeric_limits<int>::max();
    }
    if (value < std::numeric_limits<int>::min()) {
      m_overflowed = true;
      return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
  }
  bool Overflowed() const { return m_overflowed; }

 private:
  bool m_overflowed = false;
};

}  // namespace

std::int64_t ToHundredths(double value) {
  if (std::isnan(value)) return 0;
  const double scaled = std::round(value * 100.0);
  // Compared before the cast, since converting an out-of-range double to an integer is undefined;
  // infinities end at the limits too.
  if (scaled >= static_cast<double>(kHundredthsLimit)) return kHundredthsLimit;
  if (scaled <= -static_cast<double>(kHundredthsLimit)) return -kHundredthsLimit;
  return static_cast<std::int64_t>(scaled);
}

double FromHundredths(std::int64_t hundredths) { return static_cast<double>(hundredths) / 100.0; }

bool HasAtMostTwoDecimals(double value) {
  if (!std::isfinite(value)) return false;
  const double scaled = value * 100.0;
  const double tolerance = 1e-7 * std::max(1.0, std::fabs(scaled));
  // 0.29 * 100 falls slightly below 29 in binary, so an exact comparison would refuse it; 0.125
  // gives 12.5 and fails.
  return std::fabs(scaled - std::round(scaled)) <= tolerance;
}

bool Calc(int zeiMode, std::int64_t quantity100, std::int64_t rate100, Amounts& a, Rules rules,
          bool* overflowed) {
  Clamp clamp;
  switch (zeiMode) {
    case 0:
      a.syoukei = clamp(Divide(Wide{a.tanka} * quantity100, 100, rules.subtotal));
      a.syouhizei = clamp(Divide(Wide{a.syoukei} * rate100, 10000, rules.tax));
      a.kingaku = clamp(Wide{a.syoukei} + a.syouhizei);
      break;
    case 1: {
      // A rate of −100 % leaves no divisor: no tax then.
      const Wide divisor = Wide{rate100} + 10000;
      // The total already holds the tax: 1100 at rate100 1000 (10 %) gives 1100 * 1000 / 11000 =
      // 100, leaving 1000.
      a.syouhizei = divisor == 0 ? 0 : clamp(Divide(Wide{a.kingaku} * rate100, divisor, Rounding::kTruncate));
      a.syoukei = clamp(Wide{a.kingaku} - a.syouhizei);
      a.tanka = quantity100 == 0 ? 0 : clamp(Divide(Wide{a.syoukei} * 100, quantity100, Rounding::kTruncate));
      break;
    }
    case 2:
      a.syoukei = clamp(Divide(Wide{a.tanka} * quantity100, 100, rules.subtotal));
      a.syouhizei = 0;
      a.kingaku = a.syoukei;
      break;
    // An unknown mode leaves a and *overflowed as they were.
    default: return false;
  }
  a.kingakuKeihiKomi = clamp(Wide{a.kingaku} + a.keihi);
  if (overflowed != nullptr) *overflowed = clamp.Overflowed();
  return true;
}

}  // namespace money

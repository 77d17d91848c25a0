/*
 * Checks how money::Calc fills in the amounts of an entry from a quantity and a rate that
 * money::ToHundredths has turned into whole hundredths. A table runs the modes 0 to 2 with both
 * roundings. Further tests cover an unknown mode, results beyond the range of int, and the
 * hundredths conversions, on whose exactness the products in the table rest.
 */
#include "platform/MoneyArithmetic.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

using money::Amounts;
using money::Rounding;

// One call of Calc: a copy of in is changed in place and then compared with out. The rate is in
// percent, so 5 on a subtotal of 5940 gives a tax of 297.
struct CalcCase {
  const char* what;
  int mode;
  double quantity;
  double rate;
  Rounding rounding;  // for the subtotal and tax of modes 0 and 2
  Amounts in;
  Amounts out;
};

// Mode 0 takes the tax from the subtotal already rounded: 333 × 1.5 = 499.5 is cut to 499, and 5 %
// of that, 24.95, to 24. Mode 1 works backwards from the total: 1050 / 1.05 = 1000, so the tax is
// 50 and the unit price 1000 / 2 = 500.
TEST(MoneyArithmetic, EachModeWithExactProducts) {
  constexpr Rounding T = Rounding::kTruncate;
  constexpr Rounding H = Rounding::kHalfUp;
  // Amounts: unit price, subtotal, tax, total, expenses, total with expenses.
  const CalcCase cases[] = {
      {"mode 0, three at 1980", 0, 3, 5, T, {1980, 0, 0, 0, 300, 0}, {1980, 5940, 297, 6237, 300, 6537}},
      {"mode 0 cuts 499.5 and 24.95", 0, 1.5, 5, T, {333, 0, 0, 0, 0, 0}, {333, 499, 24, 523, 0, 523}},
      {"mode 1 from the total", 1, 2, 5, T, {0, 0, 0, 1050, 0, 0}, {500, 1000, 50, 1050, 0, 1050}},
      {"mode 2, 2.5 at 700", 2, 2.5, 5, T, {700, 0, 0, 0, 0, 0}, {700, 1750, 0, 1750, 0, 1750}},
      {"15 × 8.2 is 123, not 122", 2, 8.2, 0, T, {15, 0, 0, 0, 0, 0}, {15, 123, 0, 123, 0, 123}},
      {"105 × 2.3 = 241.5 rounds to 242", 2, 2.3, 0, H, {105, 0, 0, 0, 0, 0}, {105, 242, 0, 242, 0, 242}},
      {"the same truncated", 2, 2.3, 0, T, {105, 0, 0, 0, 0, 0}, {105, 241, 0, 241, 0, 241}},
      {"fuel mode 0 rounds the tax too", 0, 1.5, 5, H, {333, 0, 0, 0, 10, 0}, {333, 500, 25, 525, 10, 535}},
      {"a tax of 8 % on 0.29 × 100", 0, 0.29, 8, T, {100, 0, 0, 0, 0, 0}, {100, 29, 2, 31, 0, 31}},
      {"mode 1, quantity 0: no unit price",
       1,
       0,
       10,
       T,
       {77, 0, 0, 1100, 0, 0},
       {0, 1000, 100, 1100, 0, 1100}},
      {"mode 1, rate −100: no divisor", 1, 2, -100, T, {0, 0, 0, 500, 0, 0}, {250, 500, 0, 500, 0, 500}},
      {"negative amounts go toward zero",
       2,
       1.5,
       0,
       H,
       {-999, 0, 0, 0, 0, 0},
       {-999, -1498, 0, -1498, 0, -1498}},
  };
  for (const CalcCase& c : cases) {
    SCOPED_TRACE(c.what);
    Amounts a = c.in;
    // Starts as true, so that the check after the call also proves that Calc clears the flag when
    // everything fits.
    bool overflowed = true;
    ASSERT_TRUE(money::Calc(c.mode, money::ToHundredths(c.quantity), money::ToHundredths(c.rate), a,
                            {c.rounding, c.rounding}, &overflowed));
    EXPECT_FALSE(overflowed);
    EXPECT_EQ(a.tanka, c.out.tanka);
    EXPECT_EQ(a.syoukei, c.out.syoukei);
    EXPECT_EQ(a.syouhizei, c.out.syouhizei);
    EXPECT_EQ(a.kingaku, c.out.kingaku);
    EXPECT_EQ(a.kingakuKeihiKomi, c.out.kingakuKeihiKomi);
  }
}

TEST(MoneyArithmetic, UnknownModeChangesNothingAndOverflowStopsAtTheLimit) {
  Amounts a{10, 1, 2, 3, 4, 5};
  EXPECT_FALSE(money::Calc(3, 200, 500, a));
  // A refused mode must not leave the amounts half computed.
  EXPECT_EQ(a.syoukei, 1);
  EXPECT_EQ(a.kingakuKeihiKomi, 5);

  // 2000000000 × 10.00 exceeds INT_MAX, so the subtotal stops at 2147483647. The tax comes from
  // that capped value: 5 % of it is 107374182.35, which gives 107374182. The sums with tax and
  // expenses stop at the limit again instead of wrapping round.
  Amounts big{2000000000, 0, 0, 0, 5, 0};
  bool overflowed = false;
  money::Calc(0, 1000, 500, big, {}, &overflowed);
  EXPECT_TRUE(overflowed);
  EXPECT_EQ(big.syoukei, INT_MAX);
  EXPECT_EQ(big.syouhizei, 107374182);
  EXPECT_EQ(big.kingakuKeihiKomi, INT_MAX);
}

TEST(MoneyArithmetic, HundredthsOfQuantities) {
  EXPECT_EQ(money::ToHundredths(0.29), 29);
  EXPECT_EQ(money::ToHundredths(-1.005), -100);  // -1.00499… in binary
  // Subtracting the doubles gives slightly less than 0.1, while 30 - 20 hundredths is exactly 10.
  EXPECT_EQ(money::ToHundredths(0.3) - money::ToHundredths(0.2), 10);
  EXPECT_EQ(money::FromHundredths(10), 0.1);

  // Binary error is tolerated: 0.3 - 0.2 is not the double 0.1 and still passes, while 0.005, half
  // a hundredth, does not.
  struct Case {
    double value;
    bool twoDecimals;
  } const cases[] = {{0.1, true},    {0.3 - 0.2, true}, {123.45, true}, {99999.99, true},
                     {2.999, false}, {0.005, false},    {NAN, false},   {-7.25, true}};
  for (const Case& c : cases) EXPECT_EQ(money::HasAtMostTwoDecimals(c.value), c.twoDecimals) << c.value;
}

}  // namespace

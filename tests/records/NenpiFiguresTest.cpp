// The twelve fuel-economy figures of a full-tank interval, for a km car and a mile car.
#include "records/NenpiFigures.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace {

// Checks CalcNenpiFigures against figures worked out by hand. Kukan packs distance, litres, yen
// spent, the previous yen per litre and the distance unit into the input, and the tests compare
// the result field by field or, through All, as one array. The figures form three groups of four:
// from distance and litres, from the yen spent, and from the litres valued at the previous price.
// A missing input therefore empties only the groups that need it.
NenpiKukan Kukan(int d, double l, int y, double p0, WORD unit) {
  NenpiKukan k;
  k.nSoukouKyori = d;
  k.dKyuuyuRyou = l;
  k.nNenryouhi = y;
  k.dTankaHeikinZenkai = p0;
  k.wKyoriTanni = unit;
  return k;
}

// Expected constants are written to at most six decimals, so their own rounding error of up to
// 0.0000005 stays inside this tolerance.
constexpr double kTol = 1e-6;

TEST(NenpiFigures, KmCar) {
  const NenpiFigures f = CalcNenpiFigures(Kukan(500, 40.0, 6001, 140.0, 0));
  EXPECT_DOUBLE_EQ(f.m_dNenpi1, 12.5);
  EXPECT_DOUBLE_EQ(f.m_dNenpi2, 8.0);
  // A km car's distance becomes miles with 0.6214: 12.5 x 0.6214 = 7.7675, and 500 km are 310.7
  // miles, so 40 x 100 / 310.7 = 12.874155.
  EXPECT_NEAR(f.m_dNenpi4, 7.7675, kTol);
  EXPECT_NEAR(f.m_dNenpi5, 12.874155, kTol);
  EXPECT_NEAR(f.m_dNenpi3Zenkai, 8.331945, kTol);
  EXPECT_NEAR(f.m_dNenpi6Zenkai, 5.177470, kTol);
  EXPECT_DOUBLE_EQ(f.m_dNenpi7Zenkai, 12.0);  // 6001 / 500 in whole yen, not 12.002
  EXPECT_NEAR(f.m_dNenpi8Zenkai, 19.314451, kTol);
  // The interval's 40 litres at the previous 140 yen: 5600 yen.
  EXPECT_NEAR(f.m_dNenpi3, 8.928571, kTol);
  EXPECT_NEAR(f.m_dNenpi6, 5.548214, kTol);
  EXPECT_DOUBLE_EQ(f.m_dNenpi7, 11.0);  // 5600 / 500 in whole yen
  EXPECT_NEAR(f.m_dNenpi8, 18.023817, kTol);
}

TEST(NenpiFigures, MileCar) {
  const NenpiFigures f = CalcNenpiFigures(Kukan(300, 30.0, 4500, 150.0, 1));
  // A mile car's distance becomes kilometres with 1.6093: 300 miles are 482.79 km, and 482.79 / 30
  // = 16.093. The per-mile figures need no factor: 300 / 30 = 10.
  EXPECT_NEAR(f.m_dNenpi1, 16.093, kTol);
  EXPECT_NEAR(f.m_dNenpi2, 6.213882, kTol);
  EXPECT_DOUBLE_EQ(f.m_dNenpi4, 10.0);
  EXPECT_DOUBLE_EQ(f.m_dNenpi5, 10.0);
  EXPECT_NEAR(f.m_dNenpi3Zenkai, 10.728667, kTol);  // 300 x 160.93 / 4500
  EXPECT_NEAR(f.m_dNenpi6Zenkai, 6.666667, kTol);
  // Yen per km keeps its fraction for a mile car, because the divisor is a converted distance and
  // not a whole number of kilometres.
  EXPECT_NEAR(f.m_dNenpi7Zenkai, 9.320823, kTol);  // 4500 / (300 x 1.6093)
  EXPECT_DOUBLE_EQ(f.m_dNenpi8Zenkai, 15.0);
  // 30 litres at 150 yen: 4500 yen, the same as spent.
  EXPECT_DOUBLE_EQ(f.m_dNenpi3, f.m_dNenpi3Zenkai);
  EXPECT_DOUBLE_EQ(f.m_dNenpi8, 15.0);
}

TEST(NenpiFigures, KmCarYenPerKmIsTheIntegerQuotientAlsoAtThePreviousPrice) {
  // 400 km, 40 litres, 5000 yen; the previous 120.5 yen per litre values the litres at 4820 yen.
  const NenpiFigures f = CalcNenpiFigures(Kukan(400, 40.0, 5000, 120.5, 0));
  EXPECT_DOUBLE_EQ(f.m_dNenpi1, 10.0);
  EXPECT_DOUBLE_EQ(f.m_dNenpi2, 10.0);
  EXPECT_NEAR(f.m_dNenpi4, 6.214, kTol);
  EXPECT_NEAR(f.m_dNenpi5, 16.092694, kTol);
  EXPECT_DOUBLE_EQ(f.m_dNenpi3Zenkai, 8.0);
  EXPECT_NEAR(f.m_dNenpi6Zenkai, 4.9712, kTol);
  EXPECT_DOUBLE_EQ(f.m_dNenpi7Zenkai, 12.0);  // 12.5 with the fraction dropped
  EXPECT_NEAR(f.m_dNenpi8Zenkai, 20.115867, kTol);
  EXPECT_NEAR(f.m_dNenpi3, 8.298755, kTol);
  EXPECT_DOUBLE_EQ(f.m_dNenpi7, 12.0);  // 4820 / 400 = 12.05 with the fraction dropped
  EXPECT_NEAR(f.m_dNenpi8, 4820.0 / (400 * 0.6214), kTol);
}

TEST(NenpiFigures, PreviousPriceValueIsCutToWholeYen) {
  // 40 litres x 139.9999975 = 5599.9999: 5599 yen, not 5600.
  const NenpiFigures f = CalcNenpiFigures(Kukan(500, 40.0, 6001, 139.9999975, 0));
  // The cut comes before the division, so every figure of this group starts from the same 5599
  // yen.
  EXPECT_DOUBLE_EQ(f.m_dNenpi3, 50000.0 / 5599.0);
  EXPECT_DOUBLE_EQ(f.m_dNenpi8, 5599.0 / (500 * 0.6214));
}

TEST(NenpiFigures, NoPreviousPriceLeavesTheFourPlainMoneyFiguresZero) {
  const NenpiFigures f = CalcNenpiFigures(Kukan(500, 40.0, 6001, 0.0, 0));
  EXPECT_EQ(f.m_dNenpi3, 0.0);
  EXPECT_EQ(f.m_dNenpi6, 0.0);
  EXPECT_EQ(f.m_dNenpi7, 0.0);
  EXPECT_EQ(f.m_dNenpi8, 0.0);
  EXPECT_NEAR(f.m_dNenpi3Zenkai, 8.331945, kTol);
  EXPECT_DOUBLE_EQ(f.m_dNenpi1, 12.5);
}

// The order here is what the index in Case::zero means: 0 to 3 come from the litres, 4 to 7 from
// the yen spent, 8 to 11 from the previous price. Reordering it means reordering the zero tables
// too.
std::array<double, 12> All(const NenpiFigures& f) {
  return {f.m_dNenpi1,       f.m_dNenpi2,       f.m_dNenpi4,       f.m_dNenpi5,
          f.m_dNenpi3Zenkai, f.m_dNenpi6Zenkai, f.m_dNenpi7Zenkai, f.m_dNenpi8Zenkai,
          f.m_dNenpi3,       f.m_dNenpi6,       f.m_dNenpi7,       f.m_dNenpi8};
}

TEST(NenpiFigures, ExcludedIntervalOrUnknownUnitGivesAllZero) {
  NenpiKukan excluded = Kukan(500, 40.0, 6001, 140.0, 0);
  excluded.nNenpiSansyutuJogai = 1;
  for (double v : All(CalcNenpiFigures(excluded))) EXPECT_EQ(v, 0.0);
  // Only units 0 and 1 give figures; with 2 even those that need no conversion stay 0.
  for (double v : All(CalcNenpiFigures(Kukan(500, 40.0, 6001, 140.0, 2)))) EXPECT_EQ(v, 0.0);
}

TEST(NenpiFigures, ZeroDivisorsAndValuesWithoutMeaningGiveZeroNeverInfOrNaN) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    NenpiKukan kukan;
    std::array<bool, 12> zero;  // which figures must be 0.0
  };
  const Case cases[] = {
      {"no litres", Kukan(500, 0.0, 6001, 140.0, 0), {1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1}},
      {"no yen", Kukan(500, 40.0, 0, 140.0, 1), {0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0}},
      {"no distance", Kukan(0, 40.0, 6001, 140.0, 0), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"NaN litres", Kukan(500, nan, 6001, 140.0, 0), {1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1}},
      {"NaN price", Kukan(500, 40.0, 6001, nan, 0), {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}},
      {"infinite price", Kukan(500, 40.0, 6001, inf, 1), {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}},
      {"price beyond an int", Kukan(500, 40.0, 6001, 1e12, 0), {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    const auto values = All(CalcNenpiFigures(c.kukan));
    for (std::size_t i = 0; i < values.size(); ++i) {
      // Checked apart from the sign, since infinity would also pass the greater-than-zero test
      // below.
      EXPECT_TRUE(std::isfinite(values[i])) << c.what << " figure " << i;
      if (c.zero[i]) {
        EXPECT_EQ(values[i], 0.0) << c.what << " figure " << i;
      } else {
        EXPECT_GT(values[i], 0.0) << c.what << " figure " << i;
      }
    }
  }
}

}  // namespace

#include "records/NenpiFigures.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kMilePerKm = 0.6214;
constexpr double kKmPerMile = 1.6093;
// Used as written rather than as 100 times the factors, so that the last digits match.
constexpr double kMilePer100Km = 62.14;
constexpr double kKmPer100Mile = 160.93;

/// a / b, or 0.0 when b is 0 or the quotient is not a finite number.
double Quotient(double a, double b) {
  if (b == 0.0) return 0.0;
  const double q = a / b;
  return std::isfinite(q) ? q : 0.0;
}

/// The litres valued at the previous average price, cut to whole yen toward zero (5599.9999 gives
/// 5599); 0 when the product is not a number or does not fit an int, which have no int value.
int ValuedAtPreviousPrice(double dTankaHeikinZenkai, double dKyuuyuRyou) {
  const double product = std::trunc(dTankaHeikinZenkai * dKyuuyuRyou);
  if (!std::isfinite(product) || product > std::numeric_limits<int>::max() ||
      product < std::numeric_limits<int>::min()) {
    return 0;
  }
  return static_cast<int>(product);
}

/// Whole yen per whole km of a km car: the integer quotient, the fraction dropped; 0 for no distance.
double WholeYenPerKm(int yen, int km) {
  if (km == 0) return 0.0;
  return static_cast<double>(static_cast<long long>(yen) / km);
}

}  // namespace

NenpiFigures CalcNenpiFigures(const NenpiKukan& kukan) {
  NenpiFigures f;
  if (kukan.nNenpiSansyutuJogai == 1) return f;
  if (kukan.wKyoriTanni != 0 && kukan.wKyoriTanni != 1) return f;

  const bool mile = kukan.wKyoriTanni == 1;
  const double d = kukan.nSoukouKyori;
  const double km = mile ? d * kKmPerMile : d;
  const double mi = mile ? d : d * kMilePerKm;
  const double km100 = mile ? d * kKmPer100Mile : d * 100.0;
  const double mi100 = mile ? d * 100.0 : d * kMilePer100Km;
  const double litres = kukan.dKyuuyuRyou;
  const double yen = kukan.nNenryouhi;

  f.m_dNenpi1 = Quotient(km, litres);
  f.m_dNenpi2 = Quotient(100.0 * litres, km);
  f.m_dNenpi4 = Quotient(mi, litres);
  f.m_dNenpi5 = Quotient(100.0 * litres, mi);
  f.m_dNenpi3Zenkai = Quotient(km100, yen);
  f.m_dNenpi6Zenkai = Quotient(mi100, yen);
  f.m_dNenpi7Zenkai = mile ? Quotient(yen, km) : WholeYenPerKm(kukan.nNenryouhi, kukan.nSoukouKyori);
  f.m_dNenpi8Zenkai = Quotient(yen, mi);

  const int valuedYen = ValuedAtPreviousPrice(kukan.dTankaHeikinZenkai, litres);
  const double valued = valuedYen;
  f.m_dNenpi3 = Quotient(km100, valued);
  f.m_dNenpi6 = Quotient(mi100, valued);
  f.m_dNenpi7 = mile ? Quotient(valued, km) : WholeYenPerKm(valuedYen, kukan.nSoukouKyori);
  f.m_dNenpi8 = Quotient(valued, mi);
  return f;
}

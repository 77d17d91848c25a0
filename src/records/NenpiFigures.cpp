#include "records/NenpiFigures.h"

#include <cmath>
#include <limits>

namespace {

/// a / b, or 0.0 when b is 0 or the quotient is not a finite number.
double Quotient(double a, double b) {
  if (b == 0.0) return 0.0;
  const double q = a / b;
  return std::isfinite(q) ? q : 0.0;
}

/// The litres valued at the previous average price, cut to whole yen toward zero (5599.9999 gives
/// 5599).
int ValuedAtPreviousPrice(double dTankaHeikinZenkai, double dKyuuyuRyou) {
  return WholeYen(dTankaHeikinZenkai * dKyuuyuRyou);
}

/// Whole yen per whole km of a km car: the integer quotient, the fraction dropped; 0 for no distance.
double WholeYenPerKm(int yen, int km) {
  if (km == 0) return 0.0;
  return static_cast<double>(static_cast<long long>(yen) / km);
}

}  // namespace

int WholeYen(double yen) {
  if (!std::isfinite(yen) || yen >= 2147483648.0 || yen <= -2147483649.0) return 0;
  return static_cast<int>(yen);
}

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

#pragma once
// The twelve fuel-economy figures of one full-tank interval, worked out from the interval's values.
// The document's fuel-economy pass stores them on the full-tank refuelling with the CLog::SetNenpi* setters.
#include "platform/Types.h"

/// The distance factors, each used with exactly these digits (they are not exact inverses of each other),
/// and their products with 100 as written.
inline constexpr double kMilePerKm = 0.6214;
inline constexpr double kKmPerMile = 1.6093;
inline constexpr double kMilePer100Km = 62.14;
inline constexpr double kKmPer100Mile = 160.93;

/// Yen with the fraction dropped; 0 when the value is no number an int can hold.
int WholeYen(double yen);

/// What one full-tank interval holds (the refuelling entry's interval values and the car's unit).
struct NenpiKukan {
  int nSoukouKyori = 0;             ///< D: distance of the interval in the car's unit
  double dKyuuyuRyou = 0.0;         ///< L: litres of the interval
  int nNenryouhi = 0;               ///< Y: yen spent in the interval
  double dTankaHeikinZenkai = 0.0;  ///< P0: average yen per litre of the previous interval
  WORD wKyoriTanni = 0;             ///< the car's distance unit: 0 km, 1 mile
  int nNenpiSansyutuJogai = 0;      ///< 1: no figures for this interval
};

/// The figures, named as the refuelling entry's members. "Zenkai" figures are reckoned with the yen
/// actually spent, the plain ones with the interval's litres at the previous interval's average price.
struct NenpiFigures {
  double m_dNenpi1 = 0.0;        ///< Km/L
  double m_dNenpi2 = 0.0;        ///< L/100Km
  double m_dNenpi4 = 0.0;        ///< Mile/L
  double m_dNenpi5 = 0.0;        ///< L/100Mile
  double m_dNenpi3Zenkai = 0.0;  ///< Km/100円
  double m_dNenpi6Zenkai = 0.0;  ///< Mile/100円
  double m_dNenpi7Zenkai = 0.0;  ///< 円/Km (a km car's is whole yen: the fraction is dropped)
  double m_dNenpi8Zenkai = 0.0;  ///< 円/Mile
  double m_dNenpi3 = 0.0;        ///< Km/100円 at the previous price
  double m_dNenpi6 = 0.0;        ///< Mile/100円 at the previous price
  double m_dNenpi7 = 0.0;        ///< 円/Km at the previous price (whole yen for a km car)
  double m_dNenpi8 = 0.0;        ///< 円/Mile at the previous price
};

/// The twelve figures of an interval (1 km = 0.6214 mile, 1 mile = 1.6093 km). Every figure is a finite
/// number: a zero divisor (no litres, no yen, no distance) or a value without meaning gives 0.0, and so
/// do all twelve for an excluded interval or a distance unit other than 0 and 1.
NenpiFigures CalcNenpiFigures(const NenpiKukan& kukan);

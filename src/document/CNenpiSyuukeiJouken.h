#pragma once
// One condition of the fuel-economy totals: a period and what a full-tank section must match (event
// title, driving pattern, air conditioner, fuel, oil and additives). Stored inside its row, untagged.
#include <string>

#include "platform/DateTime.h"
#include "platform/Types.h"
#include "tables/ConstStrings.h"

class CArchive;

/// The texts of a condition field that take any value.
namespace nenpijouken {
inline const char* AnyEventTitle() { return g_strNenpiJoukenAll[0]; }
inline const char* AnyOilName() { return g_strNenpiJoukenAll[1]; }
inline const char* AnyEngineOilAdditive() { return g_strNenpiJoukenAll[4]; }
inline const char* AnyFuelAdditive() { return g_strNenpiJoukenAll[5]; }
inline const char* AnyFuelBrand() { return g_strNenpiJoukenAll[6]; }
inline const char* AnyFuelKind() { return g_strNenpiJoukenAll[7]; }
}  // namespace nenpijouken

class CNenpiSyuukeiJouken {
 public:
  /// Empty texts and both dates 0.0, then Reset; the air-conditioner field starts at 0.
  CNenpiSyuukeiJouken() { Reset(); }
  CNenpiSyuukeiJouken(const CNenpiSyuukeiJouken&) = default;
  CNenpiSyuukeiJouken& operator=(const CNenpiSyuukeiJouken&) = default;

  /// The values of a condition not yet filled: pattern 5, texts "リセット", reserved words 1000. The
  /// air-conditioner field is left as it is (every creator sets it).
  void Reset();
  /// Every field from pSrc.
  void Copy(const CNenpiSyuukeiJouken* pSrc) { *this = *pSrc; }

  /// The driving-pattern text of 0 to 4; any other value is an internal error.
  std::string GetStrSoukouPatternGenteiSyuukei() const;
  /// The air-conditioner text of 0 to 2; any other value is an internal error.
  std::string GetStrSoukouPatternAcOffGenteiSyuukei() const;

  /// WORD 1, the two reserved words, kind, period text, reserved text, pattern, air conditioner, the
  /// seven condition texts, reserved int, start, end. Loading changes nothing unless all was read.
  void Serialize(CArchive& ar);

  WORD m_wJoukenReserved1 = 1000;
  WORD m_wJoukenReserved2 = 1000;
  int m_nSyuukeiKind = 0;  ///< 1 whole period, 2 year, 3 quarter, 4 month, 5 user period
  std::string m_strSyuukeiKikanName;
  std::string m_strJoukenReserved;
  int m_nSoukouPaternGenteiSyuukei = 5;       ///< 0 mixed, 1 standard, 2 high, 3 low economy, 4 any
  int m_nSoukouPaternAcOffGenteiSyuukei = 0;  ///< 0 mixed, 1 air conditioner off, 2 any
  std::string m_strEventTitleJouken;
  std::string m_strOilNameJouken;
  std::string m_strOilNendoJouken;  ///< never filled and never tested
  std::string m_strNenryouSyuruiJouken;
  std::string m_strNenryouBrandJouken;  ///< brand, " : " and fuel kind
  std::string m_strEngineOilTenkazaiJouken;
  std::string m_strNenryouTenkazaiJouken;
  int m_nJoukenReserved = 0;
  COleDateTime m_timeKikanKaishi;
  COleDateTime m_timeKikanSyuuryou;
};

#pragma once
// The whole-period figures and the three status-bar texts of a document, rebuilt after every totals
// rebuild and stored in the .car file (all but the last eight ints).
#include <string>

class CArchive;

struct SyuukeiDataForIndicaters {
  /// The .car file's order: the four economy figures, the money total and its reserved int, the
  /// average distance, the speed sum, the condition, then the texts (reserved 2 to 4, money, reserved 1,
  /// economy, distance). Loading changes nothing unless all was read.
  void Serialize(CArchive& ar);

  double m_dHeikinNenpi = 0.0;  ///< Km/L over the whole period
  double m_dHeikinEnKm = 0.0;
  double m_dSaiteiNenpi = 0.0;
  double m_dSaikouNenpi = 0.0;
  std::string m_strNenpiText;
  int m_nHeikinSoukouKyori = 0;
  double m_dSoukouSokudoGoukei = 0.0;  ///< stored, not shown
  std::string m_strSoukouText;
  int m_nGoukeiKingaku = 0;
  std::string m_strKingakuText;
  int m_nIndicatorReserved1 = 0;
  std::string m_strIndicatorReserved1;
  int m_nSyuukeiJouken = 0;  ///< only 0 (the whole period for all event titles) exists
  std::string m_strIndicatorReserved2;
  std::string m_strIndicatorReserved3;
  std::string m_strIndicatorReserved4;
  // Not stored.
  int m_nIndicatorReserved2 = 0;
  int m_nIndicatorReserved3 = 0;
  int m_nIndicatorReserved4 = 0;
  int m_nIndicatorReserved5 = 0;
  int m_nIndicatorReserved6 = 0;
  int m_nIndicatorReserved7 = 0;
  int m_nIndicatorReserved8 = 0;
  int m_nIndicatorReserved9 = 0;
};

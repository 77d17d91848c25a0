#pragma once
// The driving totals of one condition (period and event title): counts, distances, times, speeds,
// pattern distances and rates, weather, fuel costs and the distribution of the drive lengths.
#include <array>
#include <string>

#include "platform/Archive.h"

class CSoukouSyuukeiData : public CObject {
  TAV_DECLARE_SERIAL(CSoukouSyuukeiData)

 public:
  /// The distance bands, in km: up to 10, 50, 100, 500, 1000, and over 1000.
  static constexpr int kKyoriBandCount = 6;

  /// See Init.
  CSoukouSyuukeiData() = default;
  CSoukouSyuukeiData(const CSoukouSyuukeiData&) = default;
  CSoukouSyuukeiData& operator=(const CSoukouSyuukeiData&) = default;

  /// Every field 0, 0.0 (valid) or empty, but m_nDataReserved1 1.
  void Init() { *this = CSoukouSyuukeiData(); }
  /// True when the row carries these four keys (texts compared byte for byte).
  bool HasKeys(const std::string& strSyubetu, const std::string& strKikanName,
               const std::string& strEventTitle, int nSyuukeiKind) const {
    return m_nSyuukeiKind == nSyuukeiKind && m_strSyuukeiKikanName == strKikanName &&
           m_strEventTitleJouken == strEventTitle && m_strSyuukeiSyubetu == strSyubetu;
  }

  /// The text of list column 0 to 33; any other column is an internal error.
  std::string GetListData(int nSubItem) const;

  /// WORD 1 and every field in order. Loading changes nothing unless all was read.
  void Serialize(CArchive& ar) override;

  COleDateTime m_timeKikanKaishi;
  COleDateTime m_timeKikanSyuuryou;
  COleDateTime m_timeLogKaishi;     ///< first entry matched by the pass that last wrote the row
  COleDateTime m_timeLogSyuuryou;   ///< last entry matched
  std::string m_strSyuukeiSyubetu;  ///< always empty in the driving totals
  std::string m_strSyuukeiKikanName;
  std::string m_strEventTitleJouken;
  int m_nSyuukeiKind = 0;  ///< 1 whole period, 2 year, 3 quarter, 4 month, 5 user period
  int m_nDataReserved1 = 1;
  int m_nDataReserved2 = 0;
  int m_nSyuukeiLogCount = 0;
  int m_nSoukouKyoriGoukei = 0;  ///< in the car's distance unit, as the other distances
  int m_nSoukouKyoriHeikin = 0;
  COleDateTimeSpan m_spanSyoyouJikanGoukei;
  COleDateTimeSpan m_spanSyoyouJikanHeikin;
  double m_dHeikinSokudoGoukei = 0.0;  ///< sum of the entries' average speeds
  double m_dHeikinSokudoHeikin = 0.0;
  int m_nHeikinSokudoLogCount = 0;  ///< entries that have an average speed
  int m_nSoukouKyoriHeikinPattern = 0;
  int m_nSoukouKyoriKouNenpi = 0;
  int m_nSoukouKyoriTeiNenpi = 0;
  int m_nRituHeikinPattern = 0;  ///< percent of the total distance
  int m_nRituKouNenpi = 0;
  int m_nRituTeiNenpi = 0;
  int m_nTenkiHare = 0;
  int m_nTenkiHareKumori = 0;
  int m_nTenkiKumori = 0;
  int m_nTenkiKumoriAme = 0;
  int m_nTenkiAme = 0;
  int m_nTenkiHareKumoriAme = 0;
  int m_nAmeRitu = 0;               ///< percent of the entries that had some rain
  int m_nNenryouhiGoukei = 0;       ///< at the actual fuel economy
  int m_nNenryouhiGoukeiKasou = 0;  ///< at the pattern-weighted fuel economy
  COleDateTime m_timeSyuukei;       ///< when the last entry was added
  int m_nSoukouKyoriMax = 0;
  int m_nSoukouKyoriMin = 0;
  std::array<int, kKyoriBandCount> m_nKyoriBandCount{};
};

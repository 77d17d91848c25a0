#pragma once
// One row of the fuel-economy totals: its condition, the sums over the full-tank sections that matched
// it and the average, highest and lowest economy in the eight units.
#include <array>
#include <string>

#include "document/CNenpiSyuukeiJouken.h"
#include "platform/Archive.h"

class CNenpiSyuukeiData : public CObject {
  TAV_DECLARE_SERIAL(CNenpiSyuukeiData)

 public:
  /// The places of the economy arrays: Km/L, L/100Km, Mile/L, L/100Mile, Km/100円, Mile/100円, 円/Km,
  /// 円/Mile.
  static constexpr int kNenpiCount = 8;
  using NenpiArray = std::array<double, kNenpiCount>;

  /// Numbers 0, dates 0.0, m_nDataReserved1 1, the condition reset.
  CNenpiSyuukeiData() = default;
  /// The same with a copy of the condition.
  explicit CNenpiSyuukeiData(const CNenpiSyuukeiJouken& jouken) : m_aJouken(jouken) {}
  CNenpiSyuukeiData(const CNenpiSyuukeiData&) = default;
  CNenpiSyuukeiData& operator=(const CNenpiSyuukeiData&) = default;

  /// The condition (untagged), WORD 1, then every field in order. Loading changes nothing unless all
  /// was read.
  void Serialize(CArchive& ar) override;

  /// The number of list columns.
  static constexpr int kListColumnCount = 41;
  /// The title of list column nSubItem (0 to 40); iTab is not used. Another column is an internal error.
  static std::string GetListColumnData(int iTab, int nSubItem);
  /// The cell of list column nSubItem (0 to 40); iTab is not used. Another column is an internal error.
  std::string GetListData(int iTab, int nSubItem) const;

  CNenpiSyuukeiJouken m_aJouken;
  COleDateTime m_timeDataReserved1;
  COleDateTime m_timeDataReserved2;
  int m_nDataReserved1 = 1;
  int m_nSyuukeiLogCount = 0;
  COleDateTime m_timeSakusei;        ///< when the row was made
  int m_nSoukouKyoriGoukei = 0;      ///< in the car's distance unit
  double m_dKyuuyuRyouGoukei = 0.0;  ///< litres
  int m_nNenryouhiGoukei = 0;        ///< yen
  int m_nDataReserved2 = 0;
  int m_nDataReserved3 = 0;
  int m_nDataReserved4 = 0;
  NenpiArray m_dNenpiHeikin{};
  /// Places 0-3 from the section with the highest Km/L, 4-7 from the one with the highest Km/100円.
  NenpiArray m_dNenpiSaikou{};
  /// Places 0-3 from the section with the lowest Km/L, 4-7 from the one with the lowest Km/100円.
  NenpiArray m_dNenpiSaitei{};
};

#pragma once
// A fuel-economy totals file of many rows with spread figures (periods, event titles, driving patterns,
// counts and economies), for the benchmarks of the totals window's model and of the window itself.
#include <memory>
#include <string>

#include "document/CNenpiSyuukeiData.h"
#include "document/CSyuukeiData1.h"

/// Writes nRows rows as the detailed totals of the car strTitle.
inline void WriteSpreadNenpiTotals(const std::string& strTitle, int nRows) {
  CSyuukeiData1 totals(1);
  for (int i = 0; i < nRows; ++i) {
    auto row = std::make_unique<CNenpiSyuukeiData>();
    row->m_aJouken.m_nSyuukeiKind = 1 + i % 5;
    row->m_aJouken.m_strSyuukeiKikanName = "月別集計　" + std::to_string(i % 12 + 1) + "月";
    row->m_aJouken.m_strEventTitleJouken = "イベント" + std::to_string((i * 7919) % 97);
    row->m_aJouken.m_nSoukouPaternGenteiSyuukei = i % 5;
    row->m_aJouken.m_nSoukouPaternAcOffGenteiSyuukei = i % 3;
    row->m_nSyuukeiLogCount = (i * 31) % 200;
    row->m_nSoukouKyoriGoukei = (i * 7477) % 50000;
    for (std::size_t p = 0; p < 8; ++p)
      row->m_dNenpiHeikin[p] = ((i * 13 + static_cast<int>(p)) % 2000) / 100.0;
    totals.m_NenpiSyuukeiDataList.push_back(std::move(row));
  }
  totals.SaveSyuukeiData1File(strTitle);
}

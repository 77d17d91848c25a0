/*
 * Edits the periods of three tabs through a single set of five working rows. The tab arrays hold
 * the data of all tabs, and the working rows hold what is on the screen. FromValues() and
 * ToValues() touch only the tab arrays, so OnInitDialog() has to follow the first and OnOK() has
 * to precede the second.
 */
#include "dialogs/CToolOptionSyuukeiDlgModel.h"

#include "document/DocEditorValues.h"

CToolOptionSyuukeiDlgModel::CToolOptionSyuukeiDlgModel() {
  // Read once, so that all start and end dates begin exactly equal.
  const COleDateTime now = COleDateTime::GetCurrentTime();
  for (auto* dates : {&m_dtKikanStartTab, &m_dtKikanEndTab})
    for (auto& row : *dates) row.fill(now);
  for (auto& row : m_bKikanYuukouTab) row.fill(0);
  m_dtKikanStart.fill(now);
  m_dtKikanEnd.fill(now);
  m_bKikanYuukou.fill(0);
}

void CToolOptionSyuukeiDlgModel::FromValues(const ToolOptionSyuukeiValues& values) {
  m_bNenpiSyuukeiSyousai = values.m_bNenpiSyuukeiSyousai;
  for (int t = 0; t < kTabCount; ++t) {
    for (int k = 0; k < kRowCount; ++k) {
      const ToolOptionSyuukeiValues::Kikan& kikan = values.m_aTab[t][k];
      m_strKikanNameTab[t][k] = kikan.m_strName;
      m_dtKikanStartTab[t][k] = kikan.m_timeKaishi;
      m_dtKikanEndTab[t][k] = kikan.m_timeSyuuryou;
      m_bKikanYuukouTab[t][k] = kikan.m_bYuukou;
    }
  }
}

// Edits still in the working rows are not seen here; SaveTabData() must have stored them first.
void CToolOptionSyuukeiDlgModel::ToValues(ToolOptionSyuukeiValues& values) const {
  values.m_bNenpiSyuukeiSyousai = m_bNenpiSyuukeiSyousai;
  for (int t = 0; t < kTabCount; ++t) {
    for (int k = 0; k < kRowCount; ++k) {
      ToolOptionSyuukeiValues::Kikan& kikan = values.m_aTab[t][k];
      kikan.m_strName = m_strKikanNameTab[t][k];
      kikan.m_timeKaishi = m_dtKikanStartTab[t][k];
      kikan.m_timeSyuuryou = m_dtKikanEndTab[t][k];
      kikan.m_bYuukou = m_bKikanYuukouTab[t][k];
    }
  }
}

void CToolOptionSyuukeiDlgModel::OnInitDialog() {
  m_nTabCurrent = 0;
  LoadTabData();
}

void CToolOptionSyuukeiDlgModel::LoadTabData() {
  // An index outside 0 to 2 leaves the working rows as they are.
  if (m_nTabCurrent < 0 || m_nTabCurrent >= kTabCount) return;
  m_strKikanName = m_strKikanNameTab[m_nTabCurrent];
  m_dtKikanStart = m_dtKikanStartTab[m_nTabCurrent];
  m_dtKikanEnd = m_dtKikanEndTab[m_nTabCurrent];
  m_bKikanYuukou = m_bKikanYuukouTab[m_nTabCurrent];
}

void CToolOptionSyuukeiDlgModel::SaveTabData(int nTab) {
  if (nTab < 0 || nTab >= kTabCount) return;
  m_strKikanNameTab[nTab] = m_strKikanName;
  m_dtKikanStartTab[nTab] = m_dtKikanStart;
  m_dtKikanEndTab[nTab] = m_dtKikanEnd;
  m_bKikanYuukouTab[nTab] = m_bKikanYuukou;
}

// Saving comes before loading, because loading overwrites the working rows. Going from tab 0 to
// tab 2 stores the rows under 0 and then fetches those of 2.
void CToolOptionSyuukeiDlgModel::OnTcnSelchangeTab(int nTab) {
  m_nTabPrev = m_nTabCurrent;
  m_nTabCurrent = nTab;
  SaveTabData(m_nTabPrev);
  LoadTabData();
}

// The rows are stored under nTab without loading anything, so nTab must be the tab whose rows are
// on the screen; otherwise they would replace another tab's periods.
void CToolOptionSyuukeiDlgModel::OnOK(int nTab) {
  m_nTabCurrent = nTab;
  SaveTabData(m_nTabCurrent);
}

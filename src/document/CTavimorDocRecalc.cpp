// What follows every change of the entries, and the recalculation that the calculations work fills in.
#include "document/CTavimorDoc.h"
#include "document/DocHost.h"
#include "document/DocWaitCursor.h"

void CTavimorDoc::ChangeSequence(CLog* pLogSelect) {
  SetModifiedFlag(TRUE);
  m_bSyuukeiDataDirty = 1;
  m_pLogSelectAfterRecalc = pLogSelect;
  DocWaitCursor wait(m_host);
  RecalculateLogs();
  RecalculateSyuukei();
}

// STUB, filled by the calculations work: renumbering, the event-title history, the alarm pass, the
// fuel-economy pass and the driving values. Until then the entries keep the values they hold.
void CTavimorDoc::RecalculateLogs() {}

// STUB, filled by the calculations work: the fuel-economy, money and driving totals with their files
// and the status texts. Until then the totals keep what they hold and no totals file is written.
void CTavimorDoc::RecalculateSyuukei() {}

void CTavimorDoc::ClearNenpiTotal() {
  m_dNenpiTotalSaikouNenpi = 0.0;
  m_dNenpiTotalSaiteiNenpi = 0.0;
  m_dNenpiTotalSaikouNenpiKingaku = 0.0;
  m_dNenpiTotalSaiteiNenpiKingaku = 0.0;
  m_dNenpiTotalSaikouEnKm = 0.0;
  m_dNenpiTotalSaiteiEnKm = 0.0;
  m_dNenpiTotalNenpi = 0.0;
  m_dNenpiTotalKyuuyuRyou = 0.0;
  m_nNenpiTotalSoukouKyori = 0;
  m_nNenpiTotalNenryouhi = 0;
  m_dNenpiTotalNenpiKingaku = 0.0;
  m_dNenpiTotalReserved = 0.0;
}

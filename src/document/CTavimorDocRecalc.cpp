// What follows every change of the entries: the recalculation of the entries, the totals, and the
// values that the driving entries take from the fuel-economy sections.
#include <cmath>
#include <limits>

#include "document/CTavimorDoc.h"
#include "document/DocHost.h"
#include "document/DocWaitCursor.h"
#include "document/LogWalkAhead.h"
#include "platform/Seams.h"
#include "records/CKyuuyu.h"
#include "records/CSoukou.h"
#include "records/NenpiFigures.h"

void CTavimorDoc::ChangeSequence(CLog* pLogSelect) {
  SetModifiedFlag(TRUE);
  m_bSyuukeiDataDirty = 1;
  m_pLogSelectAfterRecalc = pLogSelect;
  DocWaitCursor wait(m_host);
  RecalculateLogs();
  RecalculateSyuukei();
}

void CTavimorDoc::RecalculateLogs() {
  DocWaitCursor wait(m_host);
  CheckLogMostNewItem2();
  CheckLogMostOldItem2();
  RebuildEventTitleList();
  // Each dated pass takes today anew.
  CheckAlarm(platform::Now());
  CheckLogNenpi(platform::Now());
  SetLogCalcValues(platform::Now());
}

void CTavimorDoc::RecalculateSyuukei() {
  DocWaitCursor wait(m_host);
  // Always the standard fuel-economy conditions; the detailed totals are built for the list window.
  // An empty book runs every step too, so that totals, files and status texts show no entries.
  ClearNenpiSyuukeiList();
  MakeNenpiSyuukeiJoukenList();
  CalSyuukeiDataNenpi();
  m_nUnwrittenSyuukeiFiles |= kUnwrittenNenpi;
  CalSyuukeiDataManey(FALSE);
  CalSyuukeiDataSoukou(FALSE);
  SetSyuuukeiDataForIndicators();
}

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

void CTavimorDoc::SetLogCalcValues(const COleDateTime& timeStandard) {
  const double dHeikin = m_dNenpiTotalNenpi;
  const double dSaikou = m_dNenpiTotalSaikouNenpi;
  const double dSaitei = m_dNenpiTotalSaiteiNenpi;
  // The real economy of a drive is that of the full-tank section it lies in: the Km/L of the nearest
  // later full tank whose economy is worked out. A partial fill or an excluded full tank closes no
  // such section (its 0.0 would make the cost infinite), so it does not change the value.
  double dJitsu = 0.0;
  for (CLog& log : logwalk::Backward<logwalk::ReadFuelMembers>(m_LogList)) {
    const WORD type = log.GetLogElementType();
    if (type == 1) {
      if (auto* k = logwalk::EntryAs<CKyuuyu>(log); k && k->m_nMantan == 1 && k->m_nNenpiSansyutuJogai == 0)
        dJitsu = k->m_dNenpi1;
      continue;
    }
    auto* s = type == 0 ? logwalk::EntryAs<CSoukou>(log) : nullptr;
    if (!s) continue;
    const double L = s->m_nSoukouSpan;
    const double q = L == 0.0 ? 0.0 : 1.0 / L;
    const double ra = q * s->m_nSoukouHeikinKyori;
    const double rh = q * s->m_nSoukouKounenpiKyori;
    const double rl = q * s->m_nSoukouTeinenpiKyori;
    const double dKasou = ra * dHeikin + rh * dSaikou + rl * dSaitei;
    const double p = s->m_dNenryouTankaKonkaiHeikinSoukou;
    const int nJitsu = (L == 0.0 || dJitsu == 0.0) ? 0 : WholeYen(L / dJitsu * p);
    const int nKasou = (L == 0.0 || dKasou == 0.0) ? 0 : WholeYen(L / dKasou * p);
    s->SetNenpiData(dHeikin, dJitsu, dSaikou, dSaitei, dKasou, ra, rh, rl, nJitsu, nKasou);
  }
}

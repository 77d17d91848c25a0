/*
 * Moves one driving-totals row to or from an archive through a single list of transfers, so the
 * stored order and the loaded order cannot drift apart. That order is the format: moving, adding
 * or dropping a transfer misreads rows stored earlier.
 */
#include "document/CSoukouSyuukeiData.h"

#include "document/SyuukeiArchive.h"

TAV_IMPLEMENT_SERIAL(CSoukouSyuukeiData, 1)

void CSoukouSyuukeiData::Serialize(CArchive& ar) {
  using syuukei::Xfer;
  CSoukouSyuukeiData read;
  // Storing works on the row itself, loading on the scratch row, which replaces this one only
  // after the last transfer has succeeded.
  CSoukouSyuukeiData& r = ar.IsStoring() ? *this : read;
  syuukei::XferVersion(ar);
  Xfer(ar, r.m_timeKikanKaishi);
  Xfer(ar, r.m_timeKikanSyuuryou);
  Xfer(ar, r.m_timeLogKaishi);
  Xfer(ar, r.m_timeLogSyuuryou);
  Xfer(ar, r.m_strSyuukeiSyubetu);
  Xfer(ar, r.m_strSyuukeiKikanName);
  Xfer(ar, r.m_strEventTitleJouken);
  Xfer(ar, r.m_nSyuukeiKind);
  Xfer(ar, r.m_nDataReserved1);
  Xfer(ar, r.m_nDataReserved2);
  Xfer(ar, r.m_nSyuukeiLogCount);
  Xfer(ar, r.m_nSoukouKyoriGoukei);
  Xfer(ar, r.m_nSoukouKyoriHeikin);
  Xfer(ar, r.m_spanSyoyouJikanGoukei);
  Xfer(ar, r.m_spanSyoyouJikanHeikin);
  Xfer(ar, r.m_dHeikinSokudoGoukei);
  Xfer(ar, r.m_dHeikinSokudoHeikin);
  // The order inside this list of sixteen ints is part of the stored order too.
  for (int* field :
       {&r.m_nHeikinSokudoLogCount, &r.m_nSoukouKyoriHeikinPattern, &r.m_nSoukouKyoriKouNenpi,
        &r.m_nSoukouKyoriTeiNenpi, &r.m_nRituHeikinPattern, &r.m_nRituKouNenpi, &r.m_nRituTeiNenpi,
        &r.m_nTenkiHare, &r.m_nTenkiHareKumori, &r.m_nTenkiKumori, &r.m_nTenkiKumoriAme, &r.m_nTenkiAme,
        &r.m_nTenkiHareKumoriAme, &r.m_nAmeRitu, &r.m_nNenryouhiGoukei, &r.m_nNenryouhiGoukeiKasou})
    Xfer(ar, *field);
  Xfer(ar, r.m_timeSyuukei);
  Xfer(ar, r.m_nSoukouKyoriMax);
  Xfer(ar, r.m_nSoukouKyoriMin);
  Xfer(ar, r.m_nKyoriBandCount);
  if (ar.IsLoading()) *this = read;
}

/*
 * Reads and writes a fuel-economy row through one list of transfers, the condition going before
 * the row's own version word.
 */
#include "document/CNenpiSyuukeiData.h"

#include "document/SyuukeiArchive.h"

TAV_IMPLEMENT_SERIAL(CNenpiSyuukeiData, 1)

void CNenpiSyuukeiData::Serialize(CArchive& ar) {
  using syuukei::Xfer;
  CNenpiSyuukeiData read;
  CNenpiSyuukeiData& r = ar.IsStoring() ? *this : read;
  r.m_aJouken.Serialize(ar);
  syuukei::XferVersion(ar);
  Xfer(ar, r.m_timeDataReserved1);
  Xfer(ar, r.m_timeDataReserved2);
  Xfer(ar, r.m_nDataReserved1);
  Xfer(ar, r.m_nSyuukeiLogCount);
  Xfer(ar, r.m_timeSakusei);
  Xfer(ar, r.m_nSoukouKyoriGoukei);
  Xfer(ar, r.m_dKyuuyuRyouGoukei);
  Xfer(ar, r.m_nNenryouhiGoukei);
  Xfer(ar, r.m_nDataReserved2);
  Xfer(ar, r.m_nDataReserved3);
  Xfer(ar, r.m_nDataReserved4);
  Xfer(ar, r.m_dNenpiHeikin);
  Xfer(ar, r.m_dNenpiSaikou);
  Xfer(ar, r.m_dNenpiSaitei);
  // An exception during the reading skips this line, so the row keeps its old values.
  if (ar.IsLoading()) *this = read;
}

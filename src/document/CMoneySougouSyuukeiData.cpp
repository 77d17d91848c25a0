#include "document/CMoneySougouSyuukeiData.h"

#include "document/SyuukeiArchive.h"

TAV_IMPLEMENT_SERIAL(CMoneySougouSyuukeiData, 1)

void CMoneySougouSyuukeiData::Serialize(CArchive& ar) {
  using syuukei::Xfer;
  CMoneySougouSyuukeiData read;
  CMoneySougouSyuukeiData& r = ar.IsStoring() ? *this : read;
  syuukei::XferVersion(ar);
  Xfer(ar, r.m_timeKikanKaishi);
  Xfer(ar, r.m_timeKikanSyuuryou);
  Xfer(ar, r.m_timeDataReserved1);
  Xfer(ar, r.m_timeDataReserved2);
  Xfer(ar, r.m_nDataReserved1);
  Xfer(ar, r.m_nDataReserved2);
  Xfer(ar, r.m_nSyuukeiLineCount);
  Xfer(ar, r.m_timeSyuukei);
  Xfer(ar, r.m_strSyuukeiSyubetu);
  Xfer(ar, r.m_strSyuukeiKikanName);
  Xfer(ar, r.m_strEventTitleJouken);
  Xfer(ar, r.m_nSyuukeiKind);
  for (int k = 0; k < kSyumokuCount; ++k) {
    Xfer(ar, r.m_nSyumokuKingaku[k]);
    Xfer(ar, r.m_strSyumokuName[k]);
  }
  if (ar.IsLoading()) *this = read;
}

/*
 * Carries the stored figures and texts through an archive in one fixed order, which is the file's
 * layout.
 */
#include "document/SyuukeiDataForIndicaters.h"

#include "document/SyuukeiArchive.h"

void SyuukeiDataForIndicaters::Serialize(CArchive& ar) {
  using syuukei::Xfer;
  SyuukeiDataForIndicaters read(*this);
  // Storing reads the object itself; loading fills the copy, so a throw midway changes no member.
  SyuukeiDataForIndicaters& r = ar.IsStoring() ? *this : read;
  Xfer(ar, r.m_dHeikinNenpi);
  Xfer(ar, r.m_dHeikinEnKm);
  Xfer(ar, r.m_dSaiteiNenpi);
  Xfer(ar, r.m_dSaikouNenpi);
  Xfer(ar, r.m_nGoukeiKingaku);
  Xfer(ar, r.m_nIndicatorReserved1);
  Xfer(ar, r.m_nHeikinSoukouKyori);
  Xfer(ar, r.m_dSoukouSokudoGoukei);
  Xfer(ar, r.m_nSyuukeiJouken);
  Xfer(ar, r.m_strIndicatorReserved2);
  Xfer(ar, r.m_strIndicatorReserved3);
  Xfer(ar, r.m_strIndicatorReserved4);
  Xfer(ar, r.m_strKingakuText);
  Xfer(ar, r.m_strIndicatorReserved1);
  Xfer(ar, r.m_strNenpiText);
  Xfer(ar, r.m_strSoukouText);
  // The copy started from this object, so the ints that are not stored keep their values here.
  if (ar.IsLoading()) *this = read;
}

#include "document/CMoneySougouSyuukeiData.h"

#include <cstddef>
#include <utility>

#include "document/SyuukeiArchive.h"

TAV_IMPLEMENT_SERIAL(CMoneySougouSyuukeiData, 1)

namespace {

// The stored fields in file order, for both directions.
void XferFields(CArchive& ar, CMoneySougouSyuukeiData& r) {
  using syuukei::Xfer;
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
  if (ar.IsStoring()) {
    for (std::size_t k = 0; k < r.m_nSyumokuKingaku.size(); ++k) {
      Xfer(ar, r.m_nSyumokuKingaku[k]);
      ar << r.m_strSyumokuName[k];
    }
    return;
  }
  SyumokuNames::Names names;
  for (std::size_t k = 0; k < r.m_nSyumokuKingaku.size(); ++k) {
    Xfer(ar, r.m_nSyumokuKingaku[k]);
    Xfer(ar, names[k]);
  }
  r.m_strSyumokuName = names;
}

}  // namespace

void CMoneySougouSyuukeiData::Serialize(CArchive& ar) {
  // Storing writes straight from this row, without a spare row of 32 texts.
  if (ar.IsStoring()) {
    XferFields(ar, *this);
    return;
  }
  CMoneySougouSyuukeiData read;
  XferFields(ar, read);
  *this = std::move(read);
}

/*
 * Reads and writes a grand-total row. XferHead serves both directions, so the order of the leading
 * fields cannot differ between them; the pairs of amount and name that follow have a loop for each
 * direction and must be kept alike by hand. Storing takes the names from a SyumokuNameBytes, which
 * a caller can pass to Store for row after row.
 */
#include "document/CMoneySougouSyuukeiData.h"

#include <cstddef>
#include <utility>

#include "document/SyuukeiArchive.h"

TAV_IMPLEMENT_SERIAL(CMoneySougouSyuukeiData, 1)

namespace {

// The stored fields in file order up to the 32 amounts and category names, for both directions.
template <class Row>
void XferHead(CArchive& ar, Row& r) {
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
}

}  // namespace

const std::array<std::string, SyumokuNames::kCount>& SyumokuNameBytes::Of(const SyumokuNames& names) {
  // Compares the address, not the texts: equal names in another copy are converted again.
  if (m_pNames != names.Shared()) {
    m_pNames = names.Shared();
    for (std::size_t k = 0; k < m_bytes.size(); ++k)
      m_bytes[k].assign(CArchive::CodePageBytes(names[k], m_scratch));
  }
  return m_bytes;
}

void CMoneySougouSyuukeiData::Store(CArchive& ar, SyumokuNameBytes& nameBytes) const {
  XferHead(ar, *this);
  const auto& names = nameBytes.Of(m_strSyumokuName);
  for (std::size_t k = 0; k < m_nSyumokuKingaku.size(); ++k) {
    ar << m_nSyumokuKingaku[k];
    ar.WriteCodePageString(names[k]);
  }
}

void CMoneySougouSyuukeiData::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    SyumokuNameBytes nameBytes;
    Store(ar, nameBytes);
    return;
  }
  CMoneySougouSyuukeiData read;
  XferHead(ar, read);
  // Collected in a plain array because SyumokuNames gives only const access to its names.
  SyumokuNames::Names names;
  for (std::size_t k = 0; k < read.m_nSyumokuKingaku.size(); ++k) {
    syuukei::Xfer(ar, read.m_nSyumokuKingaku[k]);
    syuukei::Xfer(ar, names[k]);
  }
  read.m_strSyumokuName = names;
  *this = std::move(read);
}

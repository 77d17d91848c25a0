/*
 * Stores and loads a driving entry, joins its texts for the memo and summary views, and takes in
 * fuel figures worked out elsewhere. Serialize uses one field list for both directions, with
 * locals standing in for members that cannot be passed directly; after loading, these are copied
 * back.
 */
#include "records/CSoukou.h"

#include <cstdint>
#include <utility>

#include "platform/ArchiveXfer.h"

TAV_IMPLEMENT_SERIAL(CSoukou, 1)

void CSoukou::Serialize(CArchive& ar) {
  // The base part comes first in the file, so this call must stay ahead of the driving fields.
  CKirokubo::Serialize(ar);
  // The time span keeps the low 32 bits of its seconds; the first reserved rows B and C travel through
  // locals, as the rows take room only when written.
  const bool storing = ar.IsStoring();
  // Going through the unsigned type drops the high bits: 4294967301 seconds are stored as 5.
  std::int32_t seconds =
      storing ? static_cast<std::int32_t>(static_cast<std::uint32_t>(m_tsJitsuSoukouJikan.m_seconds)) : 0;
  int nYobiB = std::as_const(m_nSoukouYobiB)[0];
  int nYobiC = std::as_const(m_nSoukouYobiC)[0];
  // The list is split after the weather code so that a bad one stops loading before the rest is
  // read.
  archive::XferFields(ar, [this](auto x) {
    x(m_nSyukkoOdmeter, m_dtSoukouYobi, m_dtSyukkoNichiji, m_dtNyuukoNichiji, m_iTenkou);
  });
  // The weather word has no text for other codes; such a file is damaged.
  if (!storing && (m_iTenkou < 0 || m_iTenkou >= kTenkouCount)) {
    throw ArchiveException("weather code out of range");
  }
  archive::XferFields(ar, [&](auto x) {
    // The order here is the file layout. m_nSoukouYobiD fills two places, and on loading the
    // second value is the one that stays; dropping either would shift whatever follows in the
    // archive.
    x(m_strMokutekichi, m_strKeiro, m_nSoukouSpan, seconds, m_bJitsuSoukouJikan, m_dSoukouHeikinSokudo,
      m_strSoukouJoukyouMemo, m_strSoukouMemo, m_nSoukouKounenpiKyori, m_nSoukouHeikinKyori,
      m_nSoukouTeinenpiKyori, m_bSoukouPattern1, m_bSoukouPattern2, m_bSoukouPattern3, m_dNenpiHeikin,
      m_dNenpiHeikinTougai, m_dNenpiSaikou, m_dNenpiSaiaku, m_dNenpiKasou, m_dNenpiKasouRituHeikinnenpi,
      m_dNenpiKasouRituKounenpi, m_dNenpiKasouRituTeinenpi, m_nNenryouhiKintou, m_nNenryouhiKasou,
      m_nNenryouTanka, m_dNenryouTankaKonkaiHeikinSoukou, nYobiB, nYobiC, m_nSoukouYobiD, m_nSoukouYobiD);
  });
  if (!storing) {
    m_nSoukouYobiB.Set(0, std::move(nYobiB));
    m_nSoukouYobiC.Set(0, std::move(nYobiC));
    m_tsJitsuSoukouJikan = CTimeSpan(seconds);
  }
}

// The four texts are joined without separators before wrapping.
std::string CSoukou::GetAllMemoData() {
  return WrapMemo(m_strMokutekichi + m_strKeiro + m_strSoukouJoukyouMemo + m_strSoukouMemo);
}

std::string CSoukou::GetStrGaiyou() { return "走行　：" + m_strMokutekichi + m_strKeiro; }

void CSoukou::SetNenryouTanka(int nTanka, double dHeikin) {
  m_nNenryouTanka = nTanka;
  m_dNenryouTankaKonkaiHeikinSoukou = dHeikin;
}

// Values are stored as given, without checks. The unit prices are not among them; they arrive
// through SetNenryouTanka.
void CSoukou::SetNenpiData(double dNenpiHeikin, double dNenpiHeikinTougai, double dNenpiSaikou,
                           double dNenpiSaiaku, double dNenpiKasou, double dNenpiKasouRituHeikinnenpi,
                           double dNenpiKasouRituKounenpi, double dNenpiKasouRituTeinenpi,
                           int nNenryouhiKintou, int nNenryouhiKasou) {
  m_dNenpiHeikin = dNenpiHeikin;
  m_dNenpiHeikinTougai = dNenpiHeikinTougai;
  m_dNenpiSaikou = dNenpiSaikou;
  m_dNenpiSaiaku = dNenpiSaiaku;
  m_dNenpiKasou = dNenpiKasou;
  m_dNenpiKasouRituHeikinnenpi = dNenpiKasouRituHeikinnenpi;
  m_dNenpiKasouRituKounenpi = dNenpiKasouRituKounenpi;
  m_dNenpiKasouRituTeinenpi = dNenpiKasouRituTeinenpi;
  m_nNenryouhiKintou = nNenryouhiKintou;
  m_nNenryouhiKasou = nNenryouhiKasou;
}

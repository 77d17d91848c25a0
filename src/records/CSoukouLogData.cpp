// A driving entry and its transfer record.
#include "records/CSoukou.h"
#include "records/LogDataTransfer.h"

namespace {

// One field list serves both directions. The functor x receives the entry's member first and the
// record's second, and its type decides which side is written. The source side may be const, as in
// SetLogData, where R is deduced as const CLogData. A new member added here travels both ways; one
// left out is lost on a round trip through a record.
template <class X, class E, class R>
void SoukouFields(X x, E& e, R& d) {
  x(e.m_nSyukkoOdmeter, d.m_nSyukkoOdmeter);
  x(e.m_dtSoukouYobi, d.m_dtSoukouYobi);
  x(e.m_dtSyukkoNichiji, d.m_dtSyukkoNichiji);
  x(e.m_dtNyuukoNichiji, d.m_dtNyuukoNichiji);
  x(e.m_iTenkou, d.m_iTenkou);
  x(e.m_strMokutekichi, d.m_strMokutekichi);
  x(e.m_strKeiro, d.m_strKeiro);
  x(e.m_nSoukouSpan, d.m_nSoukouSpan);
  x(e.m_tsJitsuSoukouJikan, d.m_tsJitsuSoukouJikan);
  x(e.m_bJitsuSoukouJikan, d.m_bJitsuSoukouJikan);
  x(e.m_dSoukouHeikinSokudo, d.m_dSoukouHeikinSokudo);
  x(e.m_strSoukouJoukyouMemo, d.m_strSoukouJoukyouMemo);
  x(e.m_strSoukouMemo, d.m_strSoukouMemo);
  x(e.m_nSoukouKounenpiKyori, d.m_nSoukouKounenpiKyori);
  x(e.m_nSoukouHeikinKyori, d.m_nSoukouHeikinKyori);
  x(e.m_nSoukouTeinenpiKyori, d.m_nSoukouTeinenpiKyori);
  x(e.m_bSoukouPattern1, d.m_bSoukouPattern1);
  x(e.m_bSoukouPattern2, d.m_bSoukouPattern2);
  x(e.m_bSoukouPattern3, d.m_bSoukouPattern3);
  x(e.m_dNenpiHeikin, d.m_dNenpiHeikin);
  x(e.m_dNenpiHeikinTougai, d.m_dNenpiHeikinTougai);
  x(e.m_dNenpiSaikou, d.m_dNenpiSaikou);
  x(e.m_dNenpiSaiaku, d.m_dNenpiSaiaku);
  x(e.m_dNenpiKasou, d.m_dNenpiKasou);
  x(e.m_dNenpiKasouRituHeikinnenpi, d.m_dNenpiKasouRituHeikinnenpi);
  x(e.m_dNenpiKasouRituKounenpi, d.m_dNenpiKasouRituKounenpi);
  x(e.m_dNenpiKasouRituTeinenpi, d.m_dNenpiKasouRituTeinenpi);
  x(e.m_nNenryouhiKintou, d.m_nNenryouhiKintou);
  x(e.m_nNenryouhiKasou, d.m_nNenryouhiKasou);
  x(e.m_nNenryouTanka, d.m_nNenryouTanka);
  x(e.m_dNenryouTankaKonkaiHeikinSoukou, d.m_dNenryouTankaKonkaiHeikinSoukou);
  x(e.m_nSoukouYobiA, d.m_nSoukouYobiA);  // all 23 of each reserved array
  x(e.m_nSoukouYobiB, d.m_nSoukouYobiB);
  x(e.m_nSoukouYobiC, d.m_nSoukouYobiC);
  x(e.m_nSoukouYobiD, d.m_nSoukouYobiD);
}

}  // namespace

// Delegating to the default constructor first gives each member its starting value, so a null
// record simply yields a default entry.
CSoukou::CSoukou(const CLogData* pLogData) : CSoukou() { CSoukou::SetLogData(pLogData); }

// The caller owns the new record. GiveCommon handles the part shared with other entries, then the
// list above adds the driving fields.
std::unique_ptr<CLogData> CSoukou::CreateLogData() {
  auto record = std::make_unique<CLogData>();
  logdata::GiveCommon(*this, *record);
  SoukouFields(logdata::ToRecord{}, *this, *record);
  return record;
}

// A null record leaves the entry as it was. Members that neither step covers keep their present
// values.
void CSoukou::SetLogData(const CLogData* pLogData) {
  if (pLogData == nullptr) return;
  logdata::TakeCommon(*this, *pLogData);
  SoukouFields(logdata::ToEntry{}, *this, *pLogData);
}

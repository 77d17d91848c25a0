// An oil entry and its transfer record.
#include "records/CTeikiOil.h"
#include "records/LogDataTransfer.h"

namespace {

// Copies an oil entry to its transfer record and back. OilFields names each pair of members once,
// and the functor passed as x decides the direction: CreateLogData passes ToRecord to fill a new
// record, SetLogData passes ToEntry to read one. A pair added to the list therefore travels both
// ways. The amount text is not in the list, because SetLogData makes it anew from the number.
template <class X, class E, class R>
void OilFields(X x, E& e, R& d) {
  logdata::TeikiFields(x, e, d);
  x(e.m_nOkiniiriOil, d.m_nOkiniiriOil);
  x(e.m_fOilShiyouryou, d.m_fOilShiyouryou);
  x(e.m_nKoukanHojuu, d.m_nKoukanHojuu);
  x(e.m_strBrand, d.m_strBrand);
  x(e.m_strOilBikou1, d.m_strOilBikou1);
  x(e.m_strOilGradeAPI, d.m_strOilGradeAPI);
  x(e.m_strOilGradeGF, d.m_strOilGradeGF);
  x(e.m_strOilGradeJASO, d.m_strOilGradeJASO);
  x(e.m_strHinmei, d.m_strHinmei);
  x(e.m_strOilNendo1, d.m_strOilNendo1);
  x(e.m_strOilNendo2, d.m_strOilNendo2);
  x(e.m_strShiyouOil, d.m_strShiyouOil);
  x(e.m_wOilSyurui, d.m_wOilSyurui);
  x(e.m_wOilRandomNo1, d.m_wOilRandomNo1);
  x(e.m_wOilRandomNo2, d.m_wOilRandomNo2);
  x(e.m_dtOilTourokuNichiji, d.m_dtOilTourokuNichiji);
  x(e.m_strOilYobi1, d.m_strOilYobi1);
  x(e.m_strOilTenkazaiName, d.m_strOilTenkazaiName);
  x(e.m_nOilTenkazaiUmu, d.m_nOilTenkazaiUmu);
  x(e.m_fOilTenkazaiRyou, d.m_fOilTenkazaiRyou);
  x(e.m_strTenkazaiBrand, d.m_strTenkazaiBrand);
  x(e.m_strTenkazaiName, d.m_strTenkazaiName);
  x(e.m_strOilTenkazaiSonota, d.m_strOilTenkazaiSonota);
  x(e.m_iTenkazaiYobi, d.m_iTenkazaiYobi);
  x(e.m_strTenkazaiURL, d.m_strTenkazaiURL);
  x(e.m_strTenkazaiYobi, d.m_strTenkazaiYobi);
  x(e.m_dtTenkazaiTourokuNichiji, d.m_dtTenkazaiTourokuNichiji);
}

}  // namespace

// The default constructor runs first, so a null record still leaves a fully built default entry.
CTeikiOil::CTeikiOil(const CLogData* pLogData) : CTeikiOil() { CTeikiOil::SetLogData(pLogData); }

std::unique_ptr<CLogData> CTeikiOil::CreateLogData() {
  auto record = std::make_unique<CLogData>();
  logdata::GiveCommon(*this, *record);
  OilFields(logdata::ToRecord{}, *this, *record);
  return record;
}

void CTeikiOil::SetLogData(const CLogData* pLogData) {
  if (pLogData == nullptr) return;
  const CLogData& record = *pLogData;
  logdata::TakeCommon(*this, record);
  // An oil entry stays an oil entry whatever kind the record names.
  m_wLogElementMark = 100;
  m_wLogElementType = 2;
  m_wLogSyubetu = 200;
  logdata::TakeSyoyouJikan(*this, record);
  // R is deduced as const CLogData here, so the record is only read.
  OilFields(logdata::ToEntry{}, *this, record);
  // Must follow OilFields, which brings in the number this text is made from.
  m_strOilShiyouryou = MakeAmountText(m_fOilShiyouryou);
}

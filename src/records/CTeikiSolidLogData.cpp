// Every other periodic entry (and the car wash) and its transfer record.
#include "records/CTeikiSolid.h"
#include "records/LogDataTransfer.h"

namespace {

// m_strBikou1 and m_nSolidYobi have no field: an edit leaves them as they are.
template <class X, class E, class R>
void SolidFields(X x, E& e, R& d) {
  logdata::TeikiFields(x, e, d);
  x(e.m_fShiyouryou, d.m_fShiyouryou);
  x(e.m_strBrand, d.m_strSolidBrand);
  x(e.m_strHinmei, d.m_strSolidHinmei);
  x(e.m_strSolidMemo, d.m_strSolidMemo);
  x(e.m_nSagyouSyubetu, d.m_nSagyouSyubetu);
  x(e.m_strSagyouKiroku, d.m_strSagyouKiroku);
  x(e.m_strSuuryouTanni, d.m_strSuuryouTanni);
  x(e.m_wSolid1, d.m_wSolid1);
  x(e.m_wSolid2, d.m_wSolid2);
  x(e.m_wSolid3, d.m_wSolid3);
  x(e.m_dtSolid, d.m_dtSolid);
}

}  // namespace

CTeikiSolid::CTeikiSolid(const CLogData* pLogData) : CTeikiSolid() { CTeikiSolid::SetLogData(pLogData); }

std::unique_ptr<CLogData> CTeikiSolid::CreateLogData() {
  auto record = std::make_unique<CLogData>();
  logdata::GiveCommon(*this, *record);
  SolidFields(logdata::ToRecord{}, *this, *record);
  return record;
}

void CTeikiSolid::SetLogData(const CLogData* pLogData) {
  if (pLogData == nullptr) return;
  const CLogData& record = *pLogData;
  logdata::TakeCommon(*this, record);
  m_wLogElementMark = 100;
  logdata::TakeSyoyouJikan(*this, record);
  SolidFields(logdata::ToEntry{}, *this, record);
  m_strShiyouryou = MakeAmountText(m_fShiyouryou);
}

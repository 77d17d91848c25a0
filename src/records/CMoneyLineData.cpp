#include "records/CMoneyLineData.h"

#include "platform/Archive.h"

void CMoneyLineData::Write(CArchive& ar) const {
  ar << m_dSuuryou << m_dZeiritu << m_nZeiMode << m_nSyoukei << m_nTanka << m_nSyouhizei << m_nGoukeiKingaku
     << m_strSyumoku << m_strMemo << m_strHinmei << m_strHinban << m_strTenmei << m_dtShiharaibi << m_nKeihi
     << m_nGoukeiKingakuKeihiKomi;
}

void CMoneyLineData::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    Write(ar);
  } else {
    ar >> m_dSuuryou >> m_dZeiritu >> m_nZeiMode >> m_nSyoukei >> m_nTanka >> m_nSyouhizei >>
        m_nGoukeiKingaku >> m_strSyumoku >> m_strMemo >> m_strHinmei >> m_strHinban >> m_strTenmei >>
        m_dtShiharaibi >> m_nKeihi >> m_nGoukeiKingakuKeihiKomi;
  }
}

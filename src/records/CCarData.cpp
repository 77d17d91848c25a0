#include "records/CCarData.h"

TAV_IMPLEMENT_SERIAL(CCarData, 1)

void CCarData::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_wCarDataVer << m_strNenryouSyuruiCarData << m_dwCarData1 << m_dwCarData2 << m_strCarDataYobi;
  } else {
    ar >> m_wCarDataVer >> m_strNenryouSyuruiCarData >> m_dwCarData1 >> m_dwCarData2 >> m_strCarDataYobi;
  }
}

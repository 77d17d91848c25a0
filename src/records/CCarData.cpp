/*
 * Registers the class and lists its five fields in the order the file holds them.
 */
#include "records/CCarData.h"

#include "platform/ArchiveXfer.h"

TAV_IMPLEMENT_SERIAL(CCarData, 1)

void CCarData::Serialize(CArchive& ar) {
  archive::XferFields(ar, [this](auto x) {
    x(m_wCarDataVer, m_strNenryouSyuruiCarData, m_dwCarData1, m_dwCarData2, m_strCarDataYobi);
  });
}

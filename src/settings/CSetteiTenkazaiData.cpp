/*
 * Resets one additive record and supplies the titles and cell texts of its four-column list. The
 * title table and the switch in GetListData share the same column numbers, so they must change
 * together.
 */
#include "settings/CSetteiTenkazaiData.h"

#include "platform/Seams.h"

TAV_IMPLEMENT_SERIAL(CSetteiTenkazaiData, 1)

void CSetteiTenkazaiData::SetDefault() {
  m_strYouto.clear();
  // Also clears m_nTenkazaiNo, which shares this storage.
  m_iTenkazaiYobi = 0;
  m_strTenkazaiName.clear();
  m_strBrand.clear();
  m_strURL.clear();
  m_strTenkazaiYobi.clear();
  m_dtKoushinNichiji = COleDateTime::EmptyDate();
  m_dtTourokuNichiji = COleDateTime::EmptyDate();
}

std::string CSetteiTenkazaiData::GetListColumnData(int nSubItem) const {
  static const char* const kTitles[] = {"用　　途", "ブランド", "添加剤名称", "ＵＲＬ"};
  // The test comes before the table is indexed, whose last entry is 3.
  if (nSubItem < 0 || nSubItem > 3)
    platform::FatalError("Bad  code nSubItem :CSetteiTenkazaiData::GetListColumnData(int nSubItem)  ");
  return kTitles[nSubItem];
}

std::string CSetteiTenkazaiData::GetListData(int nSubItem) const {
  switch (nSubItem) {
    case 0: return m_strYouto;
    case 1: return m_strBrand;
    case 2: return m_strTenkazaiName;
    case 3: return m_strURL;
    default: platform::FatalError("Bad  code nSubItem :CSetteiTenkazaiData::GetListData(int nSubItem) ");
  }
}

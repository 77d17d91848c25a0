/*
 * Resets a favourite maintenance item and supplies its list titles and cell texts by column
 * number. The titles and the cells are chosen in two separate places, so a change of column order
 * has to be made in both.
 */
#include "settings/CSetteiItemData.h"

#include "platform/Seams.h"

TAV_IMPLEMENT_SERIAL(CSetteiItemData, 1)

void CSetteiItemData::SetDefault() {
  m_strHinmei.clear();
  for (std::string& s : m_strItemYobi) s.clear();
  m_strTeikiSyumoku.clear();
  m_strURL.clear();
  m_strBrand.clear();
  m_wItemYobi = m_wRandomNo1 = m_wRandomNo2 = 0;
  m_dtKoushinNichiji = COleDateTime::EmptyDate();
  m_dtTourokuNichiji = COleDateTime::EmptyDate();
}

std::string CSetteiItemData::GetListColumnData(int nSubItem) const {
  static const char* const kTitles[] = {"定期交換/整備　種別", "ブランド", "品　　名", "ＵＲＬ"};
  if (nSubItem < 0 || nSubItem > 3)
    platform::FatalError("Bad  code nSubItem :CSetteiItemData::GetListColumnData(int nSubItem)");
  return kTitles[nSubItem];
}

std::string CSetteiItemData::GetListData(int nSubItem) const {
  switch (nSubItem) {
    case 0: return m_strTeikiSyumoku;
    case 1: return m_strBrand;
    case 2: return m_strHinmei;
    case 3: return m_strURL;
    // Columns 4 and 5 have a cell text but no title: 4 is blank and 5 repeats the address of
    // column 3.
    case 4: return std::string();
    case 5: return m_strURL;
    default: platform::FatalError("Bad  code nSubItem :CSetteiItemData::GetListData(int nSubItem)");
  }
}

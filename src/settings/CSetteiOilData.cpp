/*
 * Resets a favourite oil and supplies its list titles and cell texts by column number. The titles
 * stand in an array and the cells in a switch, so both must keep the same column order.
 */
#include "settings/CSetteiOilData.h"

#include "platform/Seams.h"

TAV_IMPLEMENT_SERIAL(CSetteiOilData, 1)

void CSetteiOilData::SetDefault() {
  m_nOkiniiriOil = 1;
  m_strBrand.clear();
  m_strGrade.clear();
  for (std::string& s : m_strOilYobi) s.clear();
  m_strOilName.clear();
  m_strNendoHigh.clear();
  m_strNendoLow.clear();
  m_strOilSyurui.clear();
  m_strURL.clear();
  m_wOilType = m_wRandomNo1 = m_wRandomNo2 = 0;
  m_dtKoushinNichiji = COleDateTime::EmptyDate();
  m_dtTourokuNichiji = COleDateTime::EmptyDate();
}

std::string CSetteiOilData::GetListColumnData(int nSubItem) const {
  // Titles 6 and 7 repeat those of 4 and 5; cell texts exist for columns 0 to 5 only.
  static const char* const kTitles[] = {"オイル種",   "ブランド", "オイル名称", "グレード",
                                        "ＳＡＥ粘度", "ＵＲＬ",   "ＳＡＥ粘度", "ＵＲＬ"};
  if (nSubItem < 0 || nSubItem > 7)
    platform::FatalError("Bad  code nSubItem :CSetteiOilData::GetListColumnData(int nSubItem)");
  return kTitles[nSubItem];
}

std::string CSetteiOilData::GetListData(int nSubItem) const {
  switch (nSubItem) {
    case 0: return m_strOilSyurui;
    case 1: return m_strBrand;
    case 2: return m_strOilName;
    case 3: return m_strGrade;
    // Low "10" and high "30" give "10Ｗ－30"; with an empty low number the high one stands alone,
    // "30".
    case 4: return m_strNendoLow.empty() ? m_strNendoHigh : m_strNendoLow + "Ｗ－" + m_strNendoHigh;
    case 5: return m_strURL;
    default: platform::FatalError("Bad  code nSubItem :CSetteiOilData::GetListData(int nSubItem)");
  }
}

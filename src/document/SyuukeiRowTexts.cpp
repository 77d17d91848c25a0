// The list-column texts of the money line rows, the money grand-total rows and the driving rows.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "document/CMoneySougouSyuukeiData.h"
#include "document/CMoneySyuukeiData.h"
#include "document/CSoukouSyuukeiData.h"
#include "platform/Seams.h"
#include "platform/StringHelpers.h"
#include "records/ConstStrings.h"

namespace {

// A period bound; year 400 stands for every year, so only month and day are shown.
std::string KikanDateText(const COleDateTime& dt) {
  if (dt.GetYear() == 400) return "****年 " + dt.Format("%m月 %d日");
  return dt.Format("%Y 年 %m月 %d日");
}

}  // namespace

std::string SyoyouJikanText(const COleDateTimeSpan& span) {
  if (span.GetStatus() != COleDateTimeSpan::valid) return span.Format("%H時間%M分");
  if (span.GetTotalDays() == 0.0) return {};
  // Whole hours, not the hours within a day: a total of 27 hours reads 27時間, not 03時間.
  const long long seconds = std::llround(span.GetTotalSeconds());
  const long long minutes = std::llabs(seconds) / 60;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s%02lld時間%02lld分", seconds < 0 ? "-" : "", minutes / 60, minutes % 60);
  return buf;
}

std::string CMoneySyuukeiData::GetListData(int nSubItem) const {
  const CMoneyLineData& line = m_aMoneyLineData;
  switch (nSubItem) {
    case 0: return line.m_strSyumoku;
    case 1: return line.m_dtShiharaibi.Format("%Y 年 %m月 %d日 (%a)");
    case 2: return line.m_strHinmei;
    case 3: return line.m_strHinban;
    case 4: return GetStrFromLong(line.m_nTanka);
    case 5: return FormatDouble2Zero(line.m_dSuuryou);
    case 6: return GetStrFromLong(line.m_nSyoukei);
    case 7: return GetStrFromLong(line.m_nSyouhizei);
    case 8: return GetStrFromLong(line.m_nGoukeiKingaku);
    case 9: return GetStrFromLong(line.m_nKeihi);
    case 10: return GetStrFromLong(line.m_nGoukeiKingakuKeihiKomi);
    case 11: return line.m_strTenmei;
    case 12: return line.m_strSyumoku;
    case 13: return line.m_strMemo;
    case 14: return m_timeHiduke.Format("%Y 年 %m月 %d日(%a)");
    case 15: return GetStrFromLong(m_nOdometer);
    case 16: return m_strEventTitle;
    case 17: return m_strGaiyou;
    case 18: return GetStrFromLong(m_nCountALL);
    case 19: return GetStrFromLong(m_nLineAtoCount);
    default: platform::FatalError("Bad  code nSubItem :CMoneySyuukeiData::GetListData(int nSubItem)");
  }
}

std::string CMoneySougouSyuukeiData::GetListData(int nSubItem) const {
  switch (nSubItem) {
    case 0: return m_strSyuukeiKikanName;
    case 1: return m_strEventTitleJouken;
    case 2: return KikanDateText(m_timeKikanKaishi);
    case 3: return KikanDateText(m_timeKikanSyuuryou);
    default: break;
  }
  if (nSubItem >= 4 && nSubItem < 4 + kSyumokuCount) return GetStrFromLong(m_nSyumokuKingaku[nSubItem - 4]);
  platform::MessageBox(std::string("ﾀﾌﾞの種目に追加できる数は") + g_strMoneyTabSyumokuMax +
                       "個までです。超過していますので開発者へ連絡してください。");
  return "エラー";
}

std::string CSoukouSyuukeiData::GetListData(int nSubItem) const {
  switch (nSubItem) {
    case 0: return m_strSyuukeiKikanName;
    case 1: return m_strEventTitleJouken;
    case 2: return GetStrFromLong(m_nSyuukeiLogCount);
    case 3: return GetStrFromLong(m_nSoukouKyoriGoukei);
    case 4: return GetStrFromLong(m_nSoukouKyoriHeikin);
    case 5: return SyoyouJikanText(m_spanSyoyouJikanGoukei);
    case 6: return SyoyouJikanText(m_spanSyoyouJikanHeikin);
    case 7: return FormatDouble2Zero(m_dHeikinSokudoHeikin);
    case 32: return KikanDateText(m_timeKikanKaishi);
    case 33: return KikanDateText(m_timeKikanSyuuryou);
    default: break;
  }
  const int fields[] = {m_nHeikinSokudoLogCount, m_nSoukouKyoriHeikinPattern, m_nSoukouKyoriKouNenpi,
                        m_nSoukouKyoriTeiNenpi, m_nRituHeikinPattern, m_nRituKouNenpi, m_nRituTeiNenpi,
                        m_nTenkiHare, m_nTenkiHareKumori, m_nTenkiKumori, m_nTenkiKumoriAme, m_nTenkiAme,
                        m_nTenkiHareKumoriAme, m_nAmeRitu, m_nNenryouhiGoukei, m_nNenryouhiGoukeiKasou,
                        m_nSoukouKyoriMax, m_nSoukouKyoriMin, m_nKyoriBandCount[0], m_nKyoriBandCount[1],
                        m_nKyoriBandCount[2], m_nKyoriBandCount[3], m_nKyoriBandCount[4], m_nKyoriBandCount[5]};
  if (nSubItem >= 8 && nSubItem < 32) return GetStrFromLong(fields[nSubItem - 8]);
  platform::FatalError("Bad  code nSubItem :CSoukouSyuukeiData::GetListData(int nSubItem)");
}

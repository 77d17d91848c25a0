// The list-column texts of the fuel-economy rows, the money line rows, the money grand-total rows and the
// driving rows.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "document/CMoneySougouSyuukeiData.h"
#include "document/CMoneySyuukeiData.h"
#include "document/CNenpiSyuukeiData.h"
#include "document/CSoukouSyuukeiData.h"
#include "platform/Seams.h"
#include "platform/StringHelpers.h"
#include "platform/TimeSpanText.h"
#include "tables/ConstStrings.h"

namespace {

// A period bound; year 400 stands for every year, so only month and day are shown.
std::string KikanDateText(const COleDateTime& dt) {
  // The year is tested before formatting because the two texts differ in more than their digits: 1
  // April of the year 400 reads "****年 04月 01日", while 1 April 2023 reads "2023 年 04月 01日".
  if (dt.GetYear() == 400) return "****年 " + dt.Format("%m月 %d日");
  return dt.Format("%Y 年 %m月 %d日");
}

}  // namespace

// Each row is one money line together with values of the entry it belongs to: columns 0 to 13 come
// from the line data, columns 14 to 19 from the row's own members. The case numbers are the column
// positions, so moving a case moves the text to another column.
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
    // Nothing is returned after this call, so the function relies on FatalError not coming back.
    default: platform::FatalError("Bad  code nSubItem :CMoneySyuukeiData::GetListData(int nSubItem)");
  }
}

// Columns 0 to 3 are the period and its title condition, and the category amounts follow. Unlike
// the other rows here, a column number outside the range doesn't end in FatalError: the user sees
// a message and the cell gets an error text.
std::string CMoneySougouSyuukeiData::GetListData(int nSubItem) const {
  switch (nSubItem) {
    case 0: return m_strSyuukeiKikanName;
    case 1: return m_strEventTitleJouken;
    case 2: return KikanDateText(m_timeKikanKaishi);
    case 3: return KikanDateText(m_timeKikanSyuuryou);
    default: break;
  }
  // Amounts start at column 4, so column 4 reads element 0 and column 4 + kSyumokuCount - 1 reads
  // the last index allowed. Both bounds are needed, since a negative column also falls through the
  // switch.
  if (nSubItem >= 4 && nSubItem < 4 + kSyumokuCount) return GetStrFromLong(m_nSyumokuKingaku[nSubItem - 4]);
  platform::MessageBox(std::string("ﾀﾌﾞの種目に追加できる数は") + g_strMoneyTabSyumokuMax +
                       "個までです。超過していますので開発者へ連絡してください。");
  return "エラー";
}

// The switch answers the columns that need their own formatting, and the plain whole numbers of
// columns 8 to 31 come from a table below it. The period's dates sit behind those numbers, at 32
// and 33, so they must stay in the switch.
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
  // The order of this table is the column order, starting at column 8: element 0 is column 8,
  // element 18 (the first distance band) is column 26 and element 23 is column 31. An entry put in
  // the middle shifts every column after it.
  const int fields[] = {m_nHeikinSokudoLogCount, m_nSoukouKyoriHeikinPattern,
                        m_nSoukouKyoriKouNenpi,  m_nSoukouKyoriTeiNenpi,
                        m_nRituHeikinPattern,    m_nRituKouNenpi,
                        m_nRituTeiNenpi,         m_nTenkiHare,
                        m_nTenkiHareKumori,      m_nTenkiKumori,
                        m_nTenkiKumoriAme,       m_nTenkiAme,
                        m_nTenkiHareKumoriAme,   m_nAmeRitu,
                        m_nNenryouhiGoukei,      m_nNenryouhiGoukeiKasou,
                        m_nSoukouKyoriMax,       m_nSoukouKyoriMin,
                        m_nKyoriBandCount[0],    m_nKyoriBandCount[1],
                        m_nKyoriBandCount[2],    m_nKyoriBandCount[3],
                        m_nKyoriBandCount[4],    m_nKyoriBandCount[5]};
  // The 24 columns from 8 to 31 match the 24 entries of the table. If the table grows, this upper
  // bound and the cases 32 and 33 have to move with it.
  if (nSubItem >= 8 && nSubItem < 32) return GetStrFromLong(fields[nSubItem - 8]);
  platform::FatalError("Bad  code nSubItem :CSoukouSyuukeiData::GetListData(int nSubItem)");
}

namespace {

// The fuel-economy columns' titles as places of the shared title table.
constexpr int kNenpiTitle[CNenpiSyuukeiData::kListColumnCount] = {
    0,  1,  2,  14, 22, 30, 3,  4,  5, 6, 10, 8, 9, 11,  // period, averages, conditions
    14, 15, 16, 20, 17, 18, 19, 21,                      // averages
    22, 23, 24, 28, 25, 26, 27, 29,                      // highest
    30, 31, 32, 36, 33, 34, 35, 37,                      // lowest
    12, 13, 38};
// The columns 14 to 37 show the eight units in this order of the economy arrays' places.
constexpr std::size_t kNenpiPlace[8] = {0, 1, 4, 6, 2, 3, 5, 7};

}  // namespace

// The tab number is ignored, so a column has the same title on every tab. Titles go through
// kNenpiTitle because the shared table has another order: columns 3 and 14 both take title 14, as
// both show the first average.
std::string CNenpiSyuukeiData::GetListColumnData(int, int nSubItem) {
  // This has to come before the lookup, because kListColumnCount itself is already one past the
  // end of kNenpiTitle.
  if (nSubItem < 0 || nSubItem >= kListColumnCount)
    platform::FatalError("Bad  code nSubItem :CNenpiSyuukeiData::GetListColumnData(int iTab ,int nSubItem)");
  return g_strColTitleNenpiSyuukei[static_cast<std::size_t>(kNenpiTitle[nSubItem])];
}

// Titles and cells are tied together only by the column number, so the cases here must keep the
// order of kNenpiTitle. The tab number plays no part in the choice of text.
std::string CNenpiSyuukeiData::GetListData(int, int nSubItem) const {
  const CNenpiSyuukeiJouken& j = m_aJouken;
  switch (nSubItem) {
    case 0: return j.m_strSyuukeiKikanName;
    case 1: return KikanDateText(j.m_timeKikanKaishi);
    case 2: return KikanDateText(j.m_timeKikanSyuuryou);
    case 3: return FormatDouble2Zero(m_dNenpiHeikin[0]);
    case 4: return FormatDouble2Zero(m_dNenpiSaikou[0]);
    case 5: return FormatDouble2Zero(m_dNenpiSaitei[0]);
    case 6: return j.GetStrSoukouPatternGenteiSyuukei();
    case 7: return j.GetStrSoukouPatternAcOffGenteiSyuukei();
    case 8: return j.m_strEventTitleJouken;
    case 9: return j.m_strOilNameJouken;
    case 10: return j.m_strEngineOilTenkazaiJouken;
    case 11: return j.m_strNenryouSyuruiJouken;
    case 12: return j.m_strNenryouBrandJouken;
    case 13: return j.m_strNenryouTenkazaiJouken;
    case 38: return GetStrFromLong(m_nSoukouKyoriGoukei);
    case 39: return FormatDouble2Zero(m_dKyuuyuRyouGoukei);
    case 40: return GetStrFromLong(m_nSyuukeiLogCount);
    default: break;
  }
  // Three groups of eight columns: k / 8 picks the average, highest or lowest array, and k % 8
  // picks the unit through kNenpiPlace. For column 25, k is 11, which gives the highest values (11
  // / 8 = 1) and place 6 (kNenpiPlace[3]). Its title is 28, also the seventh of the highest
  // titles, so a change to the order of units must be made in both tables.
  if (nSubItem >= 14 && nSubItem < 38) {
    const NenpiArray* arrays[] = {&m_dNenpiHeikin, &m_dNenpiSaikou, &m_dNenpiSaitei};
    const int k = nSubItem - 14;
    return FormatDouble2Zero((*arrays[k / 8])[kNenpiPlace[k % 8]]);
  }
  platform::FatalError("Bad  code nSubItem :CNenpiSyuukeiData::GetListData(int iTab ,int nSubItem)");
}

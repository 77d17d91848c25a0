/*
 * Keeps a copy of one entry's money lines and lists those of the current tab with their sum.
 * FillFromLog comes first, then OnInitDialog sets up the tabs and rows; each tab change rebuilds
 * rows and sum together. m_rows maps a row to its line index, and CellText reads through it.
 */
#include "shell/CMoneyLogViewDlgModel.h"

#include <algorithm>

#include "document/MoneySyumokuTabs.h"
#include "platform/Seams.h"
#include "platform/StringHelpers.h"
#include "records/CLog.h"
#include "tables/ConstStrings.h"

namespace {

struct Column {
  const char* strTitle;
  int nWidth;
};

// The order must match the cases in CellText. A missing entry would still compile but leave a null
// title.
constexpr Column kColumns[CMoneyLogViewDlgModel::kColumnCount] = {
    {"品名", 120},    {"品番", 90},    {"単価", 60},
    {"数量", 60},     {"小計", 60},    {"消費税(外税)", 60},
    {"合計金額", 60}, {"経費", 60},    {"合計金額経費込み", 60},
    {"店名", 80},     {"支払日", 140}, {"種別", 60},
    {"備考", 200},
};

}  // namespace

EntryHeaderTexts MakeEntryHeaderTexts(CLog& log) {
  EntryHeaderTexts h;
  const WORD wType = log.GetLogElementType();
  // A type beyond the name table gives an empty text instead of an access past its end.
  h.strLogSyurui = wType < g_strLogKindName.size() ? g_strLogKindName[wType] : "";
  h.strHiduke = log.m_dtEventDate.Format("%Y 年 %m月 %d日 %a");
  h.strEventTitle = log.GetEventTitle();
  h.strGaiyou = log.GetStrGaiyou();
  h.strOdometer = GetStrFromLong(log.GetOdometer()) + log.GetStrKyoriTanni();
  return h;
}

void CMoneyLogViewDlgModel::FillFromLog(CLog& log) {
  m_header = MakeEntryHeaderTexts(log);
  // Keeps the count within the array: 60 becomes 50 and -1 becomes 0.
  m_nMoneyLineCount = std::clamp(log.m_nMoneyLineCount, 0, kMoneyLineMax);
  // Runs over all slots so that nothing of an earlier entry remains: with 5 lines after 8, slots 5
  // to 7 are emptied.
  for (int i = 0; i < kMoneyLineMax; ++i)
    m_aMoneyLine[static_cast<std::size_t>(i)] =
        i < m_nMoneyLineCount ? log.GetMoneyLine(i) : CMoneyLineData{};
}

void CMoneyLogViewDlgModel::OnInitDialog() {
  m_strTabName = MoneySyumokuTabNames();
  m_nTabCount = static_cast<int>(m_strTabName.size());
  // Needs the new tab count, and the rows built next need the corrected tab.
  m_nTabCurSel = TabInRange(m_nTabCurSel, m_nTabCount);
  SetListMoneyData2();
}

void CMoneyLogViewDlgModel::OnTcnSelchangeTab(int nTab) {
  m_nTabCurSel = nTab;
  SetListMoneyData2();
}

// Here i is a line index, not a row number.
bool CMoneyLogViewDlgModel::IsDispLine(int i, int nTab) const {
  return IsSyumokuOnTab(m_strTabName, nTab, m_aMoneyLine[static_cast<std::size_t>(i)].m_strSyumoku);
}

void CMoneyLogViewDlgModel::SetListMoneyData2() {
  m_rows.clear();
  m_nGoukeiKingaku = 0;
  for (int i = 0; i < m_nMoneyLineCount; ++i) {
    if (!IsDispLine(i, m_nTabCurSel)) continue;
    m_rows.push_back(i);
    m_nGoukeiKingaku += m_aMoneyLine[static_cast<std::size_t>(i)].m_nGoukeiKingakuKeihiKomi;
  }
}

std::string CMoneyLogViewDlgModel::CellText(int nRow, int nColumn) const {
  // nRow must be below RowCount(), as it indexes m_rows directly.
  const CMoneyLineData& line = m_aMoneyLine[static_cast<std::size_t>(RowLine(nRow))];
  switch (nColumn) {
    case 0: return line.m_strHinmei;
    case 1: return line.m_strHinban;
    case 2: return GetStrFromLong(line.m_nTanka);
    case 3: return FormatDouble2Zero(line.m_dSuuryou);
    case 4: return GetStrFromLong(line.m_nSyoukei);
    case 5: return GetStrFromLong(line.m_nSyouhizei);
    case 6: return GetStrFromLong(line.m_nGoukeiKingaku);
    case 7: return GetStrFromLong(line.m_nKeihi);
    // This is the amount that m_nGoukeiKingaku adds up over the listed rows.
    case 8: return GetStrFromLong(line.m_nGoukeiKingakuKeihiKomi);
    case 9: return line.m_strTenmei;
    case 10: return line.m_dtShiharaibi.Format("%Y 年 %m月 %d日(%a)");
    case 11: return line.m_strSyumoku;
    case 12: return line.m_strMemo;
    default: platform::FatalError("Bad  code nSubItem :void CMoneyLogViewDlg::SetListMoneyData2(void)  ");
  }
}

// nColumn must be 0 to 12, since it indexes the table directly.
std::string CMoneyLogViewDlgModel::ColumnTitle(int nColumn) { return kColumns[nColumn].strTitle; }

int CMoneyLogViewDlgModel::ColumnWidth(int nColumn) { return kColumns[nColumn].nWidth; }

/*
 * Loads the money totals into a collection of its own and keeps two filtered lists of pointers
 * into it, one by category tab and one by period tab. OnInitDialog builds the collection and the
 * tab names the filters need; until then both lists stay empty. Each tab change refills just its
 * own list. The row pointers last only as long as the collection, so whatever replaces it must
 * refill both lists.
 */
#include "document/CToolSyuukeiMoneyDlgModel.h"

#include "document/CSyuukeiData2Money.h"
#include "document/MoneySyumokuTabs.h"
#include "tables/ConstStrings.h"

namespace {

struct Column {
  const char* strTitle;
  int nWidth;
};

// The header's count sizes the array: an extra entry fails to compile, but a missing one leaves a
// null title that MoneyLogColumnTitle cannot turn into a string. The order has to follow the
// column numbers of the row's GetListData.
constexpr Column kMoneyLogColumns[CToolSyuukeiMoneyDlgModel::kMoneyLogColumnCount] = {
    {"種目", 50},
    {"支払日", 138},
    {"品名", 120},
    {"品番", 90},
    {"単価", 60},
    {"数量", 50},
    {"小計", 60},
    {"消費税", 60},
    {"合計金額", 60},
    {"経費", 45},
    {"合計金額経費込み", 60},
    {"店名", 80},
    {"種別", 60},
    {"備考", 200},
    {"日付（ﾛｸﾞ）", 140},
    {"走行", 60},
    {"ｲﾍﾞﾝﾄﾀｲﾄﾙ", 82},
    {"ﾛｸﾞ概要", 200},
    {"ﾛｸﾞｶｳﾝﾄ(ALL)", 82},
    {"ﾏﾈｰｶｳﾝﾄ", 82},
};

constexpr Column kSyuukeiColumns[] = {
    {"条件（期間）", 133}, {"条件（ｲﾍﾞﾝﾄﾀｲﾄﾙ）", 120}, {"集計開始日付", 120}, {"集計終了日付", 120},
    {"合計", 70},
};
// Has to equal the number of entries in kSyuukeiColumns, since lower column numbers index that
// table.
constexpr int kSyuukeiFixedColumns = 5;
constexpr int kSyumokuColumnWidth = 60;

}  // namespace

const std::array<const char*, CToolSyuukeiMoneyDlgModel::kSyuukeiTabCount>
    CToolSyuukeiMoneyDlgModel::kSyuukeiTabText = {"　一　覧　",
                                                  g_strSyuukeiKindName[3],
                                                  g_strSyuukeiKindName[4],
                                                  g_strSyuukeiKindName[5],
                                                  g_strSyuukeiKindName[6],
                                                  g_strSyuukeiKindName[7]};

// Defined here, where CSyuukeiData2Money is complete, because unique_ptr needs the full type to
// delete it.
CToolSyuukeiMoneyDlgModel::CToolSyuukeiMoneyDlgModel() = default;
CToolSyuukeiMoneyDlgModel::~CToolSyuukeiMoneyDlgModel() = default;

void CToolSyuukeiMoneyDlgModel::OnInitDialog(const std::string& strTitle) {
  m_pSyuukeiData2Money = std::make_unique<CSyuukeiData2Money>(0);
  m_pSyuukeiData2Money->LoadSyuukeiData2File(0, strTitle);
  m_strSyumokuTab = MoneySyumokuTabNames();
  m_nCountSyumokuTab = static_cast<int>(m_strSyumokuTab.size());
  // The category tab can be checked only once the names are counted, and both tabs must be in
  // range before the lists are filtered by them.
  m_nTabSyumoku = TabInRange(m_nTabSyumoku, m_nCountSyumokuTab);
  m_nTabSyuukei = TabInRange(m_nTabSyuukei, kSyuukeiTabCount);
  SetListMoneyLogData();
  SetListSyuukeiData();
}

void CToolSyuukeiMoneyDlgModel::OnTcnSelchangeTabMoneyLog(int nTab) {
  m_nTabSyumoku = nTab;
  SetListMoneyLogData();
}

void CToolSyuukeiMoneyDlgModel::OnTcnSelchangeTabSyuukei(int nTab) {
  m_nTabSyuukei = nTab;
  SetListSyuukeiData();
}

bool CToolSyuukeiMoneyDlgModel::IsSyumokuInTab(const std::string& strSyumoku) const {
  // With a single tab the last index is 0, the full list, so the second test rules that case out.
  return m_nTabSyumoku == m_nCountSyumokuTab - 1 && m_nTabSyumoku > 0 &&
         IsSyumokuOnTab(m_strSyumokuTab, m_nTabSyumoku, strSyumoku);
}

void CToolSyuukeiMoneyDlgModel::SetListMoneyLogData() {
  m_moneyRows.clear();
  // The sum restarts with the list, so it covers only the rows pushed below.
  m_nGoukeiKingaku = 0;
  if (!m_pSyuukeiData2Money) return;
  for (const auto& row : m_pSyuukeiData2Money->m_MoneySyuukeiDataList) {
    if (!IsSyumokuOnTab(m_strSyumokuTab, m_nTabSyumoku, row->m_aMoneyLineData.m_strSyumoku)) continue;
    m_moneyRows.push_back(row.get());
    m_nGoukeiKingaku += row->m_aMoneyLineData.m_nGoukeiKingakuKeihiKomi;
  }
}

// A row of kind 2 is listed on tab 0 and on tab 3, whose label is g_strSyuukeiKindName[5].
void CToolSyuukeiMoneyDlgModel::SetListSyuukeiData() {
  m_syuukeiRows.clear();
  if (!m_pSyuukeiData2Money) return;
  // The money totals number their kinds from 0, the tabs after "一覧" from 1.
  for (const auto& row : m_pSyuukeiData2Money->m_MoneySougouSyuukeiDataList)
    if (m_nTabSyuukei == 0 || m_nTabSyuukei == row->m_nSyuukeiKind + 1) m_syuukeiRows.push_back(row.get());
}

std::string CToolSyuukeiMoneyDlgModel::MoneyLogCell(std::size_t nRow, int nColumn) const {
  return m_moneyRows[nRow]->GetListData(nColumn);
}

std::string CToolSyuukeiMoneyDlgModel::MoneyLogColumnTitle(int nColumn) {
  return kMoneyLogColumns[nColumn].strTitle;
}

int CToolSyuukeiMoneyDlgModel::MoneyLogColumnWidth(int nColumn) { return kMoneyLogColumns[nColumn].nWidth; }

std::string CToolSyuukeiMoneyDlgModel::SyuukeiCell(std::size_t nRow, int nColumn) const {
  return m_syuukeiRows[nRow]->GetListData(nColumn);
}

int CToolSyuukeiMoneyDlgModel::SyuukeiColumnCount() const {
  // Tab 0 gets no column: 8 tabs give 5 + 7 = 12 columns, and an empty tab list gives 5 rather
  // than 4.
  return kSyuukeiFixedColumns + (m_nCountSyumokuTab > 0 ? m_nCountSyumokuTab - 1 : 0);
}

std::string CToolSyuukeiMoneyDlgModel::SyuukeiColumnTitle(int nColumn) const {
  if (nColumn < kSyuukeiFixedColumns) return kSyuukeiColumns[nColumn].strTitle;
  // Column 5 maps to tab 1, column 6 to tab 2; tab 0 is skipped.
  return m_strSyumokuTab[static_cast<std::size_t>(nColumn - kSyuukeiFixedColumns + 1)];
}

int CToolSyuukeiMoneyDlgModel::SyuukeiColumnWidth(int nColumn) const {
  return nColumn < kSyuukeiFixedColumns ? kSyuukeiColumns[nColumn].nWidth : kSyumokuColumnWidth;
}

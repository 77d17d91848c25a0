/*
 * Loads the fuel-economy totals for the chosen method and keeps pointers to the rows of the
 * current tab, which a header click reorders without touching the collection. Opening the window
 * and changing the method both go through Load and then SetListData, while a tab change only
 * filters again. The pointers belong to the collection, so the list has to be emptied before its
 * rows are removed.
 */
#include "document/CToolSyuukeiNenpiDlgModel.h"

#include "document/CNenpiSyuukeiData.h"
#include "document/CSyuukeiData1.h"
#include "document/MoneySyumokuTabs.h"
#include "platform/Seams.h"
#include "widgets/ListColumnOrder.h"

const std::array<const char*, CToolSyuukeiNenpiDlgModel::kTabCount> CToolSyuukeiNenpiDlgModel::kTabText = {
    "　一　覧　", "　全期間　", "　年　別　", "　季　別　", "　月　別　", "　指定期間　"};

CToolSyuukeiNenpiDlgModel::CToolSyuukeiNenpiDlgModel() = default;
CToolSyuukeiNenpiDlgModel::~CToolSyuukeiNenpiDlgModel() = default;

void CToolSyuukeiNenpiDlgModel::OnInitDialog(const std::string& strTitle) {
  m_nTabCurrent = TabInRange(m_nTabSaved, kTabCount);
  m_pSyuukeiData1 = std::make_unique<CSyuukeiData1>(m_bNenpiSyuukeiSyousai);
  m_bSortFlag = 0;
  // No column has this number, so the first click on a header starts a new sort instead of
  // flipping one.
  m_nSortColumn = -1;
  SetStrSyuukeiHouhouSyousai(m_bNenpiSyuukeiSyousai);
  Load(strTitle);
  SetListData();
}

void CToolSyuukeiNenpiDlgModel::SetStrSyuukeiHouhouSyousai(BOOL bNenpiSyuukeiSyousai) {
  if (bNenpiSyuukeiSyousai != 0 && bNenpiSyuukeiSyousai != 1)
    platform::FatalError(
        "Bad　bNenpiSyuukeiSyousai CToolSyuukeiNenpiDlg::SetStrSyuukeiHouhouSyousai( BOOL "
        "bNenpiSyuukeiSyousai )");
  m_bNenpiSyuukeiSyousai = bNenpiSyuukeiSyousai;
  // The collection carries the flag too, so it must change together with the member that Load
  // passes on.
  if (m_pSyuukeiData1) m_pSyuukeiData1->SetSyuukeiSyousai(bNenpiSyuukeiSyousai);
  m_strSyuukeiHouhou = bNenpiSyuukeiSyousai ? "詳細集計" : "標準集計";
}

void CToolSyuukeiNenpiDlgModel::ResetSyuukeiHouhou(BOOL bNenpiSyuukeiSyousai, const std::string& strTitle) {
  // Load uses the collection without a null check, so one must exist even if the window was not
  // opened through OnInitDialog.
  if (!m_pSyuukeiData1) m_pSyuukeiData1 = std::make_unique<CSyuukeiData1>(bNenpiSyuukeiSyousai);
  SetStrSyuukeiHouhouSyousai(bNenpiSyuukeiSyousai);
  Load(strTitle);
  SetListData();
}

void CToolSyuukeiNenpiDlgModel::Load(const std::string& strTitle) {
  // Goes first because these pointers refer to the rows removed next.
  m_rows.clear();
  // A file that cannot be read leaves no rows rather than the last ones read.
  m_pSyuukeiData1->RemoveAllNenpiSyuukeiData();
  m_pSyuukeiData1->LoadSyuukeiData1File(m_bNenpiSyuukeiSyousai, strTitle);
}

void CToolSyuukeiNenpiDlgModel::OnTcnSelchangeTab(int nTab) {
  m_nTabCurrent = nTab;
  SetListData();
}

// Refills in collection order, so a sorted order is lost, while m_nSortColumn and m_bSortFlag stay
// as they are.
void CToolSyuukeiNenpiDlgModel::SetListData() {
  m_rows.clear();
  if (!m_pSyuukeiData1) return;
  for (const auto& row : m_pSyuukeiData1->m_NenpiSyuukeiDataList)
    if (m_nTabCurrent == 0 || m_nTabCurrent == row->m_aJouken.m_nSyuukeiKind) m_rows.push_back(row.get());
}

void CToolSyuukeiNenpiDlgModel::OnLvnColumnclickList(int nColumn) {
  if (nColumn < 0 || nColumn >= ColumnCount()) return;
  if (nColumn == m_nSortColumn) {
    // Clicks on columns 3, 3, 3 and 5 give the flags 1, 0, 1 and 1.
    m_bSortFlag = m_bSortFlag ? 0 : 1;
  } else {
    m_bSortFlag = 1;
    m_nSortColumn = nColumn;
  }
  // Keys come from the displayed text of the current tab, one per row, so that an index in the
  // resulting order is also an index into m_rows.
  std::vector<ListSortKey> keys;
  keys.reserve(m_rows.size());
  for (const CNenpiSyuukeiData* row : m_rows)
    keys.push_back(MakeListSortKey(row->GetListData(m_nTabCurrent, nColumn)));
  const std::vector<std::size_t> order = SortListRows(keys, m_bSortFlag == 1);
  std::vector<const CNenpiSyuukeiData*> sorted;
  sorted.reserve(m_rows.size());
  // An order of 2, 0, 1 puts the old third row first.
  for (std::size_t i : order) sorted.push_back(m_rows[i]);
  m_rows = std::move(sorted);
}

std::string CToolSyuukeiNenpiDlgModel::CellText(std::size_t nRow, int nColumn) const {
  return m_rows[nRow]->GetListData(m_nTabCurrent, nColumn);
}

int CToolSyuukeiNenpiDlgModel::ColumnCount() { return CNenpiSyuukeiData::kListColumnCount; }

// Static, so a title cannot depend on the tab, whereas the cell text is requested with the current
// tab.
std::string CToolSyuukeiNenpiDlgModel::ColumnTitle(int nColumn) {
  return CNenpiSyuukeiData::GetListColumnData(0, nColumn);
}

/*
 * Loads the driving totals into a collection of its own and lists pointers to the rows whose kind
 * matches the period tab. OnInitDialog replaces the collection and then refills the list; a tab
 * change only refills it.
 */
#include "document/CToolSyuukeiSoukouDlgModel.h"

#include "document/CSyukeiData3Soukou.h"
#include "document/MoneySyumokuTabs.h"
#include "platform/Seams.h"
#include "tables/ConstStrings.h"

CToolSyuukeiSoukouDlgModel::CToolSyuukeiSoukouDlgModel() = default;
CToolSyuukeiSoukouDlgModel::~CToolSyuukeiSoukouDlgModel() = default;

void CToolSyuukeiSoukouDlgModel::OnInitDialog(const std::string& strTitle) {
  m_pSyukeiData3Soukou = std::make_unique<CSyukeiData3Soukou>(0);
  m_pSyukeiData3Soukou->LoadSyukeiData3SoukouFile(0, strTitle);
  // Has to precede SetListData, which compares the tab with the kind of each row.
  m_nTab = TabInRange(m_nTab, kTabCount);
  SetListData();
}

void CToolSyuukeiSoukouDlgModel::OnTcnSelchangeTab(int nTab) {
  m_nTab = nTab;
  SetListData();
}

// Kinds equal tab numbers here without an offset: tab 2 lists kind 2, and tab 0 lists every row.
void CToolSyuukeiSoukouDlgModel::SetListData() {
  m_rows.clear();
  if (!m_pSyukeiData3Soukou) return;
  for (const auto& row : m_pSyukeiData3Soukou->m_SoukouSyuukeiDataList)
    if (m_nTab == 0 || m_nTab == row->m_nSyuukeiKind) m_rows.push_back(row.get());
}

std::string CToolSyuukeiSoukouDlgModel::GetColumnDataInDlg(int nSubItem) {
  if (nSubItem < 0 || nSubItem >= kColumnCount)
    platform::FatalError("Bad  code nSubItem :CToolSyuukeiSoukouDlg::GetColumnDataInDlg(int nSubItem)");
  return g_strColTitleSoukouSyuukei[static_cast<std::size_t>(nSubItem)];
}

// The row number is not checked and must be below RowCount().
std::string CToolSyuukeiSoukouDlgModel::CellText(std::size_t nRow, int nColumn) const {
  return m_rows[nRow]->GetListData(nColumn);
}

/*
 * Shows the car store on three tabs, where m_iTab selects the column widths, titles and cell
 * texts. It must therefore be set before SetListData fills the rows.
 */
#include "dialogs/CToolCarListDlgModel.h"

#include <vector>

namespace {

// The lengths of these lists, 9, 36 and 15, are also the column counts, so adding or removing a
// width changes the number of columns shown.
const std::array<std::vector<int>, 3> kColumnWidths = {{
    {120, 90, 60, 60, 60, 60, 60, 80, 140},
    {45, 60, 40, 60,  100, 100, 90, 60,  180, 75,  60, 60,  60, 75, 60, 75, 60,  90,
     60, 60, 60, 150, 75,  90,  90, 150, 90,  150, 90, 225, 60, 60, 60, 60, 150, 60},
    {40, 90, 60, 160, 60, 60, 60, 80, 140, 60, 160, 75, 75, 90, 160},
}};
const char kNoSelectionText[] =
    "アイテムが選択されていません。開発者へ連絡してください。CToolCarListDlg::OnOK() ";

}  // namespace

const std::array<const char*, 3> CToolCarListDlgModel::kTabNames = {"基本ﾃﾞｰﾀ", "車検証ﾃﾞｰﾀ", "ｵｰﾅｰﾃﾞｰﾀ"};

CToolCarListDlgModel::CToolCarListDlgModel() : StoreListDlgModel(m_pSetteiCarFile) {}
CToolCarListDlgModel::~CToolCarListDlgModel() = default;

void CToolCarListDlgModel::OnInitDialog() {
  // Drops the choice of an earlier run, so that a car found here afterwards was chosen in this
  // one.
  m_pSetteiCarData.reset();
  OpenStore();
  m_iTab = 0;
  SetListData();
}

int CToolCarListDlgModel::ColumnCount() const { return static_cast<int>(kColumnWidths[m_iTab].size()); }

std::string CToolCarListDlgModel::ColumnTitle(int nColumn) const {
  const CSetteiCarData any;
  return any.GetListColumnData(m_iTab, nColumn);
}

// Neither index is checked, so nColumn must stay below ColumnCount() for the current tab.
int CToolCarListDlgModel::ColumnWidth(int nColumn) const { return kColumnWidths[m_iTab][nColumn]; }

void CToolCarListDlgModel::OnTcnSelchangeTab(int iTab) {
  m_iTab = iTab;
  SetListData();
}

bool CToolCarListDlgModel::OnOK() {
  const CSetteiCarData* chosen = ChooseFirstSelected(kNoSelectionText);
  if (!chosen) return false;
  // Reached only with a chosen row; a refused OK leaves m_pSetteiCarData untouched.
  m_pSetteiCarData = std::make_unique<CSetteiCarData>();
  m_pSetteiCarData->Copy(chosen);
  return true;
}

#include "dialogs/CToolCarListDlgModel.h"

#include <algorithm>

#include "platform/Seams.h"
#include "settings/CSetteiCarData.h"
#include "settings/CSetteiCarFile.h"

namespace {

const std::array<std::vector<int>, 3> kColumnWidths = {{
    {120, 90, 60, 60, 60, 60, 60, 80, 140},
    {45, 60, 40, 60, 100, 100, 90, 60, 180, 75, 60, 60, 60, 75, 60, 75, 60, 90,
     60, 60, 60, 150, 75, 90, 90, 150, 90, 150, 90, 225, 60, 60, 60, 60, 150, 60},
    {40, 90, 60, 160, 60, 60, 60, 80, 140, 60, 160, 75, 75, 90, 160},
}};
const char kNoSelectionText[] = "アイテムが選択されていません。開発者へ連絡してください。CToolCarListDlg::OnOK() ";
const char kDeleteQuestion[] = "削除してもよろしいですか？";

}  // namespace

const std::array<const char*, 3> CToolCarListDlgModel::kTabNames = {"基本ﾃﾞｰﾀ", "車検証ﾃﾞｰﾀ", "ｵｰﾅｰﾃﾞｰﾀ"};

CToolCarListDlgModel::CToolCarListDlgModel() = default;
CToolCarListDlgModel::~CToolCarListDlgModel() = default;

void CToolCarListDlgModel::OnInitDialog() {
  m_pSetteiCarData.reset();
  m_pSetteiCarFile = std::make_unique<CSetteiCarFile>();
  m_sort = ListSortState();
  m_iTab = 0;
  SetListData();
}

int CToolCarListDlgModel::ColumnCount() const { return static_cast<int>(kColumnWidths[m_iTab].size()); }

std::string CToolCarListDlgModel::ColumnTitle(int nColumn) const {
  const CSetteiCarData any;
  return any.GetListColumnData(m_iTab, nColumn);
}

int CToolCarListDlgModel::ColumnWidth(int nColumn) const { return kColumnWidths[m_iTab][nColumn]; }

std::string CToolCarListDlgModel::CellText(std::size_t row, int nColumn) const {
  return m_pSetteiCarFile->m_SetteiCarDataList[m_rows[row]]->GetListData(m_iTab, nColumn);
}

void CToolCarListDlgModel::SetListData() {
  m_rows.resize(m_pSetteiCarFile->m_SetteiCarDataList.size());
  for (std::size_t i = 0; i < m_rows.size(); ++i) m_rows[i] = i;
  m_selection.clear();
}

void CToolCarListDlgModel::OnTcnSelchangeTab(int iTab) {
  m_iTab = iTab;
  SetListData();
}

void CToolCarListDlgModel::OnLvnColumnclickList(int nColumn) {
  m_sort.Click(nColumn);
  // The selection follows its cars through the sort.
  std::vector<std::size_t> selectedCars;
  for (std::size_t row : m_selection) selectedCars.push_back(m_rows[row]);
  const auto& list = m_pSetteiCarFile->m_SetteiCarDataList;
  SortListRows(m_rows, [&](std::size_t car) { return list[car]->GetListData(m_iTab, nColumn); }, m_sort.m_bSortFlag);
  m_selection.clear();
  for (std::size_t row = 0; row < m_rows.size(); ++row)
    if (std::find(selectedCars.begin(), selectedCars.end(), m_rows[row]) != selectedCars.end())
      m_selection.push_back(row);
}

void CToolCarListDlgModel::OnBnClickedButtonSakujo() {
  if (m_selection.empty()) return;
  if (platform::MessageBox(kDeleteQuestion, platform::MB_OKCANCEL) != platform::IDOK) return;
  auto& list = m_pSetteiCarFile->m_SetteiCarDataList;
  std::vector<bool> gone(list.size(), false);
  for (std::size_t row : m_selection) gone[m_rows[row]] = true;
  std::vector<std::unique_ptr<CSetteiCarData>> kept;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (!gone[i]) kept.push_back(std::move(list[i]));
  list = std::move(kept);
  m_pSetteiCarFile->SaveSetteiFile();
  SetListData();
}

bool CToolCarListDlgModel::OnOK() {
  if (m_selection.empty()) {
    platform::MessageBox(kNoSelectionText);
    return false;
  }
  const std::size_t first = *std::min_element(m_selection.begin(), m_selection.end());
  auto& list = m_pSetteiCarFile->m_SetteiCarDataList;
  const auto chosen = list.begin() + static_cast<std::ptrdiff_t>(m_rows[first]);
  std::rotate(list.begin(), chosen, chosen + 1);
  m_pSetteiCarFile->SaveSetteiFile();
  m_pSetteiCarData = std::make_unique<CSetteiCarData>();
  m_pSetteiCarData->Copy(list.front().get());
  return true;
}

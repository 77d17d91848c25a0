/*
 * Keeps the dialog's list, selection and buttons in step with the store of maintenance spots. The
 * rows are plain pointers to records the store owns, so new, edit and delete go through the store
 * and then call SetListData, which fetches the rows again and drops the selection. OnInitDialog
 * has to run first, because it creates the store the other handlers use. OnOK reorders the store
 * too but does not refresh the rows.
 */
#include "settings/CSeibiSyumokuAlarmDlgModel.h"

#include <algorithm>

#include "platform/Seams.h"
#include "settings/CSetteiAlarmFile.h"

namespace {

const char kNoPosText[] = "Pos値がNULLです。m_ctrListSeibiSyumokuAlarm.GetFirstSelectedItemPosition()";
const char kNoSelectionText[] =
    "アイテムが選択されていません。開発者へ連絡してください。CSeibiSyumokuAlarmDlg::OnOK() ";
const char kDeleteQuestion[] = "削除してもよろしいですか？";

}  // namespace

CSeibiSyumokuAlarmDlgModel::CSeibiSyumokuAlarmDlgModel() = default;
// Defined here because the header only declares the two classes held by unique_ptr, and deleting
// them needs their full definitions.
CSeibiSyumokuAlarmDlgModel::~CSeibiSyumokuAlarmDlgModel() = default;

void CSeibiSyumokuAlarmDlgModel::OnInitDialog() {
  m_pSetteiAlarmData.reset();
  m_pSetteiAlarmFile = std::make_unique<CSetteiAlarmFile>();
  SetListData();
}

std::string CSeibiSyumokuAlarmDlgModel::ColumnTitle(int nColumn) {
  return nColumn == 0 ? "整備箇所" : "数量単位";
}

int CSeibiSyumokuAlarmDlgModel::ColumnWidth(int nColumn) { return nColumn == 0 ? 240 : 60; }

std::string CSeibiSyumokuAlarmDlgModel::CellText(std::size_t row, int nColumn) const {
  if (row >= m_rows.size()) return {};
  return nColumn == 0 ? m_rows[row]->m_strAlarmItemName : m_rows[row]->m_strSuuryouTanni;
}

void CSeibiSyumokuAlarmDlgModel::SetListData() {
  m_rows = m_pSetteiAlarmFile->GetSpotsOfCategory(m_strTeikiSyumoku);
  m_selection.clear();
}

CSetteiAlarmData* CSeibiSyumokuAlarmDlgModel::FirstSelected() const {
  if (m_selection.empty()) return nullptr;
  // The selection may be in any order, so the topmost row is looked for: {4, 2} gives row 2.
  const std::size_t first = *std::min_element(m_selection.begin(), m_selection.end());
  return first < m_rows.size() ? m_rows[first] : nullptr;
}

void CSeibiSyumokuAlarmDlgModel::OnBnClickedButtonShinki(const Editor& editor) {
  CSeibiSyukokuShinkiDlgModel values;
  if (!editor(values)) return;
  m_strSeibiKasyoName = values.m_strSeibiKasyoName;
  m_pSetteiAlarmFile->AddNewSpot(values.m_strSeibiKasyoName, values.m_strSeibiKasyoTanni, m_iTeikiSyubetu);
  SetListData();
  if (!m_rows.empty()) m_selection = {0};
}

void CSeibiSyumokuAlarmDlgModel::OnBnClickedButtonHensyuu(const Editor& editor) {
  CSetteiAlarmData* spot = FirstSelected();
  if (spot == nullptr) {
    platform::MessageBox(kNoPosText);
    return;
  }
  CSeibiSyukokuShinkiDlgModel values{spot->m_strAlarmItemName, spot->m_strSuuryouTanni};
  if (!editor(values)) return;
  m_pSetteiAlarmFile->EditSpot(spot, values.m_strSeibiKasyoName, values.m_strSeibiKasyoTanni,
                               m_iTeikiSyubetu);
  SetListData();
  // The store has put the edited spot at its head, so it is row 0 when m_iTeikiSyubetu belongs to
  // the listed category.
  if (!m_rows.empty()) m_selection = {0};
}

void CSeibiSyumokuAlarmDlgModel::OnBnClickedButtonSakujo() {
  if (m_selection.empty()) return;
  if (platform::MessageBox(kDeleteQuestion, platform::MB_OKCANCEL) != platform::IDOK) return;
  // The pointers are gathered before the deletion; afterwards m_rows holds dangling ones until
  // SetListData renews it.
  std::vector<CSetteiAlarmData*> spots;
  for (std::size_t row : m_selection)
    if (row < m_rows.size()) spots.push_back(m_rows[row]);
  m_pSetteiAlarmFile->DeleteSpots(spots);
  SetListData();
}

bool CSeibiSyumokuAlarmDlgModel::OnOK() {
  CSetteiAlarmData* spot = FirstSelected();
  if (spot == nullptr) {
    platform::MessageBox(kNoSelectionText);
    return false;
  }
  m_pSetteiAlarmFile->ChooseSpot(spot);
  m_strSeibiKasyoName = spot->m_strAlarmItemName;
  m_iTeikiSyubetu = spot->m_iTeikiSyubetu;
  m_pSetteiAlarmData = std::make_unique<CSetteiAlarmData>(*spot);
  return true;
}

#include "dialogs/COkiniiriTenkazaiDlgModel.h"

#include "records/ConstStrings.h"

namespace {

const char kNoSelectionText[] =
    "アイテムが選択されていません。開発者へ連絡してください。COkiniiriTenkazaiDlg::OnOK() ";
const char kPosNullText[] = "Pos値がNULLです。m_ctrListOkiniiriOil.GetFirstSelectedItemPosition()";

}  // namespace

COkiniiriTenkazaiDlgModel::COkiniiriTenkazaiDlgModel() : StoreListDlgModel(m_pSetteiTenkazaiFile) {}
COkiniiriTenkazaiDlgModel::~COkiniiriTenkazaiDlgModel() = default;

std::vector<std::string> COkiniiriTenkazaiDlgModel::ComboEntries() {
  return {g_strTenkazaiYoutoName.begin(), g_strTenkazaiYoutoName.end()};
}

void COkiniiriTenkazaiDlgModel::OnInitDialog() {
  m_pSetteiTenkazaiData.reset();
  OpenStore();
  COkiniiriTenkazaiShinkiDlgModel lookup;
  lookup.m_strYouto = m_strYouto;
  m_nComboYouto = lookup.ComboYoutoIndex();
  SetListData();
  SelectFirstRow();
}

std::string COkiniiriTenkazaiDlgModel::ColumnTitle(int nColumn) const {
  const CSetteiTenkazaiData any;
  return any.GetListColumnData(nColumn);
}

void COkiniiriTenkazaiDlgModel::OnCbnSelchangeComboYouto(int index) {
  COkiniiriTenkazaiShinkiDlgModel lookup;
  lookup.OnCbnSelchangeComboYouto(index);
  if (lookup.m_strYouto.empty()) return;
  m_nComboYouto = index;
  m_strYouto = lookup.m_strYouto;
  SetListData();
  SelectFirstRow();
}

void COkiniiriTenkazaiDlgModel::TakeYouto(const COkiniiriTenkazaiShinkiDlgModel& editor) {
  m_strYouto = editor.m_strYouto;
  if (const int i = editor.ComboYoutoIndex(); i >= 0) m_nComboYouto = i;
}

void COkiniiriTenkazaiDlgModel::OnBnClickedButtonShinki(const ShinkiRunner& run) {
  COkiniiriTenkazaiShinkiDlgModel editor;
  editor.m_strYouto = m_strYouto;
  if (!run(editor)) return;
  TakeYouto(editor);
  auto additive = std::make_unique<CSetteiTenkazaiData>();
  editor.ToTenkazaiData(*additive);
  additive->m_nTenkazaiNo = static_cast<int>(m_dwMaxNo + 1);
  AddNewAtHead(std::move(additive));
}

void COkiniiriTenkazaiDlgModel::OnBnClickedButtonHensyuu(const ShinkiRunner& run) {
  CSetteiTenkazaiData* additive = FirstSelected(kPosNullText);
  if (!additive) return;
  COkiniiriTenkazaiShinkiDlgModel editor;
  editor.FromTenkazaiData(*additive);
  if (!run(editor)) return;
  TakeYouto(editor);
  editor.ToTenkazaiData(*additive);
  ChangedToHead(additive);
}

bool COkiniiriTenkazaiDlgModel::OnOK() {
  const CSetteiTenkazaiData* chosen = ChooseFirstSelected(kNoSelectionText);
  if (!chosen) return false;
  m_pSetteiTenkazaiData = std::make_unique<CSetteiTenkazaiData>(*chosen);
  m_strYouto = chosen->m_strYouto;
  return true;
}

#include "dialogs/COkiniiriShopDlgModel.h"

#include "records/ConstStrings.h"

namespace {

const char kNoSelectionText[] = "アイテムが選択されていません。開発者へ連絡してください。COkiniiriShopDlg::OnOK() ";
const char kPosNullText[] = "Pos値がNULLです。m_ctrListOkiniiriOil.GetFirstSelectedItemPosition()";

}  // namespace

const char COkiniiriShopDlgModel::kAll[] = "ＡＬＬ";

COkiniiriShopDlgModel::COkiniiriShopDlgModel() : StoreListDlgModel(m_pSetteiShopFile) {}
COkiniiriShopDlgModel::~COkiniiriShopDlgModel() = default;

std::vector<std::string> COkiniiriShopDlgModel::ComboEntries() {
  std::vector<std::string> entries{kAll};
  entries.insert(entries.end(), g_strShopSyubetuName.begin(), g_strShopSyubetuName.end());
  return entries;
}

void COkiniiriShopDlgModel::OnInitDialog() {
  m_pSetteiShopData.reset();
  OpenStore();
  const std::vector<std::string> entries = ComboEntries();
  m_nComboSyubetu = -1;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i] == m_strShopSyubetu) m_nComboSyubetu = static_cast<int>(i);
  SetListData();
}

std::string COkiniiriShopDlgModel::ColumnTitle(int nColumn) const {
  const CSetteiShopData any;
  return any.GetListColumnData(nColumn);
}

bool COkiniiriShopDlgModel::IsShown(const CSetteiShopData& shop) const {
  return m_strShopSyubetu == kAll || shop.m_strShopSyubetu == m_strShopSyubetu;
}

void COkiniiriShopDlgModel::OnCbnSelchangeComboSyubetu(int index) {
  const std::vector<std::string> entries = ComboEntries();
  if (index < 0 || index >= static_cast<int>(entries.size())) return;
  m_nComboSyubetu = index;
  m_strShopSyubetu = entries[index];
  SetListData();
  SelectFirstRow();
}

void COkiniiriShopDlgModel::TakeSyubetu(const COkiniiriShopShinkiDlgModel& editor) {
  m_strShopSyubetu = editor.m_strShopSyubetu;
  // "ＡＬＬ" or a typed category is no table entry: the list keeps its selection.
  if (const int i = editor.ComboSyubetuIndex(); i >= 0) m_nComboSyubetu = i + 1;
}

void COkiniiriShopDlgModel::OnBnClickedButtonShinki(const ShinkiRunner& run) {
  COkiniiriShopShinkiDlgModel editor;
  editor.m_strShopSyubetu = m_strShopSyubetu;
  if (!run(editor)) return;
  TakeSyubetu(editor);
  auto shop = std::make_unique<CSetteiShopData>();
  editor.ToShopData(*shop);
  shop->m_nShopNo = static_cast<int>(m_dwMaxNo + 1);
  AddNewAtHead(std::move(shop));
}

void COkiniiriShopDlgModel::OnBnClickedButtonHensyuu(const ShinkiRunner& run) {
  CSetteiShopData* shop = FirstSelected(kPosNullText);
  if (!shop) return;
  COkiniiriShopShinkiDlgModel editor;
  editor.FromShopData(*shop);
  if (!run(editor)) return;
  TakeSyubetu(editor);
  editor.ToShopData(*shop);
  ChangedToHead(shop);
}

bool COkiniiriShopDlgModel::OnOK() {
  const CSetteiShopData* chosen = ChooseFirstSelected(kNoSelectionText);
  if (!chosen) return false;
  m_pSetteiShopData = std::make_unique<CSetteiShopData>();
  m_pSetteiShopData->Copy(chosen);
  return true;
}

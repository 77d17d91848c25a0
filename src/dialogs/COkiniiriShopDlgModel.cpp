/*
 * Adapts the favourite-list base to shops, adding an entry for all shops ahead of the category
 * table. That extra entry shifts list positions by one against the table, which ComboEntries and
 * ComboEntryOf must both respect.
 */
#include "dialogs/COkiniiriShopDlgModel.h"

#include "tables/ConstStrings.h"

namespace {

const FavouriteListTexts kTexts{
    "アイテムが選択されていません。開発者へ連絡してください。COkiniiriShopDlg::OnOK() ",
    "Pos値がNULLです。m_ctrListOkiniiriOil.GetFirstSelectedItemPosition()"};

}  // namespace

const char COkiniiriShopDlgModel::kAll[] = "ＡＬＬ";

// The members passed here are not yet constructed; the base may only bind to them.
COkiniiriShopDlgModel::COkiniiriShopDlgModel()
    : FavouriteListDlgModel(m_pSetteiShopFile, m_strShopSyubetu, m_pSetteiShopData, kTexts) {}
COkiniiriShopDlgModel::~COkiniiriShopDlgModel() = default;

std::vector<std::string> COkiniiriShopDlgModel::ComboEntries() const {
  std::vector<std::string> entries{kAll};
  entries.insert(entries.end(), g_strShopSyubetuName.begin(), g_strShopSyubetuName.end());
  return entries;
}

std::string COkiniiriShopDlgModel::ColumnTitle(int nColumn) const {
  const CSetteiShopData any;
  return any.GetListColumnData(nColumn);
}

bool COkiniiriShopDlgModel::IsShown(const CSetteiShopData& shop) const {
  // With kAll as filter the shop's own category is not looked at; otherwise the texts must be
  // equal.
  return m_strShopSyubetu == kAll || shop.m_strShopSyubetu == m_strShopSyubetu;
}

int COkiniiriShopDlgModel::ComboEntryOf(const COkiniiriShopShinkiDlgModel& editor) const {
  const int i = editor.ComboSyubetuIndex();
  // Table entry 0 becomes list entry 1. Without the test, -1 would become 0 and select "ＡＬＬ".
  return i < 0 ? -1 : i + 1;
}

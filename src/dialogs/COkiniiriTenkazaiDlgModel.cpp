/*
 * Supplies the generic favourite list with what is particular to additives: its messages, the
 * entries of the use list and the column titles.
 */
#include "dialogs/COkiniiriTenkazaiDlgModel.h"

#include "tables/ConstStrings.h"

namespace {

const FavouriteListTexts kTexts{
    "アイテムが選択されていません。開発者へ連絡してください。COkiniiriTenkazaiDlg::OnOK() ",
    "Pos値がNULLです。m_ctrListOkiniiriOil.GetFirstSelectedItemPosition()"};

}  // namespace

// The base is constructed before the three members passed to it, so its constructor may bind them
// but must not read them.
COkiniiriTenkazaiDlgModel::COkiniiriTenkazaiDlgModel()
    : FavouriteListDlgModel(m_pSetteiTenkazaiFile, m_strYouto, m_pSetteiTenkazaiData, kTexts) {}
COkiniiriTenkazaiDlgModel::~COkiniiriTenkazaiDlgModel() = default;

std::vector<std::string> COkiniiriTenkazaiDlgModel::ComboEntries() const {
  return {g_strTenkazaiYoutoName.begin(), g_strTenkazaiYoutoName.end()};
}

std::string COkiniiriTenkazaiDlgModel::ColumnTitle(int nColumn) const {
  const CSetteiTenkazaiData any;
  return any.GetListColumnData(nColumn);
}

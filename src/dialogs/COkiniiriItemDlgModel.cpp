/*
 * Supplies the favourite-list base with the texts, categories and column titles for maintenance
 * items, and copies four fields between an item and its editor.
 */
#include "dialogs/COkiniiriItemDlgModel.h"

#include "tables/ConstStrings.h"

namespace {

// Enter with no row selected does nothing: no text is shown.
const FavouriteListTexts kTexts{"", "Pos値がNULLです。m_ctrListOkiniiriItem.GetFirstSelectedItemPosition()"};

}  // namespace

// The base is constructed before the members passed to it, so its constructor may bind to them but
// must not read them.
COkiniiriItemDlgModel::COkiniiriItemDlgModel()
    : FavouriteListDlgModel(m_pSetteiItemFile, m_strSyubetu, m_pSelectItemData, kTexts) {}
COkiniiriItemDlgModel::~COkiniiriItemDlgModel() = default;

std::vector<std::string> COkiniiriItemDlgModel::ComboEntries() const {
  return {g_strTeikiSyumokuName.begin(), g_strTeikiSyumokuName.end()};
}

std::string COkiniiriItemDlgModel::ColumnTitle(int nColumn) const {
  // Titles come from a member function, so a default item is made just to ask it.
  const CSetteiItemData any;
  return any.GetListColumnData(nColumn);
}

void COkiniiriItemShinkiDlgModel::FromItemData(const CSetteiItemData& item) {
  m_strBrand = item.m_strBrand;
  m_strHinmei = item.m_strHinmei;
  // The editor's m_strSyubetu corresponds to the record's m_strTeikiSyumoku, the field IsShown
  // filters by.
  m_strSyubetu = item.m_strTeikiSyumoku;
  m_strURL = item.m_strURL;
}

void COkiniiriItemShinkiDlgModel::ToItemData(CSetteiItemData& item) const {
  item.m_strBrand = m_strBrand;
  item.m_strHinmei = m_strHinmei;
  item.m_strTeikiSyumoku = m_strSyubetu;
  item.m_strURL = m_strURL;
}

/*
 * Carries a shop record through editing without a window: FromShopData copies it into plain
 * members, picking a category changes one of them, and ToShopData writes them back. The category
 * decides which brands SetComboKeiretu offers, so it must be up to date before that list is built.
 * Field tests look at the members, so a control's text has to be read into its member before
 * TestField runs.
 */
#include "dialogs/COkiniiriShopShinkiDlgModel.h"

#include <algorithm>

#include "dialogs/FieldChecks.h"
#include "platform/Cp932.h"
#include "settings/CSetteiShopData.h"
#include "tables/ConstStrings.h"

using M = COkiniiriShopShinkiDlgModel;

const std::array<M::TextField, 9> M::kTextFields = {{
    {1020, &M::m_strShopName, 50, Test::none},
    {1335, &M::m_strKeiretu, 0, Test::none},
    {1047, &M::m_strTel, 30, Test::suuji},
    {1137, &M::m_strFax, 0, Test::suuji},
    {1048, &M::m_strJuusyo, 100, Test::none},
    {1049, &M::m_strYuubinBangou, 20, Test::suuji},
    {1050, &M::m_strURL, 100, Test::hankaku},
    {1051, &M::m_strMail, 100, Test::hankaku},
    {1052, &M::m_strBikou, 100, Test::none},
}};

const char M::kHankakuSuujiErrorText[] = "半角数字で入力してください。\n　-　記号は入力できます。";

void M::FromShopData(const CSetteiShopData& shop) {
  m_strShopSyubetu = shop.m_strShopSyubetu;
  m_strShopName = shop.m_strShopName;
  // Brand and postal code go by other names in the record (m_strShopBrand, m_strYuubin);
  // ToShopData must mirror each pair.
  m_strKeiretu = shop.m_strShopBrand;
  m_bSelf = shop.m_bShopSelf;
  m_strTel = shop.m_strTel;
  m_strFax = shop.m_strFax;
  m_strJuusyo = shop.m_strJuusyo;
  m_strYuubinBangou = shop.m_strYuubin;
  m_strURL = shop.m_strURL;
  m_strMail = shop.m_strMail;
  m_strBikou = shop.m_strBikou;
}

void M::ToShopData(CSetteiShopData& shop) const {
  shop.m_strShopSyubetu = m_strShopSyubetu;
  shop.m_strShopName = m_strShopName;
  shop.m_strShopBrand = m_strKeiretu;
  shop.m_bShopSelf = m_bSelf;
  shop.m_strTel = m_strTel;
  shop.m_strFax = m_strFax;
  shop.m_strJuusyo = m_strJuusyo;
  shop.m_strYuubin = m_strYuubinBangou;
  shop.m_strURL = m_strURL;
  shop.m_strMail = m_strMail;
  shop.m_strBikou = m_strBikou;
}

int M::ComboSyubetuIndex() const { return dialogs::EntryIndex(g_strShopSyubetuName, m_strShopSyubetu); }

void M::OnCbnSelchangeComboSyubetu(int index) {
  // A combo box reports -1 for no selection; that or an index past the table leaves the category
  // as it was.
  if (index >= 0 && index < static_cast<int>(g_strShopSyubetuName.size()))
    m_strShopSyubetu = g_strShopSyubetuName[index];
}

std::vector<std::string> M::SetComboKeiretu() const {
  std::vector<std::string> brands;
  const auto take = [&](const auto& table) { brands.assign(table.begin(), table.end()); };
  // Any other category matches no branch and leaves the vector empty, so no brand is offered.
  if (m_strShopSyubetu == "ガソリンスタンド")
    take(g_strNenryouBrandName);
  else if (m_strShopSyubetu == "カーショップ")
    take(g_strCarShopBrandName);
  else if (m_strShopSyubetu == "ディーラー")
    take(g_strDealerBrandName);
  // Being stable, the sort keeps the table order of brands that differ only in case.
  std::stable_sort(brands.begin(), brands.end(),
                   [](const std::string& a, const std::string& b) { return cp932::CompareNoCase(a, b) < 0; });
  return brands;
}

bool M::TestField(const TextField& field) const {
  return dialogs::TestFieldForm(field.test, this->*field.member, kHankakuSuujiErrorText);
}

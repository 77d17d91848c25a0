/*
 * Moves an oil between record and editor, and offers the choices that suit its type. The type is
 * held as a name and a number; the number decides the viscosity lists, and GradeItems takes such a
 * number for the grades. Picking another type goes through OnCbnSelchangeComboOilType, which
 * empties the fields that depended on the old one.
 */
#include "dialogs/COkiniiriOilShinkiDlgModel.h"

#include "dialogs/FieldChecks.h"
#include "platform/Seams.h"
#include "settings/CSetteiOilData.h"
#include "tables/ConstStrings.h"

using M = COkiniiriOilShinkiDlgModel;

namespace {

// The single viscosity entry for types without the full tables.
const char kNendoNashi[] = "なし";

}  // namespace

void M::FromOilData(const CSetteiOilData& oil) {
  m_strBrand = oil.m_strBrand;
  m_strOilName = oil.m_strOilName;
  m_strOilType = oil.m_strOilSyurui;
  // The number is copied as stored, not derived from the name, so a record whose type name is not
  // in the table keeps its number.
  m_wOilType = oil.m_wOilType;
  m_strURL = oil.m_strURL;
  m_strOilNendoLow = oil.m_strNendoLow;
  m_strOilNendoHigh = oil.m_strNendoHigh;
  m_strOilGrade = oil.m_strGrade;
}

void M::ToOilData(CSetteiOilData& oil) const {
  oil.m_strBrand = m_strBrand;
  oil.m_strGrade = m_strOilGrade;
  oil.m_strOilName = m_strOilName;
  oil.m_strNendoHigh = m_strOilNendoHigh;
  oil.m_strNendoLow = m_strOilNendoLow;
  oil.m_strOilSyurui = m_strOilType;
  oil.m_strURL = m_strURL;
  oil.m_wOilType = m_wOilType;
}

int M::ComboOilTypeIndex() const { return dialogs::EntryIndex(g_strOilTypeName, m_strOilType); }

void M::StrToWordOilType() {
  if (const int index = ComboOilTypeIndex(); index >= 0) m_wOilType = static_cast<WORD>(index);
}

std::vector<std::string> M::GradeItems(WORD wOilType) const {
  // WORD is unsigned, so the upper bound alone covers the range; it is tested before the grade
  // lookup.
  if (wOilType >= INT_OIL_TYPE_NAME_COUNT)
    platform::FatalError("Bad wOilType code:COkiniiriOilShinkiDlg::AddStringComboOilAPIGrade(WORD wOilType)");
  const auto grades = GetOilAPIGradeList(wOilType);
  return {grades.begin(), grades.end()};
}

// Type 7 gets the full tables, type 3 only the single entry. Both viscosity lists ask here, so
// they switch together.
bool M::HasFullNendo() const {
  return m_wOilType == 0 || m_wOilType == 2 || m_wOilType == 7 || m_wOilType == 8;
}

std::vector<std::string> M::NendoLowItems() const {
  if (!HasFullNendo()) return {kNendoNashi};
  return {g_strOilNendoLow.begin(), g_strOilNendoLow.end()};
}

std::vector<std::string> M::NendoHighItems() const {
  if (!HasFullNendo()) return {kNendoNashi};
  return {g_strOilNendoHigh.begin(), g_strOilNendoHigh.end()};
}

std::vector<std::string> M::BrandItems() {
  // Offers only the leading part of the brand table; the count must not exceed the table's size.
  return {g_strOilBrandName.begin(), g_strOilBrandName.begin() + INT_OIL_BRAND_NAME_OFFERED_COUNT};
}

void M::OnCbnSelchangeComboOilType(int index) {
  // An index of -1 or past the table leaves every field as it was.
  if (index < 0 || index >= INT_OIL_TYPE_NAME_COUNT) return;
  m_strOilType.clear();
  // Reset first because StrToWordOilType keeps the old number when it finds no match. m_strURL is
  // not cleared.
  m_wOilType = 0;
  m_strOilNendoLow.clear();
  m_strOilNendoHigh.clear();
  m_strOilGrade.clear();
  m_strBrand.clear();
  m_strOilName.clear();
  m_strOilType = g_strOilTypeName[static_cast<std::size_t>(index)];
  StrToWordOilType();
}

bool M::OnEnKillfocusEditURL() const { return dialogs::TestFieldForm(dialogs::FieldTest::hankaku, m_strURL); }

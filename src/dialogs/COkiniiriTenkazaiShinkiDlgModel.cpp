/*
 * Moves an additive's four edited texts between its record and the editor's members, and takes
 * over the use picked from the list.
 */
#include "dialogs/COkiniiriTenkazaiShinkiDlgModel.h"

#include "dialogs/FieldChecks.h"
#include "settings/CSetteiTenkazaiData.h"
#include "tables/ConstStrings.h"

using M = COkiniiriTenkazaiShinkiDlgModel;

void M::FromTenkazaiData(const CSetteiTenkazaiData& additive) {
  m_strYouto = additive.m_strYouto;
  m_strBrand = additive.m_strBrand;
  m_strTenkazaiName = additive.m_strTenkazaiName;
  m_strURL = additive.m_strURL;
}

void M::ToTenkazaiData(CSetteiTenkazaiData& additive) const {
  additive.m_strYouto = m_strYouto;
  additive.m_strBrand = m_strBrand;
  additive.m_strTenkazaiName = m_strTenkazaiName;
  additive.m_strURL = m_strURL;
}

int M::ComboYoutoIndex() const { return dialogs::EntryIndex(g_strTenkazaiYoutoName, m_strYouto); }

void M::OnCbnSelchangeComboYouto(int index) {
  // An index of -1 for no selection, or one past the table, leaves m_strYouto unchanged.
  if (index >= 0 && index < static_cast<int>(g_strTenkazaiYoutoName.size()))
    m_strYouto = g_strTenkazaiYoutoName[index];
}

// Tests the member, not the control, so the typed address must have been read into m_strURL first.
bool M::OnEnKillfocusEditURL() const { return dialogs::TestFieldForm(dialogs::FieldTest::hankaku, m_strURL); }

#include "dialogs/COkiniiriTenkazaiShinkiDlgModel.h"

#include <algorithm>

#include "dialogs/FieldChecks.h"
#include "platform/Seams.h"
#include "platform/StringHelpers.h"
#include "records/ConstStrings.h"
#include "settings/CSetteiTenkazaiData.h"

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

int M::ComboYoutoIndex() const {
  const auto& names = g_strTenkazaiYoutoName;
  const auto found = std::find(names.begin(), names.end(), m_strYouto);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

void M::OnCbnSelchangeComboYouto(int index) {
  if (index >= 0 && index < static_cast<int>(g_strTenkazaiYoutoName.size())) m_strYouto = g_strTenkazaiYoutoName[index];
}

bool M::OnEnKillfocusEditURL() const {
  if (IsHankakuString(m_strURL)) return true;
  platform::MessageBox(dialogs::kHankakuErrorText);
  return false;
}

/*
 * Keeps a part's whole quantity beside its display text and checks the entered quantity against
 * it.
 */
#include "dialogs/CToolPartsSuuryouDlgModel.h"

#include "platform/Seams.h"

void CToolPartsSuuryouDlgModel::SetZenSuuryou(std::int64_t n100) {
  m_dZenSuuryou = n100;
  m_strZenSuuryou = dialogs::ZenSuuryouText(n100);
}

bool CToolPartsSuuryouDlgModel::OnOK() {
  const char* refusal = nullptr;
  // The first failing check supplies the only message, so an excessive quantity with three
  // decimals is reported as excessive.
  if (m_dSuuryou.IsAbove(m_dZenSuuryou))
    refusal = "入力した数量が全数量を超えています。";
  else if (m_dSuuryou.IsZero())
    refusal = "0 は無効です。";
  else if (!m_dSuuryou.HasAtMostTwoDecimals())
    refusal = dialogs::kSuuryouDecimalsText;
  if (refusal == nullptr) return true;
  platform::MessageBox(refusal);
  return false;
}

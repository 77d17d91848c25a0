/*
 * Turns an ordered part into a received one and keeps its amounts consistent. FromPartsData()
 * comes before OnInitDialog(), which formats the order date it took over. Edits then pass through
 * Recalc(), which works by the tax mode, and OnOK() runs it once more before ToPartsData() writes
 * the result.
 */
#include "dialogs/CToolEditStockPartsDlgModel.h"

#include "platform/MoneyArithmetic.h"
#include "platform/Seams.h"
#include "settings/CSetteiCarData.h"
#include "settings/CSetteiDefFile.h"
#include "settings/CSetteiPartsData.h"

CToolEditStockPartsDlgModel::CToolEditStockPartsDlgModel() : m_timeKounyuubi(platform::Now()) {}

void CToolEditStockPartsDlgModel::FromPartsData(const CSetteiPartsData& part) {
  FromPartsFields(part);
  m_strShiharaisaki = part.m_strShopName;
  m_timeHacchuubi = part.m_dtHacchuubi;
}

void CToolEditStockPartsDlgModel::ToPartsData(CSetteiPartsData& part) const {
  ToPartsFields(part);
  // State 2 is set here, so a caller needs no state change of its own.
  part.m_iPartsJoutai = 2;
  part.m_dSyouhizeiritu = m_dZeiritu;
  part.m_iZeiMode = m_iZeiMode;
  part.m_iGoukeiKingaku = m_nGoukei;
  part.m_iGoukeiKingakuKeihiKomi = m_nGoukeiKeihiKomi;
  part.m_iKeihi = m_nKeihi;
  part.m_iSyoukei = m_nSyoukei;
  part.m_iTanka = m_nTanka;
  part.m_iSyouhizei = m_nZei;
  part.m_strShopName = m_strShiharaisaki;
  // One date serves as both the payment and the purchase date.
  part.m_dtShiharaibi = part.m_dtKounyuubi = m_timeKounyuubi;
}

void CToolEditStockPartsDlgModel::OnInitDialog() {
  CSetteiDefFile defaults;
  m_dZeiritu = defaults.m_pSetteiDefData->m_dSyouhizeiritu;
  m_strHacchuubi = SetteiDateText(m_timeHacchuubi, "%Y 年 %m月 %d日");
}

// The members are copied into amounts in the order of its fields. When Calc() returns false
// nothing is copied back, so the earlier amounts stay. The expenses m_nKeihi go in but are not
// taken back.
void CToolEditStockPartsDlgModel::Recalc() {
  money::Amounts amounts{m_nTanka, m_nSyoukei, m_nZei, m_nGoukei, m_nKeihi, m_nGoukeiKeihiKomi};
  if (!money::Calc(m_iZeiMode, m_dSuuryou.n100, money::ToHundredths(m_dZeiritu), amounts)) return;
  m_nTanka = amounts.tanka;
  m_nSyoukei = amounts.syoukei;
  m_nZei = amounts.syouhizei;
  m_nGoukei = amounts.kingaku;
  m_nGoukeiKeihiKomi = amounts.kingakuKeihiKomi;
}

// The decimals are tested before Recalc(), so a refused quantity leaves the amounts as they were.
bool CToolEditStockPartsDlgModel::OnEnKillfocusEditSuuryou() {
  if (!m_dSuuryou.HasAtMostTwoDecimals()) {
    platform::MessageBox(dialogs::kSuuryouDecimalsText);
    return false;
  }
  Recalc();
  return true;
}

bool CToolEditStockPartsDlgModel::OnOK() { return OnEnKillfocusEditSuuryou(); }

// Only the mode changes here; the amounts stay until the next Recalc(). A text that matches none
// of the names gives mode 0.
void CToolEditStockPartsDlgModel::OnCbnSelchangeComboSyumoku(const std::string& strSyumoku) {
  m_strSyumoku = strSyumoku;
  if (strSyumoku == "税")
    m_iZeiMode = 2;
  else if (strSyumoku == "会費" || strSyumoku == "有料道路" || strSyumoku == "駐車場")
    m_iZeiMode = 1;
  else
    m_iZeiMode = 0;
}

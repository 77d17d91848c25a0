/*
 * Supplies the entry's money lines from two sources: the default settings for a blank line, and a
 * part picked from stock. A picked part is converted by MoneyLineOfPart and added to the list that
 * Lines() lays over the page's own data.
 */
#include "dialogs/CEditTeikiMoneyPPageModel.h"

#include "dialogs/CEditTeikiPSheetModel.h"
#include "settings/CSetteiDefFile.h"
#include "settings/CSetteiPartsData.h"

// Only builds the line; the caller has to add it. The tax rate is read from the settings at each
// call.
CMoneyLineData CEditTeikiMoneyPPageModel::NewMoneyLine() const {
  CSetteiDefFile defaults;
  return MoneyLineList::NewLine(defaults.m_pSetteiDefData->m_dSyouhizeiritu,
                                m_sheet.m_pageEvent.m_timeHiduke);
}

void CEditTeikiMoneyPPageModel::OnBnClickedButtonPartsList(const PartsPicker& pick) {
  // Refused before the parts list opens: a part marked used there must get its line here.
  if (!Lines().CanAdd()) return;
  CSetteiPartsData used;
  if (pick(m_sheet.m_pageEvent.m_timeHiduke, used)) Lines().Add(MoneyLineOfPart(used));
}

// Amounts and tax are copied as stored, not worked out again, so the line agrees with the part.
CMoneyLineData MoneyLineOfPart(const CSetteiPartsData& part) {
  CMoneyLineData line;
  line.m_dSuuryou = part.m_dSuuryou;
  line.m_dZeiritu = part.m_dSyouhizeiritu;
  line.m_nZeiMode = part.m_iZeiMode;
  line.m_nSyoukei = part.m_iSyoukei;
  line.m_nTanka = part.m_iTanka;
  line.m_nSyouhizei = part.m_iSyouhizei;
  line.m_nGoukeiKingaku = part.m_iGoukeiKingaku;
  line.m_nKeihi = part.m_iKeihi;
  line.m_nGoukeiKingakuKeihiKomi = part.m_iGoukeiKingakuKeihiKomi;
  line.m_strSyumoku = part.m_strSyubetu;
  line.m_strMemo = part.m_strBikou;
  line.m_strHinmei = part.m_strHinmei;
  line.m_strHinban = part.m_strHinban;
  line.m_strTenmei = part.m_strShopName;
  line.m_dtShiharaibi = part.m_dtShiharaibi;
  return line;
}

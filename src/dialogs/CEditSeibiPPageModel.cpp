/*
 * Keeps the spot, item and shop of a maintenance or car-wash entry in step with the kind chosen on
 * the wizard's first page. The kind number decides whether stored values survive opening the page
 * and presets the spot and item pickers. Picker results reach the members only after OK. The spot
 * also goes to the alarm page, on a new choice and again on leaving forward.
 */
#include "dialogs/CEditSeibiPPageModel.h"

#include "dialogs/CEditTeikiPSheetModel.h"
#include "dialogs/COkiniiriItemDlgModel.h"
#include "platform/Seams.h"
#include "settings/CSeibiSyumokuAlarmDlgModel.h"
#include "settings/CSetteiAlarmData.h"
#include "settings/CSetteiShopData.h"
#include "tables/ConstStrings.h"

int CEditSeibiPPageModel::SyumokuNo() const {
  return m_sheet.m_pageEvent.m_nTeikiSeibiFlg == 1 ? kSensyaSyubetu : m_sheet.m_pageEvent.m_nTeikiType;
}

// A number outside the name table gives an empty string, so a bad stored kind never indexes past
// the table.
std::string CEditSeibiPPageModel::SyumokuName() const {
  const int no = SyumokuNo();
  return no >= 0 && no < INT_TEIKI_SYUMOKU_NAME_COUNT ? g_strTeikiSyumokuName[static_cast<std::size_t>(no)]
                                                      : "";
}

bool CEditSeibiPPageModel::BelongsToKind() const {
  // A car wash's spot comes either from the spot list (7) or from a stored car wash (20).
  if (m_sheet.m_pageEvent.m_nTeikiSeibiFlg == 1)
    return m_nSeibiKasyoSyubetu == kSensyaSyubetu || m_nSeibiKasyoSyubetu == kSensyaTeikiType;
  return m_nSeibiKasyoSyubetu == m_sheet.m_pageEvent.m_nTeikiType;
}

void CEditSeibiPPageModel::OnInitDialog() {
  if (!BelongsToKind()) Clear();
}

void CEditSeibiPPageModel::Clear() {
  m_strSeibiKasyo.clear();
  m_aShop = EditorShopBlock();
  // Must follow the block's reset, which would overwrite the date again.
  m_aShop.m_timeShop = COleDateTime::EmptyDate();
  m_strShopName.clear();
  m_strShopKeiretu.clear();
  m_strBrand.clear();
  m_strHinmei.clear();
  m_strSuuryouTanni.clear();
  m_fSuuryou = 0.0f;
  m_nSagyouSyubetu = 0;
  m_wOkiniiriItemId1 = m_wOkiniiriItemId2 = m_wOkiniiriItemId3 = 0;
  m_timeOkiniiriItem = COleDateTime::EmptyDate();
}

void CEditSeibiPPageModel::OnBnClickedButtonSeibiKasyo(const SpotRunner& run) {
  CSeibiSyumokuAlarmDlgModel dlg;
  dlg.m_strTeikiSyumoku = SyumokuName();
  dlg.m_iTeikiSyubetu = SyumokuNo();
  if (!run(dlg) || !dlg.m_pSetteiAlarmData) return;
  // Compared before the member is overwritten below; picking the same spot again leaves the alarm
  // page untouched.
  if (dlg.m_strSeibiKasyoName != m_strSeibiKasyo) SetSeibiKasyo(dlg.m_strSeibiKasyoName);
  m_strSeibiKasyo = dlg.m_strSeibiKasyoName;
  // BelongsToKind later compares this number with the kind, so it has to change together with the
  // spot.
  m_nSeibiKasyoSyubetu = dlg.m_iTeikiSyubetu;
  m_strSuuryouTanni = dlg.m_pSetteiAlarmData->m_strSuuryouTanni;
}

void CEditSeibiPPageModel::OnBnClickedButtonOkiniiri(const ItemRunner& run) {
  COkiniiriItemDlgModel dlg;
  dlg.m_strSyubetu = SyumokuName();
  if (!run(dlg) || !dlg.m_pSelectItemData) return;
  // The reference points to data reached through the local dialog model, so everything needed is
  // copied out before returning.
  const CSetteiItemData& item = *dlg.m_pSelectItemData;
  m_strHinmei = item.m_strHinmei;
  m_strBrand = item.m_strBrand;
  m_wOkiniiriItemId1 = item.m_wItemYobi;
  m_wOkiniiriItemId2 = item.m_wRandomNo1;
  m_wOkiniiriItemId3 = item.m_wRandomNo2;
  m_timeOkiniiriItem = item.m_dtTourokuNichiji;
  m_strURL = item.m_strURL;
}

void CEditSeibiPPageModel::OnBnClickedButtonShop(const ShopPicker& pick) {
  CSetteiShopData shop;
  if (pick("ＡＬＬ", shop)) ShopIntoBlock(shop, m_aShop, m_strShopName, m_strShopKeiretu);
}

bool CEditSeibiPPageModel::OnWizardNext() {
  // Reset first, so that a focus request from an earlier refusal does not outlive a successful
  // attempt.
  m_bFocusSeibiKasyoButton = false;
  if (m_strSeibiKasyo.empty()) {
    platform::MessageBox("「整備箇所」に記入がありません。入力してください。");
    m_bFocusSeibiKasyoButton = true;
    return false;
  }
  m_sheet.m_pageAlarm.m_strSeibiKasyo = m_strSeibiKasyo;
  return true;
}

void CEditSeibiPPageModel::SetSeibiKasyo(const std::string& strSeibiKasyo) {
  m_sheet.HandSpotToAlarmPage(strSeibiKasyo);
}

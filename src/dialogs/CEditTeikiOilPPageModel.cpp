/*
 * Fills the oil page from three pickers passed in as callbacks, each changing the page only when
 * it reports success. The oil type doubles as the maintenance spot: a change is handed to the
 * alarm page at once, and leaving forward hands it over again. Choosing an oil and leaving forward
 * both need a type first, which NeedOilType enforces.
 */
#include "dialogs/CEditTeikiOilPPageModel.h"

#include "dialogs/CEditSeibiPPageModel.h"
#include "dialogs/CEditTeikiPSheetModel.h"
#include "dialogs/COkiniiriOilDlgModel.h"
#include "dialogs/FieldChecks.h"
#include "platform/Seams.h"
#include "settings/CSetteiShopData.h"
#include "settings/CSetteiTenkazaiData.h"
#include "tables/ConstStrings.h"

namespace {

const char kNoOilTypeText[] = "「オイル種」が選択されていません。選択してください。";

// A viscosity counts as missing when it is empty or the list entry "なし".
bool IsNendo(const std::string& nendo) { return !nendo.empty() && nendo != "なし"; }

}  // namespace

// The viscosities are tested separately: low "なし" with high "４０" ends in just "４０".
std::string ShiyouOilText(const std::string& brand, const std::string& name, const std::string& grade,
                          const std::string& nendoLow, const std::string& nendoHigh) {
  std::string text = brand + "  " + name + "  " + grade + "    ";
  if (IsNendo(nendoLow)) text += nendoLow + "Ｗ－";
  if (IsNendo(nendoHigh)) text += nendoHigh;
  return text;
}

void CEditTeikiOilPPageModel::OnInitDialog() { m_strSuuryouTanni = "Ｌ"; }

int CEditTeikiOilPPageModel::ComboOilTypeIndex() const {
  return dialogs::EntryIndex(g_strOilTypeName, m_strOilType);
}

void CEditTeikiOilPPageModel::StrToWordOilType() {
  // The position in the type table is the stored number. The test keeps -1 out of the cast, which
  // would turn it into 65535.
  if (const int index = ComboOilTypeIndex(); index >= 0) m_wOilType = static_cast<WORD>(index);
}

void CEditTeikiOilPPageModel::OnBnClickedCheckTenkazai(bool bChecked) {
  m_bTenkazaiUmu = bChecked ? 1 : 0;
  if (bChecked) return;
  m_strTenkazaiName.clear();
  m_fTenkazaiRyou = 0.0f;
  m_nTenkazaiNo = -1;
}

void CEditTeikiOilPPageModel::OnCbnSelchangeComboOilType(int index) {
  if (index < 0 || index >= INT_OIL_TYPE_NAME_COUNT) return;
  const std::string name = g_strOilTypeName[static_cast<std::size_t>(index)];
  // Compared before m_strOilType is overwritten, so picking the same type again does not disturb
  // the alarm page.
  if (name != m_strOilType) m_sheet.HandSpotToAlarmPage(name);
  m_strOilType = name;
  StrToWordOilType();
}

bool CEditTeikiOilPPageModel::NeedOilType() {
  // Set anew at each call, so a passing check also clears an earlier focus request.
  m_bFocusOilType = m_strOilType.empty();
  if (m_bFocusOilType) platform::MessageBox(kNoOilTypeText);
  return !m_bFocusOilType;
}

void CEditTeikiOilPPageModel::OnBnClickedButtonOil(const OilRunner& run) {
  if (!NeedOilType()) return;
  COkiniiriOilDlgModel dlg;
  dlg.m_strOilType = m_strOilType;
  // Ending with OK but without a chosen oil also leaves the page as it was.
  if (!run(dlg) || !dlg.m_pSetteiOilData) return;
  const CSetteiOilData& oil = *dlg.m_pSetteiOilData;
  m_nOkiniiriOilSyurui = oil.m_nOkiniiriOil;
  // Mind the numbering: 1 holds the high viscosity and 2 the low one.
  m_strOilNendo1 = oil.m_strNendoHigh;
  m_strOilNendo2 = oil.m_strNendoLow;
  m_strOilGrade1 = oil.m_strGrade;
  m_strOilHinmei = oil.m_strOilName;
  m_strOilBrand = oil.m_strBrand;
  m_wOilType = oil.m_wOilType;
  m_wOkiniiriOilId1 = oil.m_wRandomNo1;
  m_wOkiniiriOilId2 = oil.m_wRandomNo2;
  m_timeOkiniiriOil = oil.m_dtTourokuNichiji;
  m_strShiyouOil =
      ShiyouOilText(m_strOilBrand, m_strOilHinmei, m_strOilGrade1, oil.m_strNendoLow, oil.m_strNendoHigh);
}

void CEditTeikiOilPPageModel::OnBnClickedButtonTenkazai(const TenkazaiPicker& pick) {
  CSetteiTenkazaiData additive;
  if (!pick(m_strOilType, additive)) return;
  m_strTenkazaiHinmei = additive.m_strTenkazaiName;
  m_strTenkazaiBrand = additive.m_strBrand;
  m_strTenkazaiURL = additive.m_strURL;
  m_strTenkazaiSonota = additive.m_strTenkazaiYobi;
  m_nTenkazaiNo = additive.m_nTenkazaiNo;
  m_timeTenkazai = additive.m_dtTourokuNichiji;
  m_strTenkazaiYouto = additive.m_strYouto;
  // Joined from the brand and product just copied, with a full-width space between them.
  m_strTenkazaiName = m_strTenkazaiBrand + "　" + m_strTenkazaiHinmei;
}

void CEditTeikiOilPPageModel::OnBnClickedButtonShop(const ShopPicker& pick) {
  CSetteiShopData shop;
  if (pick("ＡＬＬ", shop)) ShopIntoBlock(shop, m_aShop, m_strShopName, m_strShopKeiretu);
}

bool CEditTeikiOilPPageModel::OnWizardNext() {
  if (!NeedOilType()) return false;
  // Covers a type that was never changed in the list; the alarm page's OnSetActive then compares
  // it with the spot it loaded.
  m_sheet.m_pageAlarm.m_strSeibiKasyo = m_strOilType;
  return true;
}

/*
 * Holds the refuelling editor's behaviour apart from its window: filling the fields when it opens
 * or its date changes, recalculating amounts when a quantity is left, and checking everything on
 * OK. The event file supplies the odometer reading and title for a date, and the same file is used
 * on OK to look for a conflict. Fuel and additive are calculated separately, but both calculations
 * end by refreshing the one shared grand total.
 */
#include "dialogs/CEditKyuuyuDlgModel.h"

#include "dialogs/EditorShopBlockFill.h"
#include "document/CTavimorDoc.h"
#include "platform/MoneyArithmetic.h"
#include "platform/Seams.h"
#include "settings/CSetteiShopData.h"
#include "settings/CSetteiTenkazaiData.h"
#include "tables/ConstStrings.h"

namespace {

const EventTitleFailureTexts kTitleFailures{
    "ｺﾝﾎﾞﾎﾞｯｸｽInsertItemｴﾗｰ　CEditKyuuyuDlg::ModifyComboBoxItemEventTitle()-3",
    "ｺﾝﾎﾞﾎﾞｯｸｽInsertItemｴﾗｰ　CEditKyuuyuDlg::ModifyComboBoxItemEventTitle()",
    "ｺﾝﾎﾞﾎﾞｯｸｽInsertItemｴﾗｰ　CEditKyuuyuDlg::ModifyComboBoxItemEventTitle()-2"};

}  // namespace

// The time is stripped before the event lookups, which all work on m_timeHiduke. Only a new entry
// takes its reading and title from other events; an existing one keeps what was stored.
void CEditKyuuyuDlgModel::OnInitDialog(EditorEvents& events) {
  SetDataComboNenryouSyurui();
  ClearTime();
  ModifyComboBoxItemEventTitle(events);
  if (m_bShinki) {
    SetSaikinEvent(events);
    SetDataFromSameDateEvent(events);
  } else {
    m_aSaikinEvent.shown = false;
  }
  switch (m_KyoriTanni) {
    case 0: m_strKyoriTanni = m_strKyoriTanni2 = "Km"; break;
    case 1: m_strKyoriTanni = m_strKyoriTanni2 = "Mile"; break;
    default:
      m_strKyoriTanni = m_strKyoriTanni2 = "Err";
      platform::MessageBox("m_KyoriTanni値異常 CEditKyuuyuDlg::OnInitDialog() ");
      break;
  }
}

// The title list is built last here, so it receives the title and reading just taken over from an
// event of the new date.
void CEditKyuuyuDlgModel::OnDateChanged(EditorEvents& events) {
  ClearTime();
  SetSaikinEvent(events);
  SetDataFromSameDateEvent(events);
  ModifyComboBoxItemEventTitle(events);
}

void CEditKyuuyuDlgModel::SetDataComboNenryouSyurui() {
  const auto& names = g_strNenryouSyuruiName;  // レギュラー, ハイオク, アルコール系, 軽油, 灯油, 電気
  // Emptied first, so an unknown engine type leaves no choices from an earlier call; the fuel
  // already set is then kept as well.
  m_aNenryouItems.clear();
  std::string preset;
  if (m_strGendoukiSyurui == "ガソリン" || m_strGendoukiSyurui == "ハイブリッド") {
    m_aNenryouItems = {names[0], names[1], names[2]};
    preset = m_nHaiokuSitei == 1 ? names[1] : names[0];
  } else if (m_strGendoukiSyurui == "ディーゼル") {
    m_aNenryouItems = {names[3], names[4]};
    preset = names[3];
  } else if (m_strGendoukiSyurui == "電気") {
    m_aNenryouItems = {names[5]};
    preset = names[5];
  } else {
    platform::MessageBox("void CEditKyuuyuDlg::SetDataComboNenryouSyurui(void)\nm_strGendoukiSyurui異常");
    return;
  }
  // An existing entry keeps its recorded fuel, even if the preset for the car would now differ.
  if (m_bShinki) m_strNenryouSyurui = preset;
}

void CEditKyuuyuDlgModel::ClearTime() { m_timeHiduke = CTavimorDoc::GetDateOnly(m_timeHiduke); }

void CEditKyuuyuDlgModel::ModifyComboBoxItemEventTitle(EditorEvents& events) {
  m_aEventTitles = BuildEventTitleList(events.File(), m_bShinki != 0, m_timeHiduke, m_strEventTitle,
                                       m_nOdometer, g_strDefEventTitleSoukou, kTitleFailures);
}

void CEditKyuuyuDlgModel::SetSaikinEvent(EditorEvents& events) {
  if (m_aSaikinEvent.SetFrom(events.File(), m_timeHiduke))
    m_nOdometer = m_aSaikinEvent.m_nSaikinEventOdometer;
}

// Runs after SetSaikinEvent so that an event on the same day wins: with 12000 from the latest
// event and 12100 from that day's, the odometer ends at 12100. Without such an event nothing
// changes.
void CEditKyuuyuDlgModel::SetDataFromSameDateEvent(EditorEvents& events) {
  if (const CSetteiEventData* ev = events.File().FindByDate(m_timeHiduke)) {
    m_strEventTitle = ev->m_strEventTitle;
    m_nOdometer = ev->m_iOdometer;
  }
}

void CEditKyuuyuDlgModel::CalKyuuyuKingaku() {
  // The values are matched by position, so their order must follow the members of money::Amounts.
  // The other costs only go in and are not copied back.
  money::Amounts a{m_nNenryouTanka,   m_nSyoukei,     m_nSyouhizei,
                   m_nNenryouKingaku, m_nSonotaKeihi, m_nNenryouKingakuKeihiKomi};
  const money::Rules halfUp{money::Rounding::kHalfUp, money::Rounding::kHalfUp};
  // Quantity and tax rate are passed in hundredths, so 29.75 litres becomes 2975. When Calc
  // returns false, the fields keep their earlier amounts.
  if (money::Calc(m_nZeiModeNenryou, money::ToHundredths(m_dKyuuyuRyou),
                  money::ToHundredths(m_dSyouhizeiritu), a, halfUp)) {
    m_nNenryouTanka = a.tanka;
    m_nSyoukei = a.syoukei;
    m_nSyouhizei = a.syouhizei;
    m_nNenryouKingaku = a.kingaku;
    m_nNenryouKingakuKeihiKomi = a.kingakuKeihiKomi;
  }
  // The additive counts only while its flag is 1: 5500 for fuel and 1100 for the additive make
  // 6600, otherwise 5500. CalTenkazaiKingaku ends with the same sum, and the two must stay in
  // step.
  m_nGoukeiKingaku = m_nNenryouKingakuKeihiKomi + (m_bTenkazaiUmu == 1 ? m_nTenkazaiKingaku : 0);
}

void CEditKyuuyuDlgModel::CalTenkazaiKingaku() {
  money::Amounts a{m_nTenkazaiTanka, m_nTenkazaiSyoukei, m_nTenkazaiSyouhizei, m_nTenkazaiKingaku, 0, 0};
  // No rounding rules are given here, so the additive follows the defaults of money::Calc and not
  // the half-up rules used for fuel.
  if (money::Calc(m_nZeiModeTenkazai, money::ToHundredths(m_dTenkazaiHonsuu),
                  money::ToHundredths(m_dTenkazaiSyouhizeiritu), a)) {
    m_nTenkazaiTanka = a.tanka;
    m_nTenkazaiSyoukei = a.syoukei;
    m_nTenkazaiSyouhizei = a.syouhizei;
    m_nTenkazaiKingaku = a.kingaku;
  }
  m_nGoukeiKingaku = m_nNenryouKingakuKeihiKomi + (m_bTenkazaiUmu == 1 ? m_nTenkazaiKingaku : 0);
}

// A refused quantity returns before the calculation, so the amounts still belong to the last
// accepted one.
bool CEditKyuuyuDlgModel::OnKillfocusKyuuyuRyou() {
  if (!CheckTwoDecimals(m_dKyuuyuRyou, "給油量は小数点以下第２位まで ")) return false;
  CalKyuuyuKingaku();
  return true;
}

bool CEditKyuuyuDlgModel::OnKillfocusTenkazaiHonsuu() {
  if (!CheckTwoDecimals(m_dTenkazaiHonsuu, "本数量は小数点以下第２位まで ")) return false;
  CalTenkazaiKingaku();
  return true;
}

// Works one way: excluding the entry from the economy figure also excludes it from the statistics,
// but clearing the first flag leaves the second set.
void CEditKyuuyuDlgModel::OnNenpiSansyutuJogai() {
  if (m_bNenpiSansyutuJogai) m_bNenpiToukeiSansyutuJogai = 1;
}

void CEditKyuuyuDlgModel::SelectShop(const CSetteiShopData& shop) {
  ShopIntoBlock(shop, m_aShop, m_strShopName, m_strShopKeiretu);
  m_bSelf = shop.m_bShopSelf;
}

void CEditKyuuyuDlgModel::SelectTenkazai(const CSetteiTenkazaiData& additive) {
  m_strTenkazaiHinmei = additive.m_strTenkazaiName;
  m_strTenkazaiBrand = additive.m_strBrand;
  m_strTenkazaiURL = additive.m_strURL;
  m_strTenkazaiSonota = additive.m_strTenkazaiYobi;
  m_nTenkazaiNo = additive.m_nTenkazaiNo;
  m_timeTenkazai = additive.m_dtTourokuNichiji;
  // This joined text is the name OnOK requires; brand and product are also kept separately above.
  m_strTenkazaiName = additive.m_strBrand + "　" + additive.m_strTenkazaiName;
}

// The conflict and fuel quantity checks come before any field is reset, so those two refusals
// leave the entry as typed. Each refusal carries the id of the field to correct.
EditorOk CEditKyuuyuDlgModel::OnOK(EditorEvents& events) {
  if (auto conflict = CDataFuseigouDlgModel::Check(events.File(), m_timeHiduke, m_nOdometer, m_strKyoriTanni))
    return EditorOk::Conflict(std::move(*conflict));
  if (m_dKyuuyuRyou == 0.0) {
    platform::MessageBox("給油量が　'　0　'　です。値を入力してください。 ");
    return EditorOk::Refused(kIdKyuuyuRyou);
  }
  // These fields only apply to a full tank, so a partial fill must not carry over values typed
  // before the flag was cleared.
  if (m_bMantan == 0) {
    m_bNenpiSansyutuJogai = 0;
    m_nSoukouPattern = 0;
    m_bNenpiToukeiSansyutuJogai = 0;
    m_bAirconOff = 0;
    m_strMantanKukanSoukouJoukyou.clear();
    m_dNenpikei = 0.0;
    // A meter reading survives only if the car has the meter and the reading is marked as entered;
    // a leftover 14.2 without that mark becomes 0.0.
    m_bNenpikeiNyuuryoku = 0;
  } else if (m_bNenpikeiAri == 0 || m_bNenpikeiNyuuryoku == 0) {
    m_dNenpikei = 0.0;
    m_bNenpikeiNyuuryoku = 0;
  }
  // Without an additive its amounts are zeroed and the editor closes here, since the checks below
  // would refuse those zeros.
  if (m_bTenkazaiUmu == 0) {
    m_strTenkazaiName.clear();
    m_dTenkazaiRyou = 0.0;
    m_nTenkazaiTanka = 0;
    m_dTenkazaiHonsuu = 0.0;
    m_nTenkazaiSyouhizei = 0;
    m_nTenkazaiKingaku = 0;
    m_nTenkazaiSyoukei = 0;
    return EditorOk::Close();
  }
  if (m_dTenkazaiRyou == 0.0) {
    platform::MessageBox("添加量（添加剤）が'０'です。値を入力してください。 ");
    return EditorOk::Refused(kIdTenkazaiRyou);
  }
  if (m_dTenkazaiHonsuu == 0.0) {
    platform::MessageBox("本数（添加剤添加量）が'０'です。値を入力してください。 ");
    return EditorOk::Refused(kIdTenkazaiHonsuu);
  }
  if (m_strTenkazaiName.empty()) {
    platform::MessageBox("添加剤名称が未入力です。名称を入力してください。 ");
    return EditorOk::Refused(kIdTenkazaiName);
  }
  return EditorOk::Close();
}

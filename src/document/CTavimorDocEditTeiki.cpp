// The maintenance path: the working record into all pages of the maintenance wizard and, after its
// finish button, back from the pages that belong to the chosen kind.
#include "document/CTavimorDoc.h"
#include "document/DocHost.h"
#include "document/EditTeikiPages.h"
#include "document/EditorFieldTransfer.h"
#include "document/EditorShopTransfer.h"
#include "platform/Seams.h"
#include "records/CLogData.h"
#include "settings/CSetteiCarData.h"

namespace {

const char kBadElementTypeText[] =
    "wLogElementTypeが不正です。開発者に連絡してください。　CTavimorDoc::EditTeiki(BOOL bShinki , POSITION "
    "aLogListPos)";
const char kBadSeibiFlgText[] =
    "nTeikiSeibiFlgが不正です。開発者に連絡してください。　CTavimorDoc::EditTeiki(BOOL bShinki , POSITION "
    "aLogListPos)";

constexpr int kTeikiTypeSensya = 20;  // the car wash's periodic kind in an entry

/// The event page's fields, page value first. A new entry's date is today's (see FillTeikiPages).
template <class X, class P, class R>
void EventFields(X x, P& ev, R& r) {
  x(ev.m_strEventTitle, r.m_strEventTitle);
  x(ev.m_nOdometer, r.m_nOdometer);
  x(ev.m_timeHiduke, r.m_dtEventDate);
  x(ev.m_wLogSyubetu, r.m_wLogSyubetu);
  x(ev.m_wLogElementType, r.m_wLogElementType);
  x(ev.m_spanSyoyouJikan, r.m_spanSyoyouJikan);
}

/// The shop of the page that holds it: the block, its name and its chain.
template <class X, class P, class R>
void ShopFields(X x, P& page, R& r) {
  editor_shop::Fields(x, page.m_aShop, r);
  x(page.m_strShopName, r.m_strShopName);
  x(page.m_strShopKeiretu, r.m_strShopBrand);
}

/// The oil page's own fields (its shop and additive block apart).
template <class X, class P, class R>
void OilFields(X x, P& oil, R& r) {
  x(oil.m_wOilType, r.m_wOilSyurui);
  x(oil.m_strOilType, r.m_strAlarmItemName);
  x(oil.m_nOkiniiriOilSyurui, r.m_nOkiniiriOil);
  x(oil.m_strOilBrand, r.m_strBrand);
  x(oil.m_strOilGrade1, r.m_strOilGradeAPI);
  x(oil.m_strOilGrade2, r.m_strOilGradeGF);
  x(oil.m_strOilGrade3, r.m_strOilGradeJASO);
  x(oil.m_strOilHinmei, r.m_strHinmei);
  x(oil.m_strOilNendo1, r.m_strOilNendo1);
  x(oil.m_strOilNendo2, r.m_strOilNendo2);
  x(oil.m_strOilSonota1, r.m_strOilYobi1);
  x(oil.m_strOilSonota2, r.m_strLogDataYobi1);
  // The favourite oil's tags go in as well, so that an edit keeps them.
  x(oil.m_wOkiniiriOilId1, r.m_wOilRandomNo1);
  x(oil.m_wOkiniiriOilId2, r.m_wOilRandomNo2);
  x(oil.m_timeOkiniiriOil, r.m_dtOilTourokuNichiji);
  x(oil.m_strShiyouOil, r.m_strShiyouOil);
  x(oil.m_strBikou, r.m_strOilBikou1);
  x(oil.m_fOilRyou, r.m_fOilShiyouryou);
  x(oil.m_nKoukanHojuu, r.m_nKoukanHojuu);
}

/// The additive block of the oil page: taken back whatever the kind, so that an edit keeps it.
template <class X, class P, class R>
void AdditiveFields(X x, P& oil, R& r) {
  x(oil.m_strTenkazaiName, r.m_strOilTenkazaiName);
  x(oil.m_bTenkazaiUmu, r.m_nOilTenkazaiUmu);
  x(oil.m_fTenkazaiRyou, r.m_fOilTenkazaiRyou);
  x(oil.m_strTenkazaiBrand, r.m_strTenkazaiBrand);
  x(oil.m_strTenkazaiHinmei, r.m_strTenkazaiName);
  x(oil.m_strTenkazaiYouto, r.m_strOilTenkazaiSonota);
  x(oil.m_nTenkazaiNo, r.m_iTenkazaiYobi);
  x(oil.m_strTenkazaiURL, r.m_strTenkazaiURL);
  x(oil.m_strTenkazaiSonota, r.m_strTenkazaiYobi);
  x(oil.m_timeTenkazai, r.m_dtTenkazaiTourokuNichiji);
}

/// The maintenance page's own fields (its shop and the chosen spot apart).
template <class X, class P, class R>
void SeibiFields(X x, P& seibi, R& r) {
  x(seibi.m_fSuuryou, r.m_fShiyouryou);
  x(seibi.m_nSagyouSyubetu, r.m_nSagyouSyubetu);
  x(seibi.m_strSeibiKasyo, r.m_strAlarmItemName);
  x(seibi.m_strBrand, r.m_strSolidBrand);
  x(seibi.m_strHinmei, r.m_strSolidHinmei);
  x(seibi.m_strSuuryouTanni, r.m_strSuuryouTanni);
  x(seibi.m_wOkiniiriItemId1, r.m_wSolid1);
  x(seibi.m_wOkiniiriItemId2, r.m_wSolid2);
  x(seibi.m_wOkiniiriItemId3, r.m_wSolid3);
  x(seibi.m_timeOkiniiriItem, r.m_dtSolid);
  x(seibi.m_strBikou, r.m_strSagyouKiroku);
  x(seibi.m_strURL, r.m_strSolidMemo);
}

/// The alarm page's fields (whether the entry is the newest is shown only).
template <class X, class P, class R>
void AlarmFields(X x, P& alarm, R& r) {
  x(alarm.m_timeAlarmKeihouSetteiHiduke, r.m_dtAlarmKeihouSetteiHiduke);
  x(alarm.m_timeSeibiKasyoStamp1, r.m_dtLogDataYobi1);
  x(alarm.m_timeSeibiKasyoStamp2, r.m_dtLogDataYobi2);
  x(alarm.m_iAlarmSyubetu, r.m_iAlarmSyubetu);
  x(alarm.m_nAlarmNen, r.m_nAlarmNen);
  x(alarm.m_nAlarmTuki, r.m_nAlarmTsuki);
  x(alarm.m_nAlarmKyori, r.m_nAlarmKyori);
  x(alarm.m_nAlarmKeihouSetteiKyori, r.m_nAlarmKeihouSetteiKyori);
  x(alarm.m_nAlarmChuuihouSetteiKyori, r.m_nAlarmChuuihouSetteiKyori);
  x(alarm.m_nChuuihouNissuu, r.m_nAlarmChuuihouNissuu);
  x(alarm.m_timeAlarmChuuihouSetteiHiduke, r.m_dtAlarmChuuihouSetteiHiduke);
  x(alarm.m_nChuuihouKyori, r.m_nAlarmChuuihouKyori);
  x(alarm.m_bAlarmKeihouKakuninFlg, r.m_nAlarmKeihouKakuninFlg);
  x(alarm.m_bAlarmChuuihouKakuninFlg, r.m_nAlarmChuuihouKakuninFlg);
}

/// The money page's fields.
template <class X, class P, class R>
void MoneyFields(X x, P& money, R& r) {
  x(money.m_aMoneyLineData, r.m_aMoneyLineData);
  x(money.m_nMoneyLineCount, r.m_nMoneyLineCount);
  x(money.m_nMoneyGoukei, r.m_nGoukeiKingaku);
}

}  // namespace

void CTavimorDoc::EditTeiki(BOOL bShinki, LogPos aLogListPos) {
  AddEventTitle();
  if (!PrepareLogData(bShinki, aLogListPos)) {
    UpdateAllViews();
    return;
  }
  if (bShinki) m_pLogData->m_wLogElementType = 2;
  EditTeikiPages pages;
  FillTeikiPages(pages, bShinki);
  if (m_host.RunTeikiWizard(pages)) {
    if (bShinki) DrawRandomTags();
    if (TakeEditedEntry(bShinki, aLogListPos, {{&pages.m_aEventPage.m_timeHiduke, m_pLogData->m_dtEventDate}},
                        [&] { TakeTeikiPages(pages); }))
      StoreLogData(bShinki, aLogListPos);
  }
  UpdateAllViews();
}

void CTavimorDoc::FillTeikiPages(EditTeikiPages& pages, BOOL bShinki) const {
  const CLogData& r = *m_pLogData;
  const editor_fields::ToEditor x;

  EditTeikiEventPage& ev = pages.m_aEventPage;
  EventFields(x, ev, r);
  ev.m_bShinki = bShinki ? 1 : 0;
  ev.m_KyoriTanni = m_pSetteiCarData->m_wKyoriTanni;
  if (bShinki) ev.m_timeHiduke = GetDateOnly(platform::Now());
  ev.m_wLogVersion = r.m_wLogElementMark;
  ev.m_wTeikiSyubetu = r.m_wTeikiSyubetu;
  if (r.m_wLogElementType == 50) {
    ev.m_nTeikiSeibiFlg = 1;
    ev.m_nTeikiType = 1;
  } else if (r.m_wLogElementType >= 2 && r.m_wLogElementType <= 8) {
    ev.m_nTeikiSeibiFlg = 0;
    ev.m_nTeikiType = r.m_iTeikiSyubetu;
  } else {
    platform::MessageBox(kBadElementTypeText);  // the wizard still runs
  }

  EditTeikiOilPage& oil = pages.m_aOilPage;
  OilFields(x, oil, r);
  AdditiveFields(x, oil, r);

  EditSeibiPage& seibi = pages.m_aSeibiPage;
  SeibiFields(x, seibi, r);
  if (!bShinki) seibi.m_nSeibiKasyoSyubetu = r.m_iTeikiSyubetu;

  // The shop belongs to the oil page for oil, to the maintenance page for every other kind.
  if (r.m_iTeikiSyubetu == 0)
    ShopFields(x, oil, r);
  else
    ShopFields(x, seibi, r);

  EditTeikiAlarmPage& alarm = pages.m_aAlarmPage;
  AlarmFields(x, alarm, r);
  alarm.m_bSaisinLog = r.m_nCount == 0 ? 1 : 0;

  MoneyFields(x, pages.m_aMoneyPage, r);
}

void CTavimorDoc::TakeTeikiPages(const EditTeikiPages& pages) {
  CLogData& r = *m_pLogData;
  const editor_fields::ToRecord x;

  const EditTeikiEventPage& ev = pages.m_aEventPage;
  EventFields(x, ev, r);
  r.m_wTeikiSyubetu = static_cast<WORD>(ev.m_nTeikiType & 0xFFFF);
  r.m_wLogElementMark = 100;
  if (ev.m_nTeikiSeibiFlg == 0)
    r.m_iTeikiSyubetu = ev.m_nTeikiType;
  else if (ev.m_nTeikiSeibiFlg == 1)
    r.m_iTeikiSyubetu = kTeikiTypeSensya;
  else
    platform::MessageBox(kBadSeibiFlgText);  // the path goes on with the values as they are
  r.m_wKyoriTanni = ev.m_KyoriTanni;

  // Only the page of the chosen kind is taken back, with its shop; the additive block always is.
  if (ev.m_nTeikiType != 0 || ev.m_nTeikiSeibiFlg == 1) {
    ShopFields(x, pages.m_aSeibiPage, r);
    SeibiFields(x, pages.m_aSeibiPage, r);
  } else {
    ShopFields(x, pages.m_aOilPage, r);
    OilFields(x, pages.m_aOilPage, r);
  }
  AdditiveFields(x, pages.m_aOilPage, r);

  AlarmFields(x, pages.m_aAlarmPage, r);
  MoneyFields(x, pages.m_aMoneyPage, r);
}

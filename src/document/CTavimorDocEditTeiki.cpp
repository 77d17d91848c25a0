// The maintenance path: the working record into all pages of the maintenance wizard and, after its
// finish button, back from the pages that belong to the chosen kind.
#include "document/CTavimorDoc.h"
#include "document/DocHost.h"
#include "document/EditTeikiPages.h"
#include "document/EditorShopTransfer.h"
#include "platform/Seams.h"
#include "records/CLogData.h"
#include "settings/CSetteiCarData.h"

namespace {

const char kBadElementTypeText[] =
    "wLogElementTypeが不正です。開発者に連絡してください。　CTavimorDoc::EditTeiki(BOOL bShinki , POSITION aLogListPos)";
const char kBadSeibiFlgText[] =
    "nTeikiSeibiFlgが不正です。開発者に連絡してください。　CTavimorDoc::EditTeiki(BOOL bShinki , POSITION aLogListPos)";

constexpr int kTeikiTypeSensya = 20;  // the car wash's periodic kind in an entry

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
    TakeTeikiPages(pages);
    StoreLogData(bShinki, aLogListPos);
  }
  UpdateAllViews();
}

void CTavimorDoc::FillTeikiPages(EditTeikiPages& pages, BOOL bShinki) const {
  const CLogData& r = *m_pLogData;

  EditTeikiEventPage& ev = pages.m_aEventPage;
  ev.m_bShinki = bShinki ? 1 : 0;
  ev.m_KyoriTanni = m_pSetteiCarData->m_wKyoriTanni;
  ev.m_strEventTitle = r.m_strEventTitle;
  ev.m_nOdometer = r.m_nOdometer;
  ev.m_timeHiduke = bShinki ? GetDateOnly(platform::Now()) : r.m_dtEventDate;
  ev.m_wLogSyubetu = r.m_wLogSyubetu;
  ev.m_wLogElementType = r.m_wLogElementType;
  ev.m_wLogVersion = r.m_wLogElementMark;
  ev.m_wTeikiSyubetu = r.m_wTeikiSyubetu;
  ev.m_spanSyoyouJikan = r.m_spanSyoyouJikan;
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
  oil.m_wOilType = r.m_wOilSyurui;
  oil.m_strOilType = r.m_strAlarmItemName;
  oil.m_nOkiniiriOilSyurui = r.m_nOkiniiriOil;
  oil.m_strOilBrand = r.m_strBrand;
  oil.m_strOilGrade1 = r.m_strOilGradeAPI;
  oil.m_strOilGrade2 = r.m_strOilGradeGF;
  oil.m_strOilGrade3 = r.m_strOilGradeJASO;
  oil.m_strOilHinmei = r.m_strHinmei;
  oil.m_strOilNendo1 = r.m_strOilNendo1;
  oil.m_strOilNendo2 = r.m_strOilNendo2;
  oil.m_strOilSonota1 = r.m_strOilYobi1;
  oil.m_strOilSonota2 = r.m_strLogDataYobi1;
  // The favourite oil's tags and the additive block go in as well, so that an edit keeps them.
  oil.m_wOkiniiriOilId1 = r.m_wOilRandomNo1;
  oil.m_wOkiniiriOilId2 = r.m_wOilRandomNo2;
  oil.m_timeOkiniiriOil = r.m_dtOilTourokuNichiji;
  oil.m_strShiyouOil = r.m_strShiyouOil;
  oil.m_strBikou = r.m_strOilBikou1;
  oil.m_fOilRyou = r.m_fOilShiyouryou;
  oil.m_nKoukanHojuu = r.m_nKoukanHojuu;
  oil.m_strTenkazaiName = r.m_strOilTenkazaiName;
  oil.m_bTenkazaiUmu = r.m_nOilTenkazaiUmu;
  oil.m_fTenkazaiRyou = r.m_fOilTenkazaiRyou;
  oil.m_strTenkazaiBrand = r.m_strTenkazaiBrand;
  oil.m_strTenkazaiHinmei = r.m_strTenkazaiName;
  oil.m_strTenkazaiYouto = r.m_strOilTenkazaiSonota;
  oil.m_nTenkazaiNo = r.m_iTenkazaiYobi;
  oil.m_strTenkazaiURL = r.m_strTenkazaiURL;
  oil.m_strTenkazaiSonota = r.m_strTenkazaiYobi;
  oil.m_timeTenkazai = r.m_dtTenkazaiTourokuNichiji;

  EditSeibiPage& seibi = pages.m_aSeibiPage;
  seibi.m_fSuuryou = r.m_fShiyouryou;
  seibi.m_nSagyouSyubetu = r.m_nSagyouSyubetu;
  seibi.m_strSeibiKasyo = r.m_strAlarmItemName;
  seibi.m_strBrand = r.m_strSolidBrand;
  seibi.m_strHinmei = r.m_strSolidHinmei;
  seibi.m_strSuuryouTanni = r.m_strSuuryouTanni;
  seibi.m_wOkiniiriItemId1 = r.m_wSolid1;
  seibi.m_wOkiniiriItemId2 = r.m_wSolid2;
  seibi.m_wOkiniiriItemId3 = r.m_wSolid3;
  seibi.m_timeOkiniiriItem = r.m_dtSolid;
  seibi.m_strBikou = r.m_strSagyouKiroku;
  seibi.m_strURL = r.m_strSolidMemo;
  if (!bShinki) seibi.m_nSeibiKasyoSyubetu = r.m_iTeikiSyubetu;

  // The shop belongs to the oil page for oil, to the maintenance page for every other kind.
  if (r.m_iTeikiSyubetu == 0) {
    editor_shop::ToEditor(r, oil.m_aShop);
    oil.m_strShopName = r.m_strShopName;
    oil.m_strShopKeiretu = r.m_strShopBrand;
  } else {
    editor_shop::ToEditor(r, seibi.m_aShop);
    seibi.m_strShopName = r.m_strShopName;
    seibi.m_strShopKeiretu = r.m_strShopBrand;
  }

  EditTeikiAlarmPage& alarm = pages.m_aAlarmPage;
  alarm.m_timeAlarmKeihouSetteiHiduke = r.m_dtAlarmKeihouSetteiHiduke;
  alarm.m_timeSeibiKasyoStamp1 = r.m_dtLogDataYobi1;
  alarm.m_timeSeibiKasyoStamp2 = r.m_dtLogDataYobi2;
  alarm.m_iAlarmSyubetu = r.m_iAlarmSyubetu;
  alarm.m_nAlarmNen = r.m_nAlarmNen;
  alarm.m_nAlarmTuki = r.m_nAlarmTsuki;
  alarm.m_nAlarmKyori = r.m_nAlarmKyori;
  alarm.m_nAlarmKeihouSetteiKyori = r.m_nAlarmKeihouSetteiKyori;
  alarm.m_nAlarmChuuihouSetteiKyori = r.m_nAlarmChuuihouSetteiKyori;
  alarm.m_nChuuihouNissuu = r.m_nAlarmChuuihouNissuu;
  alarm.m_timeAlarmChuuihouSetteiHiduke = r.m_dtAlarmChuuihouSetteiHiduke;
  alarm.m_nChuuihouKyori = r.m_nAlarmChuuihouKyori;
  alarm.m_bAlarmKeihouKakuninFlg = r.m_nAlarmKeihouKakuninFlg;
  alarm.m_bAlarmChuuihouKakuninFlg = r.m_nAlarmChuuihouKakuninFlg;
  alarm.m_bSaisinLog = r.m_nCount == 0 ? 1 : 0;

  EditTeikiMoneyPage& money = pages.m_aMoneyPage;
  money.m_aMoneyLineData = r.m_aMoneyLineData;
  money.m_nMoneyLineCount = r.m_nMoneyLineCount;
  money.m_nMoneyGoukei = r.m_nGoukeiKingaku;
}

void CTavimorDoc::TakeTeikiPages(const EditTeikiPages& pages) {
  CLogData& r = *m_pLogData;
  const EditTeikiEventPage& ev = pages.m_aEventPage;
  r.m_nOdometer = ev.m_nOdometer;
  r.m_dtEventDate = ev.m_timeHiduke;
  r.m_strEventTitle = ev.m_strEventTitle;
  r.m_wTeikiSyubetu = static_cast<WORD>(ev.m_nTeikiType & 0xFFFF);
  r.m_wLogElementMark = 100;
  r.m_wLogSyubetu = ev.m_wLogSyubetu;
  r.m_wLogElementType = ev.m_wLogElementType;
  if (ev.m_nTeikiSeibiFlg == 0)
    r.m_iTeikiSyubetu = ev.m_nTeikiType;
  else if (ev.m_nTeikiSeibiFlg == 1)
    r.m_iTeikiSyubetu = kTeikiTypeSensya;
  else
    platform::MessageBox(kBadSeibiFlgText);  // the path goes on with the values as they are
  r.m_spanSyoyouJikan = ev.m_spanSyoyouJikan;
  r.m_wKyoriTanni = ev.m_KyoriTanni;

  if (ev.m_nTeikiType != 0 || ev.m_nTeikiSeibiFlg == 1) {
    const EditSeibiPage& seibi = pages.m_aSeibiPage;
    editor_shop::FromEditor(seibi.m_aShop, r);
    r.m_strShopName = seibi.m_strShopName;
    r.m_strShopBrand = seibi.m_strShopKeiretu;
    r.m_fShiyouryou = seibi.m_fSuuryou;
    r.m_strSolidMemo = seibi.m_strURL;
    r.m_strSolidHinmei = seibi.m_strHinmei;
    r.m_strAlarmItemName = seibi.m_strSeibiKasyo;
    r.m_strSolidBrand = seibi.m_strBrand;
    r.m_wSolid1 = seibi.m_wOkiniiriItemId1;
    r.m_wSolid2 = seibi.m_wOkiniiriItemId2;
    r.m_wSolid3 = seibi.m_wOkiniiriItemId3;
    r.m_dtSolid = seibi.m_timeOkiniiriItem;
    r.m_nSagyouSyubetu = seibi.m_nSagyouSyubetu;
    r.m_strSagyouKiroku = seibi.m_strBikou;
    r.m_strSuuryouTanni = seibi.m_strSuuryouTanni;
  } else {
    const EditTeikiOilPage& oil = pages.m_aOilPage;
    editor_shop::FromEditor(oil.m_aShop, r);
    r.m_strShopName = oil.m_strShopName;
    r.m_strShopBrand = oil.m_strShopKeiretu;
    r.m_nOkiniiriOil = oil.m_nOkiniiriOilSyurui;
    r.m_fOilShiyouryou = oil.m_fOilRyou;
    r.m_nKoukanHojuu = oil.m_nKoukanHojuu;
    r.m_strBrand = oil.m_strOilBrand;
    r.m_strOilGradeAPI = oil.m_strOilGrade1;
    r.m_strOilGradeGF = oil.m_strOilGrade2;
    r.m_strOilGradeJASO = oil.m_strOilGrade3;
    r.m_strHinmei = oil.m_strOilHinmei;
    r.m_strOilNendo1 = oil.m_strOilNendo1;
    r.m_strOilNendo2 = oil.m_strOilNendo2;
    r.m_strShiyouOil = oil.m_strShiyouOil;
    r.m_strOilBikou1 = oil.m_strBikou;
    r.m_strAlarmItemName = oil.m_strOilType;
    r.m_wOilSyurui = oil.m_wOilType;
    r.m_wOilRandomNo1 = oil.m_wOkiniiriOilId1;
    r.m_wOilRandomNo2 = oil.m_wOkiniiriOilId2;
    r.m_dtOilTourokuNichiji = oil.m_timeOkiniiriOil;
    r.m_strOilYobi1 = oil.m_strOilSonota1;
    r.m_strLogDataYobi1 = oil.m_strOilSonota2;
  }

  const EditTeikiOilPage& oil = pages.m_aOilPage;
  r.m_strTenkazaiBrand = oil.m_strTenkazaiBrand;
  r.m_strTenkazaiName = oil.m_strTenkazaiHinmei;
  r.m_strOilTenkazaiSonota = oil.m_strTenkazaiYouto;
  r.m_iTenkazaiYobi = oil.m_nTenkazaiNo;
  r.m_strTenkazaiURL = oil.m_strTenkazaiURL;
  r.m_strTenkazaiYobi = oil.m_strTenkazaiSonota;
  r.m_dtTenkazaiTourokuNichiji = oil.m_timeTenkazai;
  r.m_strOilTenkazaiName = oil.m_strTenkazaiName;
  r.m_nOilTenkazaiUmu = oil.m_bTenkazaiUmu;
  r.m_fOilTenkazaiRyou = oil.m_fTenkazaiRyou;

  const EditTeikiAlarmPage& alarm = pages.m_aAlarmPage;
  r.m_dtAlarmKeihouSetteiHiduke = alarm.m_timeAlarmKeihouSetteiHiduke;
  r.m_dtLogDataYobi1 = alarm.m_timeSeibiKasyoStamp1;
  r.m_dtLogDataYobi2 = alarm.m_timeSeibiKasyoStamp2;
  r.m_iAlarmSyubetu = alarm.m_iAlarmSyubetu;
  r.m_nAlarmNen = alarm.m_nAlarmNen;
  r.m_nAlarmTsuki = alarm.m_nAlarmTuki;
  r.m_nAlarmKyori = alarm.m_nAlarmKyori;
  r.m_nAlarmKeihouSetteiKyori = alarm.m_nAlarmKeihouSetteiKyori;
  r.m_nAlarmChuuihouSetteiKyori = alarm.m_nAlarmChuuihouSetteiKyori;
  r.m_nAlarmChuuihouNissuu = alarm.m_nChuuihouNissuu;
  r.m_dtAlarmChuuihouSetteiHiduke = alarm.m_timeAlarmChuuihouSetteiHiduke;
  r.m_nAlarmChuuihouKyori = alarm.m_nChuuihouKyori;
  r.m_nAlarmKeihouKakuninFlg = alarm.m_bAlarmKeihouKakuninFlg;
  r.m_nAlarmChuuihouKakuninFlg = alarm.m_bAlarmChuuihouKakuninFlg;

  const EditTeikiMoneyPage& money = pages.m_aMoneyPage;
  r.m_aMoneyLineData = money.m_aMoneyLineData;
  r.m_nMoneyLineCount = money.m_nMoneyLineCount;
  r.m_nGoukeiKingaku = money.m_nMoneyGoukei;
}

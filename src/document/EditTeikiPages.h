#pragma once
// The public members of the maintenance wizard's five pages, as the document fills them before the
// run (all pages, whichever the wizard will show) and reads them back after its finish button.
#include <array>
#include <string>

#include "document/DocEditorValues.h"
#include "platform/DateTime.h"
#include "platform/Types.h"
#include "records/CMoneyLineData.h"

/// Page 1: the event, the kind of work and the time it took.
struct EditTeikiEventPage {
  int m_bShinki = 0;
  WORD m_KyoriTanni = 0;
  std::string m_strEventTitle;
  int m_nOdometer = 0;
  COleDateTime m_timeHiduke;
  WORD m_wLogSyubetu = 0;
  WORD m_wLogElementType = 0;
  WORD m_wLogVersion = 0;
  WORD m_wTeikiSyubetu = 0;
  COleDateTimeSpan m_spanSyoyouJikan;
  int m_nTeikiSeibiFlg = 0;  ///< 1 car wash, 0 periodic maintenance
  int m_nTeikiType = 0;      ///< periodic kind 0 (oil) to 6
};

/// Page 2 for oil: the oil, the favourite oil it came from, the additive and the shop.
struct EditTeikiOilPage {
  WORD m_wOilType = 0;
  std::string m_strOilType;  ///< the maintenance spot's name
  int m_nOkiniiriOilSyurui = 0;
  std::string m_strOilBrand;
  std::string m_strOilGrade1;
  std::string m_strOilGrade2;
  std::string m_strOilGrade3;
  std::string m_strOilHinmei;
  std::string m_strOilNendo1;
  std::string m_strOilNendo2;
  std::string m_strOilSonota1;
  std::string m_strOilSonota2;
  WORD m_wOkiniiriOilId1 = 0;
  WORD m_wOkiniiriOilId2 = 0;
  COleDateTime m_timeOkiniiriOil;
  std::string m_strShiyouOil;
  std::string m_strBikou;
  float m_fOilRyou = 0.0f;
  int m_nKoukanHojuu = 0;
  std::string m_strTenkazaiName;
  int m_bTenkazaiUmu = 0;
  float m_fTenkazaiRyou = 0.0f;
  // The favourite additive: brand, name, use, number, URL, fourth text, time stamp.
  std::string m_strTenkazaiBrand;
  std::string m_strTenkazaiHinmei;
  std::string m_strTenkazaiYouto;
  int m_nTenkazaiNo = 0;
  std::string m_strTenkazaiURL;
  std::string m_strTenkazaiSonota;
  COleDateTime m_timeTenkazai;
  EditorShopBlock m_aShop;
  std::string m_strShopName;
  std::string m_strShopKeiretu;
};

/// Page 2 for every other kind: the spot, the item and the shop.
struct EditSeibiPage {
  float m_fSuuryou = 0.0f;
  int m_nSagyouSyubetu = 0;
  std::string m_strSeibiKasyo;
  int m_nSeibiKasyoSyubetu = 0;
  std::string m_strBrand;
  std::string m_strHinmei;
  std::string m_strSuuryouTanni;
  WORD m_wOkiniiriItemId1 = 0;
  WORD m_wOkiniiriItemId2 = 0;
  WORD m_wOkiniiriItemId3 = 0;
  COleDateTime m_timeOkiniiriItem;
  std::string m_strBikou;
  std::string m_strURL;
  EditorShopBlock m_aShop;
  std::string m_strShopName;
  std::string m_strShopKeiretu;
};

/// Page 3: the alarm settings.
struct EditTeikiAlarmPage {
  COleDateTime m_timeAlarmKeihouSetteiHiduke;
  COleDateTime m_timeSeibiKasyoStamp1;
  COleDateTime m_timeSeibiKasyoStamp2;
  int m_iAlarmSyubetu = 0;
  int m_nAlarmNen = 0;
  int m_nAlarmTuki = 0;
  int m_nAlarmKyori = 0;
  int m_nAlarmKeihouSetteiKyori = 0;
  int m_nAlarmChuuihouSetteiKyori = 0;
  int m_nChuuihouNissuu = 0;
  COleDateTime m_timeAlarmChuuihouSetteiHiduke;
  int m_nChuuihouKyori = 0;
  int m_bAlarmKeihouKakuninFlg = 0;
  int m_bAlarmChuuihouKakuninFlg = 0;
  int m_bSaisinLog = 0;  ///< 1 when the entry is the newest of its spot
};

/// Page 4: the money lines.
struct EditTeikiMoneyPage {
  std::array<CMoneyLineData, 50> m_aMoneyLineData;
  int m_nMoneyLineCount = 0;
  int m_nMoneyGoukei = 0;
};

struct EditTeikiPages {
  EditTeikiEventPage m_aEventPage;
  EditTeikiOilPage m_aOilPage;
  EditSeibiPage m_aSeibiPage;
  EditTeikiAlarmPage m_aAlarmPage;
  EditTeikiMoneyPage m_aMoneyPage;
};

#pragma once
// The public members of the refuelling and driving editors and of the car basic-data dialog, as the
// document fills them before a modal run and reads them back after OK. The dialogs hold one of these
// and move it to and from their controls.
#include <array>
#include <string>

#include "platform/DateTime.h"
#include "platform/Types.h"
#include "records/CMoneyLineData.h"
#include "settings/CSetteiCarData.h"

/// The favourite shop an editor copies into an entry: address, phone, fax, self-service flag, postal
/// code, URL, mail, category, notes, number and time stamp (the name and chain are separate members).
struct EditorShopBlock {
  std::string m_strShopJyuusyo;
  std::string m_strShopTel;
  std::string m_strShopFax;
  int m_bShopSelf = 0;
  std::string m_strShopYuubin;
  std::string m_strShopURL;
  std::string m_strShopMail;
  std::string m_strShopSyubetu;
  std::string m_strShopBikou;
  int m_nShopNo = 0;
  COleDateTime m_timeShop;
};

/// The refuelling editor's members.
struct EditKyuuyuValues {
  int m_bShinki = 0;
  std::string m_strEventTitle;
  COleDateTime m_timeHiduke;
  int m_nOdometer = 0;
  WORD m_KyoriTanni = 0;
  std::string m_strGendoukiSyurui;
  int m_nHaiokuSitei = 0;
  std::string m_strNenryouSyurui;
  int m_bMantan = 0;
  int m_bSelf = 0;
  int m_nNenryouTanka = 0;
  double m_dKyuuyuRyou = 0.0;
  double m_dSyouhizeiritu = 0.0;
  int m_nSyouhizei = 0;
  int m_nSyoukei = 0;
  int m_nNenryouKingaku = 0;
  int m_bTenkazaiUmu = 0;
  std::string m_strTenkazaiName;
  int m_nTenkazaiTanka = 0;
  int m_nTenkazaiKingaku = 0;
  int m_nTenkazaiSyouhizei = 0;
  int m_nTenkazaiSyoukei = 0;
  double m_dTenkazaiHonsuu = 0.0;
  int m_nGoukeiKingaku = 0;
  int m_bNenpiSansyutuJogai = 0;
  double m_dTenkazaiRyou = 0.0;
  double m_dTenkazaiSyouhizeiritu = 0.0;
  EditorShopBlock m_aShop;
  std::string m_strShopName;
  std::string m_strShopKeiretu;
  // The favourite additive: name, brand, URL, fourth text, number, time stamp.
  std::string m_strTenkazaiHinmei;
  std::string m_strTenkazaiBrand;
  std::string m_strTenkazaiURL;
  std::string m_strTenkazaiSonota;
  int m_nTenkazaiNo = 0;
  COleDateTime m_timeTenkazai;
  double m_dNenpikei = 0.0;
  std::string m_strNenpikeiTanni;
  int m_bNenpikeiAri = 0;
  int m_bNenpikeiNyuuryoku = 0;
  int m_bNenpiToukeiSansyutuJogai = 0;
  int m_nSoukouPattern = 0;
  int m_bAirconOff = 0;
  std::string m_strMantanKukanSoukouJoukyou;
  std::string m_strBikou;
  int m_nSonotaKeihi = 0;
  int m_nNenryouKingakuKeihiKomi = 0;
  int m_nZeiModeNenryou = 0;
  int m_nZeiModeTenkazai = 0;
};

/// The driving editor's members (the arrival date and reading are the entry's date and reading).
struct EditSoukouValues {
  int m_bShinki = 0;
  WORD m_KyoriTanni = 0;
  int m_nSoukouKyoriDefault = 10;  // the document sets it for a new entry only
  std::string m_strEventTitle;
  int m_nOdometerNyuuko = 0;
  COleDateTime m_timeNyuukoHiduke;
  int m_nOdometerSyukko = 0;
  COleDateTime m_timeSyukkoHiduke;
  COleDateTime m_timeSyukkoJikan;
  COleDateTime m_timeNyuukoJikan;
  int m_iTenkou = 0;
  std::string m_strMokutekiti;
  std::string m_strKeiro;
  int m_nKukanSoukouKyori = 0;
  CTimeSpan m_tsJissoukouJikan;
  int m_bJissoukouJikan = 0;
  double m_dHeikinSokudo = 0.0;
  std::string m_strSoukouJoukyouMemo;
  std::string m_strSoukouMemo;
  int m_nKouNenpiSoukouKyori = 0;
  int m_nHeikinSoukouKyori = 0;
  int m_nAkuNenpiSoukouKyori = 0;
  int m_bHeikinSoukou = 0;
  int m_bKouNenpiSoukou = 0;
  int m_bAkuNenpiSoukou = 0;
  std::array<CMoneyLineData, 50> m_aMoneyLineData;
  int m_nMoneyLineCount = 0;
  int m_nMoneyGoukei = 0;
};

/// The car basic-data dialog works on a copy of the car record; the document copies it back on OK.
struct CarData1DialogValues {
  int m_bShinki = 0;  ///< the document's m_bShinkiFile: the starred fields must be filled
  CSetteiCarData m_aCarData;
};

/// The certificate and owner dialogs work on a copy of the car record as well; each moves only its own
/// fields.
struct CarData2DialogValues {
  CSetteiCarData m_aCarData;
};
struct CarData3DialogValues {
  CSetteiCarData m_aCarData;
};

/// The basic options dialog: three program defaults and three settings of the document.
struct ToolOptionValues {
  WORD m_wKyoriTanni = 0;  ///< the car's distance unit, for the label
  double m_dSyouhizeiritu = 0.0;
  int m_iAutoOpenLastFile = 0;
  int m_iAutoSaveOnClose = 0;
  int m_nAlarmListMaxRow = 0;
  int m_bAlarmListKakuninzumiHyouji = 0;
  int m_nSoukouKyoriDefault = 0;
};

/// The totals-period settings dialog: the detailed fuel-economy totals flag and, for each of its tabs
/// (0 fuel economy, 1 money, 2 driving), the five period slots the user can edit. The dialog hands back
/// dates with real years.
struct ToolOptionSyuukeiValues {
  struct Kikan {
    std::string m_strName;
    COleDateTime m_timeKaishi;
    COleDateTime m_timeSyuuryou;
    int m_bYuukou = 0;
  };
  int m_bNenpiSyuukeiSyousai = 0;
  std::array<std::array<Kikan, 5>, 3> m_aTab;
};

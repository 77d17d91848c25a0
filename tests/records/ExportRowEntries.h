#pragma once
// Entries with every field the export rows read set by hand, the user texts holding the characters
// that need escaping, empty texts and line feeds. The expected rows in the tests are written from these.
#include "records/CKyuuyu.h"
#include "records/CSoukou.h"
#include "records/CTeikiOil.h"
#include "records/CTeikiSolid.h"

/// An oil top-up of Monday 12 March 2007 at 12000 km whose alarm was issued by both and acknowledged.
inline void FillOilRows(CTeikiOil& e) {
  e.m_dtEventDate = COleDateTime(2007, 3, 12, 10, 30, 0);
  e.m_strOdometer = "12000";
  e.m_wKyoriTanni = 0;
  e.m_wLogSyubetu = 200;
  e.m_strEventTitle = "<Oil> \"change\"";
  e.m_nCount = 0;
  e.m_nCountALL = 12;
  e.m_nGoukeiKingaku = 4800;
  e.m_strShopName = "Tom's";
  e.m_iTeikiSyubetu = 0;
  e.m_wOilSyurui = 0;
  e.m_strAlarmItemName = "エンジンオイル";
  e.m_nKoukanHojuu = 1;
  e.m_strBrand = "M&M";
  e.m_strHinmei = "";
  e.m_strOilNendo2 = "5";
  e.m_strOilNendo1 = "30";
  e.m_strOilGradeAPI = "SN";
  e.m_strOilGradeGF = "";
  e.m_strOilGradeJASO = "MA";
  e.m_strOilShiyouryou = "4.00";
  e.m_strOilBikou1 = "line1\nline2";
  e.m_iAlarmSyubetu = 2;
  e.m_dtAlarmChuuihouSetteiHiduke = COleDateTime(2007, 8, 1, 0, 0, 0);
  e.m_dtAlarmKeihouSetteiHiduke = COleDateTime(2007, 9, 12, 0, 0, 0);
  e.m_nAlarmChuuihouSetteiKyori = 16500;
  e.m_nAlarmKeihouSetteiKyori = 17000;
  e.m_nAlarmKeihouFlg = 1;
  e.m_nAlarmHatureiJouken = 3;
  e.m_nAlarmKeihouKakuninFlg = 1;
}

/// A wiper replacement of Sunday 20 January 2008 on a car kept in miles, with a distance-only alarm
/// whose warning is issued; its title is empty.
inline void FillSolidRows(CTeikiSolid& e) {
  e.m_dtEventDate = COleDateTime(2008, 1, 20, 15, 0, 0);
  e.m_strOdometer = "23456";
  e.m_wKyoriTanni = 1;
  e.m_wLogSyubetu = 200;
  e.m_strEventTitle = "";
  e.m_nCount = 2;
  e.m_nCountALL = 30;
  e.m_nGoukeiKingaku = 1500;
  e.m_strShopName = "A\"B";
  e.m_iTeikiSyubetu = 3;
  e.m_strAlarmItemName = "Wiper <F&R>";
  e.m_nSagyouSyubetu = 0;
  e.m_strBrand = "PIAA";
  e.m_strHinmei = "Si";
  e.m_strShiyouryou = "2.00";
  e.m_strSuuryouTanni = "本";
  e.m_strSagyouKiroku = "left & right";
  e.m_strBikou1 = "not shown";
  e.m_iAlarmSyubetu = 0;
  e.m_nAlarmChuuihouSetteiKyori = 24000;
  e.m_nAlarmKeihouSetteiKyori = 24500;
  e.m_nAlarmChuuihouFlg = 1;
  e.m_nAlarmHatureiJouken = 1;
}

/// A drive on Monday 12 March 2007 from 9:05 to 18:40 with an empty route and no shop.
inline void FillSoukouRows(CSoukou& e) {
  e.m_dtEventDate = COleDateTime(2007, 3, 12, 18, 40, 0);
  e.m_dtSyukkoNichiji = COleDateTime(2007, 3, 12, 9, 5, 0);
  e.m_dtNyuukoNichiji = COleDateTime(2007, 3, 12, 18, 40, 0);
  e.m_nSyukkoOdmeter = 12000;
  e.m_strOdometer = "12250";
  e.m_wKyoriTanni = 0;
  e.m_wLogSyubetu = 204;
  e.m_iTenkou = 2;
  e.m_strEventTitle = "Drive & dine";
  e.m_strShopName = "";
  e.m_strMokutekichi = "Lake 'A'";
  e.m_strKeiro = "";
  e.m_nSoukouSpan = 250;
  e.m_dSoukouHeikinSokudo = 45.5;
  e.m_strSoukouJoukyouMemo = "jam\nfree";
  e.m_strSoukouMemo = "<b>";
  e.m_nSoukouHeikinKyori = 100;
  e.m_nSoukouKounenpiKyori = 120;
  e.m_nSoukouTeinenpiKyori = 30;
  e.m_dNenpiHeikin = 12.5;
  e.m_dNenpiHeikinTougai = 0.0;
  e.m_dNenpiSaikou = 18.0;
  e.m_dNenpiSaiaku = 8.25;
  e.m_dNenpiKasou = 13.1;
  e.m_dNenpiKasouRituHeikinnenpi = 0.4;
  e.m_dNenpiKasouRituKounenpi = 0.48;
  e.m_dNenpiKasouRituTeinenpi = 0.12;
  e.m_nNenryouhiKintou = 2800;
  e.m_nNenryouhiKasou = 2650;
  e.m_nNenryouTanka = 150;
  e.m_dNenryouTankaKonkaiHeikinSoukou = 0.0;
  e.m_nGoukeiKingaku = 300;
  e.m_nCount = 5;
  e.m_nCountALL = 40;
}

/// A full tank on Saturday 6 June 2009 with an additive (none at the previous full tank), excluded from
/// the statistics only, with a car meter reading.
inline void FillKyuuyuRows(CKyuuyu& e) {
  e.m_dtEventDate = COleDateTime(2009, 6, 6, 12, 0, 0);
  e.m_strOdometer = "34567";
  e.m_wKyoriTanni = 0;
  e.m_wLogSyubetu = 202;
  e.m_strEventTitle = "Fill-up";
  e.m_nCount = 3;
  e.m_nCountALL = 50;
  e.m_nGoukeiKingaku = 5000;
  e.m_dKyuuyuRyou = 35.2;
  e.m_nNenryouTankaKonkai = 142;
  e.m_nNenryouGoukeiKingakuKonkai = 4998;
  e.m_nNenryouKeihiKonkai = 0;
  e.m_nNenryouGoukeiKingakuKeihiKomiKonkai = 4998;
  e.m_nNenryouTenkazaiUmu = 1;
  e.m_strNenryouTenkazaiName = "Clean <X>";
  e.m_strNenryouTenkazaiNameZenkaiMantan = "";
  e.m_nNenryouTenkazaiKingaku = 980;
  e.m_nNenryouAndTenkazaiKingaku = 5978;
  e.m_strNenryouSyurui = "ハイオク";
  e.m_strNenryouSyuruiZenkaiMantan = "<old>";
  e.m_nMantan = 1;
  e.m_nNenpiSansyutuJogai = 0;
  e.m_nNenpiToukeiSansyutuJogai = 1;
  e.m_dNenpikeiNenpi = 14.3;
  e.m_strNenpikeiTanni = "Km/L";
  e.m_dNenpi1 = 12.34;
  e.m_dNenpi2 = 8.1;
  e.m_dNenpi3Zenkai = 8.5;
  e.m_dNenpi3 = 8.7;
  e.m_dNenpi7Zenkai = 11.76;
  e.m_dNenpi7 = 11.49;
  e.m_dNenpi4 = 7.67;
  e.m_dNenpi5 = 13.04;
  e.m_dNenpi6Zenkai = 5.28;
  e.m_dNenpi6 = 5.41;
  e.m_dNenpi8Zenkai = 18.93;
  e.m_dNenpi8 = 18.49;
  e.m_nSoukouKyoriMantanKyuuyuKukan = 430;
  e.m_dKyuuyuRyouMantanKyuuyuKukan = 34.9;
  e.m_dNenryouTankaHeikinKonkaiKukan = 142.5;
  e.m_dNenryouTankaHeikinZenkaiKukan = 0.0;
  e.m_strNenryouBrand = "ENEOS";
  e.m_strNenryouBrandZenkaiMantan = "";
  e.m_strShopName = "Station \"7\"";
  e.m_strShopBrand = "";
  e.m_nShopSelf = 1;
  e.m_strMantanKyuuyuKukanSoukouJoukyou = "city & highway";
  e.m_nMantanKyuuyuKukanSoukouPattern = 2;
  e.m_nMantanKyuuyuKukanSoukouAcOffGentei = 1;
  e.m_strBikouKyuuyu = "note\n<i>";
}

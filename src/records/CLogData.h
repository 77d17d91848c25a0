#pragma once
// The flat transfer record of one log entry: the editing dialogs fill it, the document builds new
// entries from it, and every concrete entry converts itself into one and takes one back. Never stored.
// docs/logdata-names.md maps the names the document and dialog code use onto these fields.
#include <array>
#include <string>

#include "platform/Archive.h"
#include "platform/DateTime.h"
#include "platform/Types.h"
#include "records/CMoneyLineData.h"

class CLogData : public CObject {
  TAV_DECLARE_SERIAL(CLogData)

 public:
  static constexpr int kMoneyLineMax = 50;
  static constexpr int kSoukouYobiCount = 23;
  static constexpr int kLogDataYobiCount = 10;

  /// Every field at its reset value (Init); the mark and the element type are 0 until the caller sets them.
  CLogData() { Init(); }

  /// Nothing: the record never reaches a file.
  void Serialize(CArchive&) override {}

  /// Every field back to the value its declaration below gives (0, 0.0, empty, the empty date, and the
  /// few defaults a new entry starts with); each money line to ZeiMode 2 and the empty payment date.
  /// The mark and the element type are left as they are: the caller sets them.
  void Init();

  // ---- common to every entry ----
  WORD m_wLogElementMark = 0;
  WORD m_wLogElementType = 0;
  std::string m_strEventTitle;
  COleDateTime m_dtEventDate = COleDateTime::EmptyDate();
  COleDateTime m_dtSakusei = COleDateTime::EmptyDate();
  COleDateTime m_dtKoushin = COleDateTime::EmptyDate();
  WORD m_wRansu1 = 0;
  WORD m_wRansu2 = 0;
  int m_nOdometer = 0;
  WORD m_wLogSyubetu = 200;

  // ---- periodic entries ----
  WORD m_wTeikiSyubetu = 0;
  int m_iTeikiSyubetu = 0;
  COleDateTime m_dtAlarmKeihouSetteiHiduke = COleDateTime::EmptyDate();
  int m_iAlarmSyubetu = 0;
  int m_nAlarmNen = 0;
  int m_nAlarmTsuki = 0;
  int m_nAlarmKyori = 0;
  int m_nAlarmKeihouSetteiKyori = 0;
  int m_nAlarmChuuihouSetteiKyori = 0;
  int m_nAlarmChuuihouNissuu = 0;
  COleDateTime m_dtAlarmChuuihouSetteiHiduke = COleDateTime::EmptyDate();
  int m_nAlarmChuuihouKyori = 0;
  int m_nAlarmKeihouKakuninFlg = 0;
  int m_nAlarmChuuihouKakuninFlg = 0;
  std::string m_strAlarmItemName;
  COleDateTime m_dtLogDataYobi1 = COleDateTime::EmptyDate();
  COleDateTime m_dtLogDataYobi2 = COleDateTime::EmptyDate();
  int m_nCount = 0;
  int m_nCountALL = 0;
  int m_nLogDataYobi1 = 0;
  int m_nLogDataYobi2 = 0;
  int m_nAlarmKeihouFlg = 0;
  int m_nAlarmChuuihouFlg = 0;
  int m_nAlarmHatureiJouken = 0;

  // ---- oil entries ----
  int m_nOkiniiriOil = 1;
  float m_fOilShiyouryou = 4.0f;
  int m_nKoukanHojuu = 0;
  std::string m_strBrand;
  std::string m_strOilBikou1;
  std::string m_strOilGradeAPI;
  std::string m_strOilGradeGF;
  std::string m_strOilGradeJASO;
  std::string m_strHinmei;
  std::string m_strOilNendo1;
  std::string m_strOilNendo2;
  std::string m_strShiyouOil;
  WORD m_wOilSyurui = 0;
  WORD m_wOilRandomNo1 = 0;
  WORD m_wOilRandomNo2 = 0;
  COleDateTime m_dtOilTourokuNichiji = COleDateTime::EmptyDate();
  std::string m_strOilYobi1;
  std::string m_strLogDataYobi1;
  std::string m_strOilTenkazaiName;
  int m_nOilTenkazaiUmu = 0;
  float m_fOilTenkazaiRyou = 0.0f;
  // The favourite additive record chosen (oil and refuelling entries).
  std::string m_strTenkazaiBrand;
  std::string m_strTenkazaiName;
  std::string m_strOilTenkazaiSonota;
  int m_iTenkazaiYobi = 0;
  std::string m_strTenkazaiURL;
  std::string m_strTenkazaiYobi;
  COleDateTime m_dtTenkazaiTourokuNichiji = COleDateTime::EmptyDate();

  // ---- the shop, every entry ----
  std::string m_strShopName;
  std::string m_strShopJuusyo;
  std::string m_strShopTel;
  std::string m_strShopFax;
  std::string m_strShopBrand;
  int m_nShopSelf = 0;
  std::string m_strShopYuubinBangou;
  std::string m_strShopURL;
  std::string m_strShopMail;
  std::string m_strShopSyubetu;
  std::string m_strShopBikou;
  COleDateTime m_dtShopTourokuNichiji = COleDateTime::EmptyDate();
  int m_iShopYobi = 0;

  // ---- money lines, every entry ----
  std::array<CMoneyLineData, kMoneyLineMax> m_aMoneyLineData;
  int m_nMoneyLineCount = 0;
  std::string m_strLogDataYobi2;
  int m_nLogDataYobi3 = 0;

  // ---- other periodic entries and car washes ----
  float m_fShiyouryou = 0.0f;
  std::string m_strLogDataYobi3;
  std::string m_strSolidBrand;   ///< CTeikiSolid::m_strBrand
  std::string m_strSolidHinmei;  ///< CTeikiSolid::m_strHinmei
  std::string m_strSolidMemo;
  int m_nSagyouSyubetu = 0;
  std::string m_strSagyouKiroku;
  std::string m_strSuuryouTanni;
  WORD m_wSolid1 = 0;
  WORD m_wSolid2 = 0;
  WORD m_wSolid3 = 0;
  COleDateTime m_dtSolid = COleDateTime::EmptyDate();

  // ---- driving entries ----
  int m_nSyukkoOdmeter = 0;
  COleDateTime m_dtSoukouYobi = COleDateTime::EmptyDate();
  COleDateTime m_dtSyukkoNichiji = COleDateTime::EmptyDate();
  COleDateTime m_dtNyuukoNichiji = COleDateTime::EmptyDate();
  int m_iTenkou = 0;
  std::string m_strMokutekichi;
  std::string m_strKeiro;
  int m_nSoukouSpan = 0;
  CTimeSpan m_tsJitsuSoukouJikan;
  BOOL m_bJitsuSoukouJikan = 0;
  double m_dSoukouHeikinSokudo = 0.0;
  std::string m_strSoukouJoukyouMemo;
  std::string m_strSoukouMemo;
  int m_nSoukouKounenpiKyori = 0;
  int m_nSoukouHeikinKyori = 0;
  int m_nSoukouTeinenpiKyori = 0;
  BOOL m_bSoukouPattern1 = 1;
  BOOL m_bSoukouPattern2 = 0;
  BOOL m_bSoukouPattern3 = 0;
  double m_dNenpiHeikin = 0.0;
  double m_dNenpiHeikinTougai = 0.0;
  double m_dNenpiSaikou = 0.0;
  double m_dNenpiSaiaku = 0.0;
  double m_dNenpiKasou = 0.0;
  double m_dNenpiKasouRituHeikinnenpi = 0.0;
  double m_dNenpiKasouRituKounenpi = 0.0;
  double m_dNenpiKasouRituTeinenpi = 0.0;
  int m_nNenryouhiKintou = 0;
  int m_nNenryouhiKasou = 0;
  int m_nNenryouTanka = 0;  ///< the driving entry's fuel unit price (not the refuelling's)
  double m_dNenryouTankaKonkaiHeikinSoukou = 0.0;
  std::array<int, kSoukouYobiCount> m_nSoukouYobiA{};
  std::array<int, kSoukouYobiCount> m_nSoukouYobiB{};
  std::array<int, kSoukouYobiCount> m_nSoukouYobiC{};
  int m_nSoukouYobiD = 0;

  // ---- refuelling entries, in CKyuuyu's member order ----
  int m_nMantan = 0;
  int m_nKyuuyuYobi1 = 0;
  int m_nKyuuyuYobi2 = 0;
  int m_nNenpiSansyutuJogai = 0;
  int m_nMantanKyuuyuKukanSoukouPattern = 0;
  int m_nMantanKyuuyuKukanSoukouAcOffGentei = 0;
  int m_nNenpiToukeiSansyutuJogai = 0;
  int m_nSoukouKyoriMantanKyuuyuKukan = 0;
  double m_dKyuuyuRyouMantanKyuuyuKukan = 0.0;
  int m_nNenryouhiMantanKyuuyuKukan = 0;
  int m_nSoukouKyoriRuikei = 0;
  double m_dKyuuyuRyouRuikei = 0.0;
  int m_nNenryouhiRuikei = 0;
  double m_dNenryouTankaHeikinZenkaiKukan = 0.0;
  double m_dNenryouTankaHeikinKonkaiKukan = 0.0;
  int m_nSoukouKyoriZenkaiKyuuyu = 0;
  double m_dKyuuyuRyou = 0.0;
  int m_nNenryouGoukeiKingakuKonkai = 0;
  int m_nNenryouTankaKonkai = 0;
  int m_nNenryouSyouhizei = 0;
  int m_nTenkazaiTanka = 0;
  double m_dKyuuyuRyouKasan = 0.0;
  int m_nTenkazaiSyouhizei = 0;
  double m_dTenkazaiHonsuu = 0.0;
  int m_nNenryouTenkazaiKingaku = 0;
  int m_nNenryouAndTenkazaiKingaku = 0;
  int m_nNenryouZeiMode = 2;
  std::string m_strNenryouHinban;
  int m_nNenryouKeihiKonkai = 0;
  int m_nNenryouGoukeiKingakuKeihiKomiKonkai = 0;
  int m_nTenkazaiZeiMode = 2;
  std::string m_strTenkazaiHinban;
  int m_nTenkazaiKeihi = 0;
  int m_nTenkazaiGoukeiKingakuKeihiKomi = 0;
  std::string m_strKyuuyuYobi1;
  std::string m_strKyuuyuYobi2;
  std::string m_strMantanKyuuyuKukanSoukouJoukyou;
  std::string m_strBikouKyuuyu;
  int m_nNenryouSyoukei = 0;
  int m_nTenkazaiSyoukei = 0;
  double m_dNenryouZeiritu = 0.0;
  double m_dTenkazaiZeiritu = 0.0;
  int m_nNenryouTenkazaiUmu = 0;
  WORD m_wKyuuyuYobi = 0;
  double m_dNenpi1 = 0.0;
  double m_dNenpi2 = 0.0;
  double m_dNenpi4 = 0.0;
  double m_dNenpi5 = 0.0;
  double m_dNenpi3Zenkai = 0.0;
  double m_dNenpi6Zenkai = 0.0;
  double m_dNenpi7Zenkai = 0.0;
  double m_dNenpi8Zenkai = 0.0;
  double m_dNenpi3 = 0.0;
  double m_dNenpi6 = 0.0;
  double m_dNenpi7 = 0.0;
  double m_dNenpi8 = 0.0;
  std::string m_strNenryouSyurui;
  std::string m_strNenryouBrand;
  std::string m_strNenryouTenkazaiName;
  std::string m_strNenryouSyuruiZenkaiMantan;
  std::string m_strNenryouBrandZenkaiMantan;
  std::string m_strNenryouTenkazaiNameZenkaiMantan;
  std::string m_strEngineOilBrand;
  std::string m_strEngineOilGradeAPI;
  std::string m_strEngineOilGradeGF;
  std::string m_strEngineOilGradeJASO;
  std::string m_strEngineOilHinmei;
  std::string m_strEngineOilNendo1;
  std::string m_strEngineOilNendo2;
  std::string m_strEngineOilTenkazaiName;
  int m_nEngineOilTenkazaiUmu = 0;
  float m_fEngineOilRyou = 0.0f;
  std::string m_strEngineOilBrandZenkaiMantan;
  std::string m_strEngineOilGradeAPIZenkaiMantan;
  std::string m_strEngineOilGradeGFZenkaiMantan;
  std::string m_strEngineOilGradeJASOZenkaiMantan;
  std::string m_strEngineOilHinmeiZenkaiMantan;
  std::string m_strEngineOilNendo1ZenkaiMantan;
  std::string m_strEngineOilNendo2ZenkaiMantan;
  std::string m_strEngineOilTenkazaiNameZenkaiMantan;
  int m_nEngineOilTenkazaiUmuZenkaiMantan = 0;
  float m_fEngineOilRyouZenkaiMantan = 0.0f;
  int m_nSelfKyuuyu = 0;
  double m_dNenpikeiNenpi = 0.0;
  double m_dNenpikeiNenpiKanzan = 0.0;
  int m_nNenpikeiNyuuryoku = 0;

  // ---- the rest ----
  WORD m_wKyoriTanni = 0;
  std::string m_strNenpikeiTanni;
  int m_nNenpikeiYuukou = 0;
  int m_nGoukeiKingaku = 0;  ///< the entry's money total (not the refuelling's fuel-and-additive amount)
  std::array<std::string, kLogDataYobiCount> m_strLogDataYobi;
  COleDateTimeSpan m_spanSyoyouJikan;

 private:
  struct NoInit {};
  explicit CLogData(NoInit) {}
};

#pragma once
// The master data of one car: basic data, purchase shop, inspection certificate and owner data.
// Held by every car document, by every part and once per car by the car list.
#include <array>
#include <memory>
#include <string>

#include "platform/Archive.h"
#include "platform/DateTime.h"
#include "platform/Types.h"

class CSetteiShopData;

/// Reserved table of 20 rows: a text and three ints per row (ints default 100).
struct CSetteiCarYobiHyou1 {
  std::array<std::string, 20> m_strYobi;
  std::array<int, 20> m_iYobi1{}, m_iYobi2{}, m_iYobi3{};
};

/// Reserved row: a text and three ints (ints default 100).
struct CSetteiCarYobiGyou {
  std::string m_strYobi;
  int m_iYobi1 = 100, m_iYobi2 = 100, m_iYobi3 = 100;
};

/// Reserved table of 20 rows: two texts and three ints per row (ints default 100).
struct CSetteiCarYobiHyou2 {
  std::array<std::string, 20> m_strYobi1, m_strYobi2;
  std::array<int, 20> m_iYobi1{}, m_iYobi2{}, m_iYobi3{};
};

class CSetteiCarData : public CObject {
  TAV_DECLARE_SERIAL(CSetteiCarData)

 public:
  CSetteiCarData();
  ~CSetteiCarData() override;
  // Records are handed around by pointer and copied with Copy only.
  CSetteiCarData(const CSetteiCarData&) = delete;
  CSetteiCarData& operator=(const CSetteiCarData&) = delete;

  /// Every member to its default, the purchase shop included.
  void SetDefault();
  /// Copies every member of pSrc; the purchase shop's values go into this record's own shop.
  void Copy(const CSetteiCarData* pSrc);

  /// The shop's record, a version word 1, then the members (as in a car document or a part).
  void Serialize(CArchive& ar) override;
  /// The members alone, from m_strCarFileName to the last reserved row (as the car list writes them).
  void SerializeMembers(CArchive& ar);

  /// Column title of the car list dialog's tab iTab (0 basic, 1 certificate, 2 owner).
  std::string GetListColumnData(int iTab, int nSubItem) const;
  /// Cell text of this car under that column.
  std::string GetListData(int iTab, int nSubItem) const;

  /// The certificate as "label : value<br>\n" lines; level 1 hides owner and user, 2 also the plate.
  std::string GetShakenshouText(int iSecurityLevel) const;
  /// The certificate as a two-column HTML table, with the same rows as the text form.
  std::string GetShakenshouHtmlTable(int iSecurityLevel) const;

  std::string m_strCarFileName;
  int m_iYobi = 0;
  COleDateTime m_dtYobi1, m_dtYobi2;
  std::string m_strGendoukiSyurui;
  BOOL m_bHaiokuSiyou = 0;
  BOOL m_bNenpikeiTuki = 0;
  std::string m_strNenpikeiTanni;
  WORD m_wKyoriTanni = 0;
  std::string m_strSyameiTuusyou;
  std::string m_strSyameiAisyou;
  std::string m_strMakerName;
  std::string m_strGrade;
  COleDateTime m_dtYobi3;
  std::string m_strNenshiki;
  std::string m_strTransmission;
  std::string m_strBodyColor;
  std::string m_strHandle;
  std::string m_strBikou;
  std::unique_ptr<CSetteiShopData> m_pSetteiShopData;  ///< purchase shop, owned
  std::string m_strOrgaNo;
  std::string m_strOwnerName;
  std::string m_strOwnerId;
  std::string m_strOwnerAddress;
  std::string m_strOwnerTel;
  std::string m_strOwnerFax;
  std::string m_strOwnerKeitai;
  std::string m_strOwnerYuubin;
  std::string m_strOwnerMail;
  std::string m_strKinmusakiName;
  std::string m_strKinmusakiAddress;
  std::string m_strKinmusakiTel;
  std::string m_strKinmusakiFax;
  std::string m_strKinmusakiYuubin;
  std::string m_strKinmusakiMail;
  std::string m_strOwnerBikou;
  std::string m_strKankatu;
  std::string m_strBunruiBangou;
  std::string m_strKana;
  std::string m_strTourokuBangou;
  COleDateTime m_dtTourokuNengappi;
  CSetteiCarYobiHyou1 m_aYobiHyou1;
  COleDateTime m_dtSyodoTourokuNengetu;
  CSetteiCarYobiGyou m_aYobiGyou;
  std::string m_strJidousyaSyubetu;
  std::string m_strYouto;
  std::string m_strJikayouJigyouyou;
  std::string m_strSyataiKeijou;
  std::string m_strSyamei;
  std::string m_strKatasiki;
  std::string m_strJousyaTeiin;
  std::string m_strSaidaiSekisairyou;
  std::string m_strSyaryouJuuryou;
  std::string m_strSyaryouSouJuuryou;
  std::string m_strSyadaiBangou;
  std::string m_strGendoukiKatasiki;
  std::string m_strNagasa, m_strHaba, m_strTakasa;
  std::string m_strSouHaikiryou;
  std::string m_strNenryouSyurui;
  std::string m_strKatasikiSiteiBangou;
  std::string m_strRuibetuKubunBangou;
  std::string m_strSyoyuusyaName, m_strSyoyuusyaAddress;
  std::string m_strSiyousyaName, m_strSiyousyaAddress;
  std::string m_strSiyouHonkyoIchi;
  std::string m_strZenzenJikujuu, m_strZengoJikujuu, m_strKouzenJikujuu, m_strKougoJikujuu;
  COleDateTime m_dtYuukouKikanManryoubi;
  std::string m_strSyakenBikou;
  std::array<std::string, 10> m_strYobi;
  std::array<int, 15> m_iYobiArray{};
  std::array<double, 5> m_dYobiArray{};
  CSetteiCarYobiHyou2 m_aYobiHyou2;
  /// The certificate's odometer text lives in row 0's second text of the reserved table.
  std::string& m_strSyakenSoukouKyori = m_aYobiHyou2.m_strYobi2[0];
};

/// A date cell: empty for the empty date (same status and value), else the date in that format.
std::string SetteiDateText(const COleDateTime& dt, const char* format);

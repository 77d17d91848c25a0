#pragma once
// One part followed from favourite through order and stock to use, with the car it belongs to.
#include <memory>
#include <string>

#include "platform/Archive.h"
#include "platform/DateTime.h"

class CSetteiCarData;

/// The state of a part, also the tab of the parts list.
enum PartsJoutai {
  PARTS_JOUTAI_OKINIIRI = 0,
  PARTS_JOUTAI_HACCHUU = 1,
  PARTS_JOUTAI_ZAIKO = 2,
  PARTS_JOUTAI_SHIYOU = 3
};

class CSetteiPartsData : public CObject {
  TAV_DECLARE_SERIAL(CSetteiPartsData)

 public:
  CSetteiPartsData();
  ~CSetteiPartsData() override;
  CSetteiPartsData(const CSetteiPartsData&) = delete;
  CSetteiPartsData& operator=(const CSetteiPartsData&) = delete;

  /// Every member except the car record to its default.
  void Clear();
  /// Copies every member of pSrc; the car's values go into this part's own car record.
  void Copy(const CSetteiPartsData* pSrc);
  /// Recomputes the money members by m_iZeiMode over the quantity and rate in exact hundredths,
  /// truncating each result; returns the total.
  int CalcPrice();

  /// The part's fields as the parts file lays them out, its car record first.
  void Serialize(CArchive& ar) override;

  /// Column title of tab iTab (a PartsJoutai) of the parts list.
  std::string GetListColumnData(int iTab, int nSubItem) const;
  /// Cell text of this part under that column.
  std::string GetListData(int iTab, int nSubItem) const;
  /// The quantity with two decimals and no digit before the point below 1 (0.5 -> ".50").
  std::string GetSuuryouText() const;

  std::string m_strPartsMaker;
  std::string m_strSankouJunseiBuban;
  double m_dSuuryou = 0.0;
  double m_dSyouhizeiritu = 0.0;
  int m_iZeiMode = 0;
  int m_iSyoukei = 0;
  int m_iTanka = 0;
  int m_iSyouhizei = 0;
  int m_iGoukeiKingaku = 0;
  int m_iKeihi = 0;
  int m_iGoukeiKingakuKeihiKomi = 0;
  std::string m_strSyubetu;
  std::string m_strBikou;
  std::string m_strHinmei;
  std::string m_strHinban;
  std::string m_strShopName;
  COleDateTime m_dtShiharaibi;
  COleDateTime m_dtHacchuubi;
  COleDateTime m_dtKounyuubi;
  COleDateTime m_dtShiyoubi;
  COleDateTime m_dtPartsYobi;
  int m_iPartsJoutai = 0;
  std::unique_ptr<CSetteiCarData> m_pSetteiCarData;  ///< owned
  std::string m_strBikou2;
  /// The reserved int that the parts dialogs use as the part's serial number.
  union {
    int m_iPartsYobi = 0;
    int m_nPartsNo;
  };
  COleDateTime m_dtKoushinNichiji;
  COleDateTime m_dtTourokuNichiji;
};

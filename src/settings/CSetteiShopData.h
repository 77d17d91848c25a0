#pragma once
// A favourite shop, also the purchase shop inside every car record.
#include <string>

#include "platform/Archive.h"
#include "platform/DateTime.h"

class CSetteiShopData : public CObject {
  TAV_DECLARE_SERIAL(CSetteiShopData)

 public:
  CSetteiShopData() { SetDefault(); }
  /// Empty texts, 0 and the empty date.
  void SetDefault();
  /// Copies every member of pSrc.
  void Copy(const CSetteiShopData* pSrc);
  /// WORD 1, then the fields (the form inside a car record).
  void Serialize(CArchive& ar) override;
  /// The fields alone, as the shop store writes each record.
  void SerializeFields(CArchive& ar);
  /// Column title; column 3 names this record's self-service state. Other columns are fatal.
  std::string GetListColumnData(int nSubItem) const;
  /// Cell text of a column 0 to 10; other columns are fatal.
  std::string GetListData(int nSubItem) const;

  std::string m_strShopName;
  std::string m_strJuusyo;
  std::string m_strTel;
  std::string m_strFax;
  std::string m_strYuubin;
  std::string m_strURL;
  std::string m_strMail;
  std::string m_strShopSyubetu;
  std::string m_strBikou;
  union {  // one stored int: reserved in the file, the shop dialogs' serial number
    int m_iShopYobi = 0;
    int m_nShopNo;
  };
  COleDateTime m_dtKoushinNichiji = COleDateTime::EmptyDate();
  COleDateTime m_dtTourokuNichiji = COleDateTime::EmptyDate();
  std::string m_strShopBrand;
  int m_bShopSelf = 0;  ///< 1: self-service
};

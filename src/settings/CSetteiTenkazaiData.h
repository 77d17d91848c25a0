#pragma once
// A favourite fuel additive.
#include <string>

#include "platform/Archive.h"
#include "platform/DateTime.h"

class CSetteiTenkazaiData : public CObject {
  TAV_DECLARE_SERIAL(CSetteiTenkazaiData)

 public:
  CSetteiTenkazaiData() { SetDefault(); }
  /// Empty texts, 0 and the empty date.
  void SetDefault();
  /// Written field by field by CSetteiTenkazaiFile; nothing of its own.
  void Serialize(CArchive&) override {}
  /// Column title of a column 0 to 3; other columns are fatal.
  std::string GetListColumnData(int nSubItem) const;
  /// Cell text of a column 0 to 3; other columns are fatal.
  std::string GetListData(int nSubItem) const;

  std::string m_strYouto;  ///< use (g_strTenkazaiYoutoName)
  union {                  // one stored int: reserved in the file, the additive dialogs' serial number
    int m_iTenkazaiYobi = 0;
    int m_nTenkazaiNo;
  };
  std::string m_strTenkazaiName;
  std::string m_strBrand;
  std::string m_strURL;
  std::string m_strTenkazaiYobi;
  COleDateTime m_dtKoushinNichiji = COleDateTime::EmptyDate();
  COleDateTime m_dtTourokuNichiji = COleDateTime::EmptyDate();
};

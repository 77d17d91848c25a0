#pragma once
// A favourite oil.
#include <string>

#include "platform/Archive.h"
#include "platform/DateTime.h"

class CSetteiOilData : public CObject {
  TAV_DECLARE_SERIAL(CSetteiOilData)

 public:
  CSetteiOilData() { SetDefault(); }
  /// Empty texts, 0, the empty date, and m_nOkiniiriOil 1.
  void SetDefault();
  /// Written field by field by CSetteiOilFile; nothing of its own.
  void Serialize(CArchive&) override {}
  /// Column title of a column 0 to 7; other columns are fatal.
  std::string GetListColumnData(int nSubItem) const;
  /// Cell text of a column 0 to 5; other columns are fatal.
  std::string GetListData(int nSubItem) const;

  int m_nOkiniiriOil = 1;  ///< copied into an oil entry as it is; not stored
  std::string m_strBrand;
  std::string m_strGrade;
  std::string m_strOilYobi[3];  ///< reserved: two after the grade, one after the address
  std::string m_strOilName;
  std::string m_strNendoHigh;  ///< the number after the W
  std::string m_strNendoLow;   ///< the winter number before the W; empty for a single grade
  std::string m_strOilSyurui;  ///< oil type text (g_strOilTypeName)
  std::string m_strURL;
  WORD m_wOilType = 0;  ///< index of m_strOilSyurui in g_strOilTypeName
  WORD m_wRandomNo1 = 0;
  WORD m_wRandomNo2 = 0;
  COleDateTime m_dtKoushinNichiji = COleDateTime::EmptyDate();
  COleDateTime m_dtTourokuNichiji = COleDateTime::EmptyDate();
};

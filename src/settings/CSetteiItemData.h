#pragma once
// A favourite maintenance item.
#include <string>

#include "platform/Archive.h"
#include "platform/DateTime.h"

class CSetteiItemData : public CObject {
  TAV_DECLARE_SERIAL(CSetteiItemData)

 public:
  CSetteiItemData() { SetDefault(); }
  /// Empty texts, 0 and the empty date.
  void SetDefault();
  /// Written field by field by CSetteiItemFile; nothing of its own.
  void Serialize(CArchive&) override {}
  /// Column title of a column 0 to 3; other columns are fatal.
  std::string GetListColumnData(int nSubItem) const;
  /// Cell text of a column 0 to 5; other columns are fatal.
  std::string GetListData(int nSubItem) const;

  std::string m_strHinmei;
  std::string m_strItemYobi[2];   ///< reserved (the first before the category, the second after the address)
  std::string m_strTeikiSyumoku;  ///< category text (g_strTeikiSyumokuName)
  std::string m_strURL;
  std::string m_strBrand;
  WORD m_wItemYobi = 0;
  WORD m_wRandomNo1 = 0;
  WORD m_wRandomNo2 = 0;
  COleDateTime m_dtKoushinNichiji = COleDateTime::EmptyDate();
  COleDateTime m_dtTourokuNichiji = COleDateTime::EmptyDate();
};

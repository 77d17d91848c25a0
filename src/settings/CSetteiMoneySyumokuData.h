#pragma once
// One money category: a built-in one (number 0 to 22) or one the user made (999).
#include <string>

#include "platform/Archive.h"
#include "platform/DateTime.h"

class CSetteiMoneySyumokuData : public CObject {
  TAV_DECLARE_SERIAL(CSetteiMoneySyumokuData)

 public:
  CSetteiMoneySyumokuData() { SetDefault(); }
  /// Empty name, number 999, not built in, position 0, both dates empty.
  void SetDefault();
  /// Copies every member of pSrc.
  void Copy(const CSetteiMoneySyumokuData* pSrc);
  /// The fields as the category file lays out one record.
  void Serialize(CArchive& ar) override;

  std::string m_strSyumokuName;
  int m_iSyumokuNo = 999;
  int m_bKitei = 0;   ///< 1 for a built-in category
  int m_iJunban = 0;  ///< position in its list, 0 at the head
  COleDateTime m_dtKoushinNichiji = COleDateTime::EmptyDate();
  COleDateTime m_dtTourokuNichiji = COleDateTime::EmptyDate();
};

#pragma once
// A maintenance spot with the alarm settings that new periodic entries for it start with.
#include <string>

#include "platform/Archive.h"
#include "platform/DateTime.h"

class CSetteiAlarmData : public CObject {
  TAV_DECLARE_SERIAL(CSetteiAlarmData)

 public:
  CSetteiAlarmData() { SetDefault(); }
  /// Kind 2, 1 year 0 months, 10000, pre-warning 30 days and 500, category 0, empty texts and dates.
  void SetDefault();
  /// Written field by field by CSetteiAlarmFile; nothing of its own.
  void Serialize(CArchive&) override {}
  /// The category text: the g_strTeikiSyumokuName entry, "洗車" for a car wash's 20, else empty.
  std::string GetTeikiSyumokuText() const;

  int m_iAlarmSyubetu = 2;  ///< AlarmSyubetu: 0 distance, 1 date, 2 both, 3 none
  int m_iKoukanNen = 1;
  int m_iKoukanTuki = 0;
  int m_iKoukanKyori = 10000;
  std::string m_strAlarmItemName;  ///< the key: compared byte for byte
  int m_iYobi1 = 0;
  int m_iYobi2 = 0;
  int m_iTeikiSyubetu = 0;  ///< TeikiSyubetu 0 to 7
  std::string m_strSuuryouTanni;
  COleDateTime m_dtKoushinNichiji = COleDateTime::EmptyDate();
  COleDateTime m_dtTourokuNichiji = COleDateTime::EmptyDate();
  int m_iShiyouKaisuu = 0;  ///< use counter of the running recalculation; not stored
  int m_iChuuihouNissuu = 30;
  int m_iChuuihouKyori = 500;
};

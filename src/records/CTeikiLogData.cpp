// The maintenance-spot record that a periodic entry stands for.
#include "records/CTeiki.h"

// Returns a new object that the caller owns. The computed warning and notice dates and distances
// and the alarm flags are not copied, only the settings behind them.
std::unique_ptr<CSetteiAlarmData> CTeiki::CreateSetteiAlarmData() {
  auto spot = std::make_unique<CSetteiAlarmData>();
  spot->m_iAlarmSyubetu = m_iAlarmSyubetu;
  spot->m_iKoukanNen = m_nAlarmNen;
  spot->m_iKoukanTuki = m_nAlarmTsuki;
  spot->m_iKoukanKyori = m_nAlarmKyori;
  spot->m_iChuuihouNissuu = m_nAlarmChuuihouNissuu;
  spot->m_iChuuihouKyori = m_nAlarmChuuihouKyori;
  spot->m_iTeikiSyubetu = m_iTeikiSyubetu;
  spot->m_strAlarmItemName = m_strAlarmItemName;
  spot->m_strSuuryouTanni = m_strSuuryouTanni;
  spot->m_dtTourokuNichiji = m_dtAlarmTourokuNichiji;
  // Not stored with the entry, so loading alone does not restore this time.
  spot->m_dtKoushinNichiji = m_dtAlarmKoushinNichiji;
  return spot;
}

/*
 * Gives a spot its starting values and turns its category number into the text by which
 * CSetteiAlarmFile filters its list.
 */
#include "settings/CSetteiAlarmData.h"

#include "tables/ConstStrings.h"

TAV_IMPLEMENT_SERIAL(CSetteiAlarmData, 1)

namespace {
// The category value that a car-wash entry carries.
constexpr int kTeikiSyubetuSensya = 20;
}  // namespace

void CSetteiAlarmData::SetDefault() {
  m_iAlarmSyubetu = 2;
  m_iKoukanNen = 1;
  m_iKoukanTuki = 0;
  m_iKoukanKyori = 10000;
  m_strAlarmItemName.clear();
  m_iYobi1 = m_iYobi2 = 0;
  m_iTeikiSyubetu = 0;
  m_strSuuryouTanni.clear();
  m_dtKoushinNichiji = COleDateTime::EmptyDate();
  m_dtTourokuNichiji = COleDateTime::EmptyDate();
  m_iShiyouKaisuu = 0;
  m_iChuuihouNissuu = 30;
  m_iChuuihouKyori = 500;
}

std::string CSetteiAlarmData::GetTeikiSyumokuText() const {
  if (m_iTeikiSyubetu == kTeikiSyubetuSensya) return g_strSensya;
  // The negative test comes before the cast, which would turn -1 into a huge index; a number
  // without a table entry gives an empty text.
  if (m_iTeikiSyubetu < 0 || static_cast<std::size_t>(m_iTeikiSyubetu) >= g_strTeikiSyumokuName.size())
    return {};
  return g_strTeikiSyumokuName[static_cast<std::size_t>(m_iTeikiSyubetu)];
}

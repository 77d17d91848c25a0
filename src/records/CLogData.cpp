#include "records/CLogData.h"

TAV_IMPLEMENT_SERIAL(CLogData, 1)

void CLogData::Init() {
  const WORD mark = m_wLogElementMark;
  const WORD type = m_wLogElementType;
  // The member declarations hold the reset values; only the money lines differ from a new line's.
  *this = CLogData(NoInit{});
  m_wLogElementMark = mark;
  m_wLogElementType = type;
  for (CMoneyLineData& line : m_aMoneyLineData) {
    line.m_nZeiMode = 2;
    line.m_dtShiharaibi = COleDateTime::EmptyDate();
  }
}

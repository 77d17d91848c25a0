/*
 * Resets, copies and archives one money category, with one field sequence for both loading and
 * saving.
 */
#include "settings/CSetteiMoneySyumokuData.h"

#include "settings/SetteiFileBase.h"

TAV_IMPLEMENT_SERIAL(CSetteiMoneySyumokuData, 1)

void CSetteiMoneySyumokuData::SetDefault() {
  m_strSyumokuName.clear();
  m_iSyumokuNo = 999;
  m_bKitei = 0;
  m_iJunban = 0;
  m_dtKoushinNichiji = COleDateTime::EmptyDate();
  m_dtTourokuNichiji = COleDateTime::EmptyDate();
}

void CSetteiMoneySyumokuData::Copy(const CSetteiMoneySyumokuData* pSrc) {
  // Whole-object assignment takes in a new member by itself, while SetDefault and Serialize need a
  // line for it.
  if (pSrc != this) *this = *pSrc;
}

void CSetteiMoneySyumokuData::Serialize(CArchive& ar) {
  using settei::Xfer;
  Xfer(ar, m_strSyumokuName);
  Xfer(ar, m_iSyumokuNo);
  Xfer(ar, m_bKitei);
  Xfer(ar, m_iJunban);
  Xfer(ar, m_dtTourokuNichiji);
  Xfer(ar, m_dtKoushinNichiji);
}

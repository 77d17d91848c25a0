#include "document/CMoneySyuukeiData.h"

#include <utility>

#include "document/SyuukeiArchive.h"

TAV_IMPLEMENT_SERIAL(CMoneySyuukeiData, 1)

namespace {

// The stored fields in file order, for both directions.
void XferFields(CArchive& ar, CMoneySyuukeiData& r) {
  using syuukei::Xfer;
  CMoneyLineData& line = r.m_aMoneyLineData;
  syuukei::XferVersion(ar);
  // The line's fields in this row's own order, not the entry's.
  Xfer(ar, line.m_dSuuryou);
  Xfer(ar, line.m_dZeiritu);
  Xfer(ar, line.m_nZeiMode);
  Xfer(ar, line.m_nGoukeiKingaku);
  Xfer(ar, line.m_nGoukeiKingakuKeihiKomi);
  Xfer(ar, line.m_nKeihi);
  Xfer(ar, line.m_nSyoukei);
  Xfer(ar, line.m_nTanka);
  Xfer(ar, line.m_nSyouhizei);
  Xfer(ar, line.m_strMemo);
  Xfer(ar, line.m_strSyumoku);
  Xfer(ar, line.m_strHinban);
  Xfer(ar, line.m_strHinmei);
  Xfer(ar, line.m_strTenmei);
  Xfer(ar, line.m_dtShiharaibi);
  Xfer(ar, r.m_strEventTitle);
  Xfer(ar, r.m_timeHiduke);
  Xfer(ar, r.m_wLogElementType);
  Xfer(ar, r.m_wLogElementType2);
  Xfer(ar, r.m_timeSakusei);
  Xfer(ar, r.m_timeKousin);
  Xfer(ar, r.m_wYobi1);
  Xfer(ar, r.m_wYobi2);
  Xfer(ar, r.m_nCount);
  Xfer(ar, r.m_nCountALL);
  Xfer(ar, r.m_nCountOldest);
  Xfer(ar, r.m_nCountALLOldest);
  Xfer(ar, r.m_nOdometer);
  Xfer(ar, r.m_nLogJunban);
  Xfer(ar, r.m_nLogAtoCount);
  Xfer(ar, r.m_nLineJunban);
  Xfer(ar, r.m_nLineAtoCount);
  Xfer(ar, r.m_strGaiyou);
  Xfer(ar, r.m_timeDataReserved1);
  Xfer(ar, r.m_timeDataReserved2);
  Xfer(ar, r.m_nDataReserved1);
  Xfer(ar, r.m_timeSyuukei);
  Xfer(ar, r.m_nDataReserved3);
}

}  // namespace

void CMoneySyuukeiData::Serialize(CArchive& ar) {
  // Storing writes straight from this row: the list holds thousands of rows, written on every
  // recalculation.
  if (ar.IsStoring()) {
    XferFields(ar, *this);
    return;
  }
  CMoneySyuukeiData read;
  XferFields(ar, read);
  read.m_nDataReserved2 = 0;
  *this = std::move(read);
}

#include "document/CMoneySyuukeiData.h"

#include <utility>

TAV_IMPLEMENT_SERIAL(CMoneySyuukeiData, 1)

void CMoneySyuukeiData::Serialize(CArchive& ar) {
  // Storing writes straight from this row: the list holds thousands of rows, written on every
  // recalculation.
  if (ar.IsStoring()) {
    XferMoneyLineRow(ar, *this, m_aMoneyLineData);
    return;
  }
  CMoneySyuukeiData read;
  XferMoneyLineRow(ar, read, read.m_aMoneyLineData);
  read.m_nDataReserved2 = 0;
  *this = std::move(read);
}

/*
 * Hands the members to Xfer one by one; the call order is the file layout, so changing it breaks
 * existing .car files.
 */
#include "document/DocReservedBlock.h"

#include "document/SyuukeiArchive.h"

void DocReservedBlock::Serialize(CArchive& ar) {
  using syuukei::Xfer;
  Xfer(ar, m_nHead);
  Xfer(ar, m_nValues);
  for (Row& row : m_aRows) {
    Xfer(ar, row.m_nValue1);
    Xfer(ar, row.m_nValue2);
    Xfer(ar, row.m_dValue);
    Xfer(ar, row.m_nValue3);
    Xfer(ar, row.m_strValue);
  }
  Xfer(ar, m_strValues);
  Xfer(ar, m_nTail);
}

/*
 * Decides from an entry's kind codes, and for the last selector its count and alarm kind, whether
 * a tab or graph type shows it.
 */
#include "document/LogTabFilter.h"

#include "platform/Seams.h"
#include "records/CLog.h"

bool LogShownUnder(int nSelector, CLog* pLog, const char* strBadSelector) {
  if (!pLog) return false;
  if (nSelector < 0 || nSelector >= kLogTabFilterCount) platform::FatalError(strBadSelector);
  const WORD s = pLog->GetLogSyubetu();
  const WORD e = pLog->GetLogElementType();
  switch (nSelector) {
    case 0: return true;
    case 1: return s == 204;
    case 2: return s == 202;
    case 3: return e == 50;
    case 4: return e == 2;
    case 5: return e >= 3 && e <= 8;
    // Only selector 6 gets here, the range check having stopped the rest.
    default: return pLog->m_nCount == 0 && pLog->GetAlarmSyubetu() != 3 && (s == 200 || e == 50);
  }
}

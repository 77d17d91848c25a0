// Whether a refuelling belongs to one fuel-economy total.
#include "document/CNenpiSyuukeiJouken.h"
#include "records/CKyuuyu.h"
#include "records/ConstStrings.h"

namespace {

// The texts of a condition field that stand for any value.
const char* AnyEvent() { return g_strNenpiJoukenAll[0]; }
const char* AnyOilName() { return g_strNenpiJoukenAll[1]; }
const char* AnyEngineOilAdditive() { return g_strNenpiJoukenAll[4]; }
const char* AnyFuelAdditive() { return g_strNenpiJoukenAll[5]; }
const char* AnyFuelBrand() { return g_strNenpiJoukenAll[6]; }
const char* AnyFuelType() { return g_strNenpiJoukenAll[7]; }

/// A month-only period (its start in the year 400): the years are ignored. A period whose end month
/// lies before its start month (November to February) runs over the year end.
bool InMonthPeriod(const COleDateTime& date, const COleDateTime& start, const COleDateTime& end) {
  const int month = date.GetMonth();  // -1 when not valid
  const int first = start.GetMonth();
  const int last = end.GetMonth();
  if (first > last && last >= 1 && month >= 1) return month >= first || month <= last;
  return month >= first && month <= last;
}

/// A full-date period; a comparison with a date that is not valid is false, so it excludes nothing.
bool InDatePeriod(const COleDateTime& date, const COleDateTime& start, const COleDateTime& end) {
  return !(date < start) && !(date > end);
}

}  // namespace

BOOL CKyuuyu::IsMatchJouken(CNenpiSyuukeiJouken* pJouken) {
  if (pJouken == nullptr) return FALSE;
  const CNenpiSyuukeiJouken& c = *pJouken;
  if (m_nNenpiToukeiSansyutuJogai == 1) return FALSE;

  const COleDateTime& start = c.m_timeKikanKaishi;
  const bool monthsOnly = start.GetStatus() == COleDateTime::valid && start.GetYear() == 400;
  if (monthsOnly ? !InMonthPeriod(m_dtEventDate, start, c.m_timeKikanSyuuryou)
                 : !InDatePeriod(m_dtEventDate, start, c.m_timeKikanSyuuryou)) {
    return FALSE;
  }

  if (c.m_nSoukouPaternGenteiSyuukei != 4 &&
      c.m_nSoukouPaternGenteiSyuukei != m_nMantanKyuuyuKukanSoukouPattern) {
    return FALSE;
  }
  if (c.m_nSoukouPaternAcOffGenteiSyuukei != 2 &&
      c.m_nSoukouPaternAcOffGenteiSyuukei != m_nMantanKyuuyuKukanSoukouAcOffGentei) {
    return FALSE;
  }

  if (c.m_strEventTitleJouken != AnyEvent() && m_strEventTitle != c.m_strEventTitleJouken) return FALSE;
  // The oil and its additive count only when the same one ran through the whole interval.
  if (c.m_strOilNameJouken != AnyOilName() && (m_strEngineOilHinmei != m_strEngineOilHinmeiZenkaiMantan ||
                                               m_strEngineOilHinmeiZenkaiMantan != c.m_strOilNameJouken)) {
    return FALSE;
  }
  if (c.m_strEngineOilTenkazaiJouken != AnyEngineOilAdditive() &&
      (m_strEngineOilTenkazaiName != m_strEngineOilTenkazaiNameZenkaiMantan ||
       m_strEngineOilTenkazaiNameZenkaiMantan != c.m_strEngineOilTenkazaiJouken)) {
    return FALSE;
  }
  // The fuel burnt in the interval is the one put in at the previous full tank.
  if (c.m_strNenryouSyuruiJouken != AnyFuelType() &&
      m_strNenryouSyuruiZenkaiMantan != c.m_strNenryouSyuruiJouken) {
    return FALSE;
  }
  if (c.m_strNenryouBrandJouken != AnyFuelBrand() &&
      m_strNenryouBrandZenkaiMantan + " : " + m_strNenryouSyuruiZenkaiMantan != c.m_strNenryouBrandJouken) {
    return FALSE;
  }
  if (c.m_strNenryouTenkazaiJouken != AnyFuelAdditive() &&
      m_strNenryouTenkazaiNameZenkaiMantan != c.m_strNenryouTenkazaiJouken) {
    return FALSE;
  }
  return TRUE;
}

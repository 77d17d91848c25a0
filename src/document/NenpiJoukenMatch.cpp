// Whether a refuelling belongs to one fuel-economy total.
#include "document/CNenpiSyuukeiJouken.h"
#include "document/SyuukeiKikan.h"
#include "records/CKyuuyu.h"
#include "records/ConstStrings.h"

namespace {

// The texts of a condition field that stand for any value.
using nenpijouken::AnyEngineOilAdditive;
using nenpijouken::AnyFuelAdditive;
using nenpijouken::AnyFuelBrand;
using nenpijouken::AnyOilName;

}  // namespace

BOOL CKyuuyu::IsMatchJouken(CNenpiSyuukeiJouken* pJouken) {
  if (pJouken == nullptr) return FALSE;
  const CNenpiSyuukeiJouken& c = *pJouken;
  if (m_nNenpiToukeiSansyutuJogai == 1) return FALSE;

  if (!syuukei::IsInNenpiKikan(m_dtEventDate, c.m_timeKikanKaishi, c.m_timeKikanSyuuryou)) return FALSE;

  if (c.m_nSoukouPaternGenteiSyuukei != 4 &&
      c.m_nSoukouPaternGenteiSyuukei != m_nMantanKyuuyuKukanSoukouPattern) {
    return FALSE;
  }
  if (c.m_nSoukouPaternAcOffGenteiSyuukei != 2 &&
      c.m_nSoukouPaternAcOffGenteiSyuukei != m_nMantanKyuuyuKukanSoukouAcOffGentei) {
    return FALSE;
  }

  if (c.m_strEventTitleJouken != nenpijouken::AnyEventTitle() && m_strEventTitle != c.m_strEventTitleJouken) return FALSE;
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
  if (c.m_strNenryouSyuruiJouken != nenpijouken::AnyFuelKind() &&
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

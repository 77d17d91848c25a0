#include "document/NenpiJoukenMatch.h"

#include "document/CNenpiSyuukeiJouken.h"
#include "document/SyuukeiKikan.h"
#include "records/CKyuuyu.h"
#include "tables/ConstStrings.h"

namespace {

// The texts of a condition field that stand for any value.
using nenpijouken::AnyEngineOilAdditive;
using nenpijouken::AnyFuelAdditive;
using nenpijouken::AnyFuelBrand;
using nenpijouken::AnyOilName;

}  // namespace

BOOL nenpijouken::IsMatch(const CLog& log, const CNenpiSyuukeiJouken* pJouken) {
  const auto* kyuuyu = dynamic_cast<const CKyuuyu*>(&log);
  if (kyuuyu == nullptr || pJouken == nullptr) return FALSE;
  const CKyuuyu& k = *kyuuyu;
  const CNenpiSyuukeiJouken& c = *pJouken;
  if (k.m_nNenpiToukeiSansyutuJogai == 1) return FALSE;

  if (!syuukei::IsInNenpiKikan(k.m_dtEventDate, c.m_timeKikanKaishi, c.m_timeKikanSyuuryou)) return FALSE;

  if (c.m_nSoukouPaternGenteiSyuukei != 4 &&
      c.m_nSoukouPaternGenteiSyuukei != k.m_nMantanKyuuyuKukanSoukouPattern) {
    return FALSE;
  }
  if (c.m_nSoukouPaternAcOffGenteiSyuukei != 2 &&
      c.m_nSoukouPaternAcOffGenteiSyuukei != k.m_nMantanKyuuyuKukanSoukouAcOffGentei) {
    return FALSE;
  }

  if (c.m_strEventTitleJouken != nenpijouken::AnyEventTitle() && k.m_strEventTitle != c.m_strEventTitleJouken)
    return FALSE;
  // The oil and its additive count only when the same one ran through the whole interval.
  if (c.m_strOilNameJouken != AnyOilName() && (k.m_strEngineOilHinmei != k.m_strEngineOilHinmeiZenkaiMantan ||
                                               k.m_strEngineOilHinmeiZenkaiMantan != c.m_strOilNameJouken)) {
    return FALSE;
  }
  if (c.m_strEngineOilTenkazaiJouken != AnyEngineOilAdditive() &&
      (k.m_strEngineOilTenkazaiName != k.m_strEngineOilTenkazaiNameZenkaiMantan ||
       k.m_strEngineOilTenkazaiNameZenkaiMantan != c.m_strEngineOilTenkazaiJouken)) {
    return FALSE;
  }
  // The fuel burnt in the interval is the one put in at the previous full tank.
  if (c.m_strNenryouSyuruiJouken != nenpijouken::AnyFuelKind() &&
      k.m_strNenryouSyuruiZenkaiMantan != c.m_strNenryouSyuruiJouken) {
    return FALSE;
  }
  if (c.m_strNenryouBrandJouken != AnyFuelBrand() &&
      k.m_strNenryouBrandZenkaiMantan + " : " + k.m_strNenryouSyuruiZenkaiMantan !=
          c.m_strNenryouBrandJouken) {
    return FALSE;
  }
  if (c.m_strNenryouTenkazaiJouken != AnyFuelAdditive() &&
      k.m_strNenryouTenkazaiNameZenkaiMantan != c.m_strNenryouTenkazaiJouken) {
    return FALSE;
  }
  return TRUE;
}

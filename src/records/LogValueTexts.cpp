/*
 * Turns the fields of refuelling and oil entries into display texts. Paired joins a present value
 * with the one from the previous full tank, and the pair functions differ mainly in how they word
 * a missing half. The functions only read the entry and share no state, so they can be called in
 * any order.
 */
#include "records/LogValueTexts.h"

#include "platform/StringHelpers.h"
#include "records/CKyuuyu.h"
#include "records/CTeikiOil.h"
#include "tables/ConstStrings.h"

namespace logtexts {

namespace {

std::string OrNoData(const std::string& text) { return text.empty() ? std::string(g_strNoData) : text; }

}  // namespace

std::string Paired(std::string_view a, std::string_view b, std::string_view closing) {
  std::string out;
  // The 3 is the length of " [ ", so the appends need no second allocation.
  out.reserve(a.size() + b.size() + closing.size() + 3);
  out.append(a).append(" [ ").append(b).append(closing);
  return out;
}

std::string PairedDouble2(double a, double b, std::string_view unit, std::string_view closing) {
  // The views point into temporaries that live until the end of this statement, long enough for
  // Paired to copy them.
  return Paired(FormatDouble2(a).append(unit), FormatDouble2(b).append(unit), closing);
}

std::string OilNendoText(const CTeikiOil& e) {
  // The low-temperature number is optional; "なし" is the dialog's word for none.
  if (e.m_strOilNendo2.empty() || e.m_strOilNendo2 == "なし") return e.m_strOilNendo1;
  return e.m_strOilNendo2 + "Ｗ－" + e.m_strOilNendo1;
}

std::string TenkazaiNamePair(const CKyuuyu& e) {
  // The two halves decide absence differently: the present additive by its flag, so a name left
  // over without the flag stays hidden, the previous one by an empty name.
  return Paired(e.m_nNenryouTenkazaiUmu == 1 ? e.m_strNenryouTenkazaiName.str() : std::string(g_strNoData),
                OrNoData(e.m_strNenryouTenkazaiNameZenkaiMantan));
}

std::string TenkazaiKingakuText(const CKyuuyu& e) {
  return e.m_nNenryouTenkazaiUmu == 1 ? GetStrFromLong(e.m_nNenryouTenkazaiKingaku)
                                      : std::string(g_strNoData);
}

std::string NenryouSyuruiPair(const CKyuuyu& e) {
  return Paired(e.m_strNenryouSyurui, e.m_strNenryouSyuruiZenkaiMantan, " ]");
}

std::string NenryouBrandPair(const CKyuuyu& e) {
  return Paired(e.m_strNenryouBrand, e.m_strNenryouBrandZenkaiMantan, " ]");
}

std::string MantanText(const CKyuuyu& e) { return e.m_nMantan == 1 ? "満タン給油" : "非満タン給油"; }

// Exclusion is tested first and wins over the fill. Without it, a full tank counts and a partial
// fill cannot be calculated.
std::string NenpiSansyutuJogaiText(const CKyuuyu& e) {
  if (e.m_nNenpiSansyutuJogai == 1) return "算出除外";
  return e.m_nMantan == 1 ? "算出対象" : "算出不可";
}

std::string NenpiToukeiSansyutuJogaiText(const CKyuuyu& e) {
  if (e.m_nNenpiToukeiSansyutuJogai == 1) return "統計算出除外";
  return e.m_nMantan == 1 ? "統計算出対象" : "統計算出不可";
}

std::string NenpikeiText(const CKyuuyu& e) {
  // A meter reading of 0.0 means none was entered, not a reading of zero.
  if (e.m_dNenpikeiNenpi == 0.0) return g_strNoData;
  return FormatDouble2(e.m_dNenpikeiNenpi) + " " + e.m_strNenpikeiTanni;
}

std::string SoukouPatternText(const CKyuuyu& e) {
  if (e.m_nMantan == 0) return "－";
  const int n = e.m_nMantanKyuuyuKukanSoukouPattern;
  // The table goes on past 3: AcOffText takes its two words from entries 4 and 5, which must not
  // appear as patterns.
  if (n < 0 || n > 3) return {};
  return g_strSoukouPatternName[n];
}

std::string AcOffText(const CKyuuyu& e) {
  return g_strSoukouPatternName[e.m_nMantanKyuuyuKukanSoukouAcOffGentei == 1 ? 4 : 5];
}

std::string ShopSelfText(const CKyuuyu& e) {
  if (e.m_strShopName.empty() && e.m_strShopBrand.empty()) return {};
  return e.m_nShopSelf == 1 ? "セルフ" : "フルサービス";
}

}  // namespace logtexts

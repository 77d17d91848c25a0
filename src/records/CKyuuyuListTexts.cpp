// The refuelling entry's cells in the refuelling tab and the all-entries tab.
#include "platform/Seams.h"
#include "platform/StringHelpers.h"
#include "records/CKyuuyu.h"
#include "records/ConstStrings.h"
#include "records/LogListTextsCommon.h"

namespace {

/// This refuelling's value and, in brackets, the previous full tank's: "A [ B ] " or, with the short
/// closing, "A [ B ]".
std::string Paired(const std::string& a, const std::string& b, const char* closing = " ] ") {
  return a + " [ " + b + closing;
}

std::string OrNoData(const std::string& text) { return text.empty() ? std::string(g_strNoData) : text; }

}  // namespace

std::string CKyuuyu::GetListData(int nSubItem) {
  switch (nSubItem) {
    case 0:
    case 15: return logtexts::DateText(m_dtEventDate);
    case 1: return m_strEventTitle;
    case 2: return GetStrFromLong(m_nOdometer);
    case 3: return FormatDouble2(m_dKyuuyuRyou);
    case 4: return GetStrFromLong(m_nNenryouTankaKonkai);
    case 5: return GetStrFromLong(m_nNenryouGoukeiKingakuKonkai);
    case 6: return GetStrFromLong(m_nNenryouKeihiKonkai);
    case 7: return GetStrFromLong(m_nNenryouGoukeiKingakuKeihiKomiKonkai);
    case 8:
      return Paired(m_nNenryouTenkazaiUmu == 1 ? m_strNenryouTenkazaiName : std::string(g_strNoData),
                    OrNoData(m_strNenryouTenkazaiNameZenkaiMantan));
    case 9:
      return m_nNenryouTenkazaiUmu == 1 ? GetStrFromLong(m_nNenryouTenkazaiKingaku)
                                        : std::string(g_strNoData);
    case 10: return GetStrFromLong(m_nNenryouAndTenkazaiKingaku);
    case 11: return Paired(m_strNenryouSyurui, m_strNenryouSyuruiZenkaiMantan, " ]");
    case 12: return m_nMantan == 1 ? "満タン給油" : "非満タン給油";
    case 13:
      if (m_nNenpiSansyutuJogai == 1) return "算出除外";
      return m_nMantan == 1 ? "算出対象" : "算出不可";
    case 14:
      if (m_nNenpiToukeiSansyutuJogai == 1) return "統計算出除外";
      return m_nMantan == 1 ? "統計算出対象" : "統計算出不可";
    case 16:
      // A meter reading of 0.0 means none was entered, not a reading of zero.
      if (m_dNenpikeiNenpi == 0.0) return g_strNoData;
      return FormatDouble2(m_dNenpikeiNenpi) + " " + m_strNenpikeiTanni;
    case 17: return FormatDouble2(m_dNenpi1);
    case 18: return FormatDouble2(m_dNenpi2);
    case 19: return Paired(FormatDouble2(m_dNenpi3Zenkai), FormatDouble2(m_dNenpi3));
    case 20: return Paired(FormatDouble2(m_dNenpi7Zenkai), FormatDouble2(m_dNenpi7));
    case 21: return FormatDouble2(m_dNenpi4);
    case 22: return FormatDouble2(m_dNenpi5);
    case 23: return Paired(FormatDouble2(m_dNenpi6Zenkai), FormatDouble2(m_dNenpi6));
    case 24: return Paired(FormatDouble2(m_dNenpi8Zenkai), FormatDouble2(m_dNenpi8));
    case 25: return GetStrFromLong(m_nSoukouKyoriMantanKyuuyuKukan);
    case 26: return FormatDouble2(m_dKyuuyuRyouMantanKyuuyuKukan);
    case 27:
      return Paired(FormatDouble2(m_dNenryouTankaHeikinKonkaiKukan),
                    FormatDouble2(m_dNenryouTankaHeikinZenkaiKukan));
    case 28: return Paired(m_strNenryouBrand, m_strNenryouBrandZenkaiMantan, " ]");
    case 29: return m_strShopName;
    case 30: return m_strShopBrand;
    case 31:
      if (m_strShopName.empty() && m_strShopBrand.empty()) return {};
      return m_nShopSelf == 1 ? "セルフ" : "フルサービス";
    case 32: return m_strMantanKyuuyuKukanSoukouJoukyou;
    case 33:
      if (m_nMantan == 0) return "－";
      if (m_nMantanKyuuyuKukanSoukouPattern < 0 || m_nMantanKyuuyuKukanSoukouPattern > 3) return {};
      return g_strSoukouPatternName[m_nMantanKyuuyuKukanSoukouPattern];
    case 34: return g_strSoukouPatternName[m_nMantanKyuuyuKukanSoukouAcOffGentei == 1 ? 4 : 5];
    case 35: return m_strBikouKyuuyu;
    case 36: return GetStrFromLong(m_nCount);
    case 37: return GetStrFromLong(m_nCountALL);
    default: platform::FatalError("Bad nSubItem code:CKyuuyu::GetListData(int nSubItem)");
  }
}

std::string CKyuuyu::GetListDataKirokuboIchiran2(int nSubItem) {
  switch (nSubItem) {
    case 1: return GetStrFromLong(m_nOdometer);
    case 3: return GetStrGaiyou();
    default:
      return logtexts::Ichiran2Cell(
          *this, nSubItem, "Bad nSubItem code:CKyuuyu::GetListDataKirokuboIchiran2(int nSubItem)   ");
  }
}

// The refuelling entry's cells in the refuelling tab and the all-entries tab.
#include "platform/Seams.h"
#include "platform/StringHelpers.h"
#include "records/CKyuuyu.h"
#include "records/LogListTextsCommon.h"
#include "records/LogValueTexts.h"

// Maps a column number of the refuelling tab to its text. Many cells use the same logtexts helpers
// as the exports, so a change to a helper shows in both. Cells carry no unit argument, unlike the
// mobile and PC2 items.
std::string CKyuuyu::GetListData(int nSubItem) {
  switch (nSubItem) {
    // Two columns show the date, so 0 and 15 share one case.
    case 0:
    case 15: return logtexts::DateText(m_dtEventDate);
    case 1: return m_strEventTitle;
    case 2: return GetStrFromLong(m_nOdometer);
    case 3: return FormatDouble2(m_dKyuuyuRyou);
    case 4: return GetStrFromLong(m_nNenryouTankaKonkai);
    case 5: return GetStrFromLong(m_nNenryouGoukeiKingakuKonkai);
    case 6: return GetStrFromLong(m_nNenryouKeihiKonkai);
    case 7: return GetStrFromLong(m_nNenryouGoukeiKingakuKeihiKomiKonkai);
    case 8: return logtexts::TenkazaiNamePair(*this);
    case 9: return logtexts::TenkazaiKingakuText(*this);
    case 10: return GetStrFromLong(m_nNenryouAndTenkazaiKingaku);
    case 11: return logtexts::NenryouSyuruiPair(*this);
    case 12: return logtexts::MantanText(*this);
    case 13: return logtexts::NenpiSansyutuJogaiText(*this);
    case 14: return logtexts::NenpiToukeiSansyutuJogaiText(*this);
    case 16: return logtexts::NenpikeiText(*this);
    case 17: return FormatDouble2(m_dNenpi1);
    case 18: return FormatDouble2(m_dNenpi2);
    // Economy pairs pass the Zenkai value first, here and in 20, 23 and 24.
    case 19: return logtexts::PairedDouble2(m_dNenpi3Zenkai, m_dNenpi3);
    case 20: return logtexts::PairedDouble2(m_dNenpi7Zenkai, m_dNenpi7);
    case 21: return FormatDouble2(m_dNenpi4);
    case 22: return FormatDouble2(m_dNenpi5);
    case 23: return logtexts::PairedDouble2(m_dNenpi6Zenkai, m_dNenpi6);
    case 24: return logtexts::PairedDouble2(m_dNenpi8Zenkai, m_dNenpi8);
    case 25: return GetStrFromLong(m_nSoukouKyoriMantanKyuuyuKukan);
    case 26: return FormatDouble2(m_dKyuuyuRyouMantanKyuuyuKukan);
    // The current average goes first here, the reverse of the economy pairs, matching the title
    // used by the export rows.
    case 27:
      return logtexts::PairedDouble2(m_dNenryouTankaHeikinKonkaiKukan, m_dNenryouTankaHeikinZenkaiKukan);
    case 28: return logtexts::NenryouBrandPair(*this);
    case 29: return m_strShopName;
    case 30: return m_strShopBrand;
    case 31: return logtexts::ShopSelfText(*this);
    case 32: return m_strMantanKyuuyuKukanSoukouJoukyou;
    case 33: return logtexts::SoukouPatternText(*this);
    case 34: return logtexts::AcOffText(*this);
    case 35: return m_strBikouKyuuyu;
    case 36: return GetStrFromLong(m_nCount);
    case 37: return GetStrFromLong(m_nCountALL);
    // The function has no return after the switch, so it relies on FatalError not coming back.
    default: platform::FatalError("Bad nSubItem code:CKyuuyu::GetListData(int nSubItem)");
  }
}

// Just the odometer and the summary are specific to this entry type. Other numbers go to the
// shared cell helper, together with the message that names this method.
std::string CKyuuyu::GetListDataKirokuboIchiran2(int nSubItem) {
  switch (nSubItem) {
    case 1: return GetStrFromLong(m_nOdometer);
    // The same summary goes into the XML exports, so changing its wording for this column changes
    // them too.
    case 3: return GetStrGaiyou();
    default:
      return logtexts::Ichiran2Cell(
          *this, nSubItem, "Bad nSubItem code:CKyuuyu::GetListDataKirokuboIchiran2(int nSubItem)   ");
  }
}

// The refuelling entry's export rows: XML records, the mobile block and the PC2 table row.
#include <array>

#include "platform/StringHelpers.h"
#include "records/CKyuuyu.h"
#include "records/ExportRowsCommon.h"
#include "records/LogListTextsCommon.h"
#include "records/LogValueTexts.h"
#include "tables/ConstStrings.h"

using exportrows::RowItem;

namespace {

// The title names the current interval first and the previous one in brackets, so the value beside
// it must pass its two averages in that order.
constexpr const char* kTankaHeikinTitle =
    "満ﾀﾝ区間のﾘｯﾀｰあたりの燃料費総額(消費税こみ）　[前満ﾀﾝ区間のﾘｯﾀｰあたりの燃料費総額] ";

/// The thirty-four items of the mobile block and the PC2 table; the header passes no unit, so that
/// only a data row asks for it.
std::array<RowItem, 34> Items(CKyuuyu& e, const std::string& unit) {
  // Four items share this unit: the price, the fuel amount, the additive amount and the paired
  // average price.
  const std::string yen = g_strNenpiUnitLabel[1];
  // The order here is the order of the lines and columns, and both the heading row and the data
  // row depend on it. The title indices do not run in sequence (19 stands before 16, and 23 before
  // 22), so add a row by its place, not by its index. The size is fixed as well: a 35th row does
  // not compile until the 34 in the return type is raised. Entered texts are escaped here, as the
  // items are built.
  return {{
      {g_strColTitleLog[0], logtexts::DateText(e.m_dtEventDate)},
      {g_strColTitleLog[2], EscapeXml(e.GetEventTitle())},
      {g_strColTitleKyuuyu[0], FormatDouble2(e.m_dKyuuyuRyou)},
      {g_strColTitleKyuuyu[1], GetStrFromLong(e.m_nNenryouTankaKonkai), yen},
      {g_strColTitleKyuuyu[2], GetStrFromLong(e.m_nNenryouGoukeiKingakuKonkai), yen},
      {g_strColTitleKyuuyu[5], EscapeXml(logtexts::TenkazaiNamePair(e))},
      {g_strColTitleKyuuyu[6], logtexts::TenkazaiKingakuText(e), yen},
      {g_strColTitleKyuuyu[7], GetStrFromLong(e.m_nNenryouAndTenkazaiKingaku)},
      {g_strColTitleKyuuyu[8], EscapeXml(logtexts::NenryouSyuruiPair(e))},
      {g_strColTitleKyuuyu[9], logtexts::MantanText(e)},
      {g_strColTitleKyuuyu[10], logtexts::NenpiSansyutuJogaiText(e)},
      {g_strColTitleKyuuyu[11], logtexts::NenpiToukeiSansyutuJogaiText(e)},
      {g_strColTitleKyuuyu[12], EscapeXml(logtexts::NenpikeiText(e))},
      {g_strColTitleKyuuyu[13], FormatDouble2(e.m_dNenpi1), g_strNenpiUnitLabel[2]},
      {g_strColTitleKyuuyu[14], FormatDouble2(e.m_dNenpi2), g_strNenpiUnitLabel[3]},
      {g_strColTitleKyuuyu[15],
       logtexts::PairedDouble2(e.m_dNenpi3Zenkai, e.m_dNenpi3, g_strNenpiUnitLabel[4], " ]")},
      {g_strColTitleKyuuyu[19],
       logtexts::PairedDouble2(e.m_dNenpi7Zenkai, e.m_dNenpi7, g_strNenpiUnitLabel[5], " ]")},
      {g_strColTitleKyuuyu[16], FormatDouble2(e.m_dNenpi4)},
      {g_strColTitleKyuuyu[17], FormatDouble2(e.m_dNenpi5)},
      {g_strColTitleKyuuyu[18],
       logtexts::PairedDouble2(e.m_dNenpi6Zenkai, e.m_dNenpi6, g_strNenpiUnitLabel[8])},
      {g_strColTitleKyuuyu[20],
       logtexts::PairedDouble2(e.m_dNenpi8Zenkai, e.m_dNenpi8, g_strNenpiUnitLabel[9])},
      {g_strColTitleKyuuyu[23], GetStrFromLong(e.m_nSoukouKyoriMantanKyuuyuKukan), unit},
      {g_strColTitleKyuuyu[22], FormatDouble2(e.m_dKyuuyuRyouMantanKyuuyuKukan)},
      {kTankaHeikinTitle,
       logtexts::PairedDouble2(e.m_dNenryouTankaHeikinKonkaiKukan, e.m_dNenryouTankaHeikinZenkaiKukan, yen)},
      {g_strColTitleKyuuyu[25], EscapeXml(logtexts::NenryouBrandPair(e))},
      {g_strColTitleKyuuyu[27], EscapeXml(e.m_strShopName)},
      {g_strColTitleKyuuyu[28], EscapeXml(e.m_strShopBrand)},
      {g_strColTitleKyuuyu[29], logtexts::ShopSelfText(e)},
      {g_strColTitleKyuuyu[30], EscapeXml(e.m_strMantanKyuuyuKukanSoukouJoukyou)},
      {g_strColTitleKyuuyu[31], logtexts::SoukouPatternText(e)},
      {g_strColTitleKyuuyu[32], logtexts::AcOffText(e)},
      {g_strColTitleKyuuyu[33], EscapeXml(e.m_strBikouKyuuyu)},
      {g_strColTitleLog[4], GetStrFromLong(e.m_nCount)},
      {g_strColTitleLog[5], GetStrFromLong(e.m_nCountALL)},
  }};
}

}  // namespace

// The short XML form differs from GetXmlLog in that the entry supplies its summary line and leaves
// the rest to the shared helper.
std::string CKyuuyu::GetXmlLogIchiran() { return exportrows::XmlIchiran(*this, GetStrGaiyou()); }

// Chains one Add per element and closes with Finish. The numbers choose the elements and the calls
// set their order, so 52 comes before 48, and the summary (3) stands between 74 and 75. No unit is
// passed with a value, unlike in the mobile and PC2 items. The economy pairs put the Zenkai value
// first, while element 71 puts the current average first. Changing a number moves a value to
// another element without any error at compile time.
std::string CKyuuyu::GetXmlLog() {
  using logtexts::PairedDouble2;
  // Two elements share the name "NenryouTankaKonkai" (48 and 71): the price and the interval averages.
  return exportrows::XmlRecord()
      .Add(0, logtexts::DateText(m_dtEventDate))
      .Add(1, m_strOdometer)
      .Add(2, GetEventTitle())
      .Add(52, FormatDouble2(m_dKyuuyuRyou))
      .Add(48, GetStrFromLong(m_nNenryouTankaKonkai))
      .Add(49, GetStrFromLong(m_nNenryouGoukeiKingakuKonkai))
      .Add(50, GetStrFromLong(m_nNenryouKeihiKonkai))
      .Add(51, GetStrFromLong(m_nNenryouGoukeiKingakuKeihiKomiKonkai))
      .Add(53, logtexts::TenkazaiNamePair(*this))
      .Add(54, logtexts::TenkazaiKingakuText(*this))
      .Add(55, GetStrFromLong(m_nNenryouAndTenkazaiKingaku))
      .Add(56, logtexts::NenryouSyuruiPair(*this))
      .Add(57, logtexts::MantanText(*this))
      .Add(58, logtexts::NenpiSansyutuJogaiText(*this))
      .Add(59, logtexts::NenpiToukeiSansyutuJogaiText(*this))
      .Add(60, logtexts::NenpikeiText(*this))
      .Add(61, FormatDouble2(m_dNenpi1))
      .Add(62, FormatDouble2(m_dNenpi2))
      .Add(63, PairedDouble2(m_dNenpi3Zenkai, m_dNenpi3))
      .Add(64, PairedDouble2(m_dNenpi7Zenkai, m_dNenpi7))
      .Add(65, FormatDouble2(m_dNenpi4))
      .Add(66, FormatDouble2(m_dNenpi5))
      .Add(67, PairedDouble2(m_dNenpi6Zenkai, m_dNenpi6))
      .Add(68, PairedDouble2(m_dNenpi8Zenkai, m_dNenpi8))
      .Add(69, GetStrFromLong(m_nSoukouKyoriMantanKyuuyuKukan))
      .Add(70, FormatDouble2(m_dKyuuyuRyouMantanKyuuyuKukan))
      .Add(71, PairedDouble2(m_dNenryouTankaHeikinKonkaiKukan, m_dNenryouTankaHeikinZenkaiKukan))
      .Add(72, logtexts::NenryouBrandPair(*this))
      .Add(7, m_strShopName)
      .Add(73, m_strShopBrand)
      .Add(74, logtexts::ShopSelfText(*this))
      .Add(3, GetStrGaiyou())
      .Add(75, m_strMantanKyuuyuKukanSoukouJoukyou)
      .Add(76, logtexts::SoukouPatternText(*this))
      .Add(77, logtexts::AcOffText(*this))
      .Add(78, m_strBikouKyuuyu)
      .Add(10, GetStrFromLong(m_nCountALL))
      .Add(9, GetStrFromLong(m_nCount))
      .Finish();
}

// The distance unit is fetched here and handed in, so Items itself does not depend on where it
// comes from.
std::string CKyuuyu::GetHtmlKeitai() { return exportrows::KeitaiLines(Items(*this, GetStrKyoriTanni())); }

// The empty unit replaces the call to GetStrKyoriTanni. Items still formats this entry's values,
// but the list has the same 34 places as a data row, which keeps headings and cells aligned.
std::string CKyuuyu::GetHtmlPc2TableHeader() { return exportrows::Pc2HeaderRow(Items(*this, {})); }

std::string CKyuuyu::GetHtmlPc2() {
  // The second argument selects the cell ending for this row; the heading row is built without
  // one.
  return exportrows::Pc2DataRow(Items(*this, GetStrKyoriTanni()), exportrows::kCellEndIndented);
}

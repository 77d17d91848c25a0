// The driving entry's export rows: XML records, the mobile block and the PC2 table row.
#include <array>

#include "platform/StringHelpers.h"
#include "records/CSoukou.h"
#include "records/ExportRowsCommon.h"
#include "records/LogListTextsCommon.h"
#include "tables/ConstStrings.h"

using exportrows::RowItem;

namespace {

/// The thirty items of the mobile block and the PC2 table. The fuel figures are per km and litre
/// whatever the car's unit; the header passes no unit, so that only a data row asks for it.
std::array<RowItem, 30> Items(CSoukou& e, const std::string& unit) {
  // Entry 0 of the label table serves the fuel-economy items and entry 1 the money items. Neither
  // depends on the unit argument.
  const std::string perLitre = g_strNenpiUnitLabel[0];
  const std::string yen = g_strNenpiUnitLabel[1];
  // The order here is the order of the items in the mobile block and in both PC2 rows, so a moved
  // item moves in all three. Titles come from two tables: those shared with other entries from
  // g_strColTitleLog, the rest from g_strColTitleSoukou. The array size is fixed at 30: one item
  // too many does not compile, but one too few leaves an empty item at the end. Stored texts pass
  // through EscapeXml here, while numbers and dates go in as formatted.
  return {{
      {g_strColTitleSoukou[0], logtexts::DateTimeText(e.m_dtSyukkoNichiji)},
      {g_strColTitleSoukou[1], GetStrFromLong(e.m_nSyukkoOdmeter), unit},
      {g_strColTitleSoukou[2], logtexts::DateTimeText(e.m_dtNyuukoNichiji)},
      {g_strColTitleSoukou[3], EscapeXml(e.m_strOdometer), unit},
      {g_strColTitleSoukou[4], exportrows::TenkouText(e.m_iTenkou)},
      {g_strColTitleLog[2], EscapeXml(e.GetEventTitle())},
      {g_strColTitleSoukou[5], EscapeXml(e.m_strMokutekichi)},
      {g_strColTitleSoukou[6], EscapeXml(e.m_strKeiro)},
      {g_strColTitleSoukou[7], GetStrFromLong(e.m_nSoukouSpan), unit},
      {g_strColTitleSoukou[8], FormatDouble2(e.m_dSoukouHeikinSokudo), unit + "／ｈ"},
      {g_strColTitleSoukou[9], EscapeXml(e.m_strSoukouJoukyouMemo)},
      {g_strColTitleSoukou[10], EscapeXml(e.m_strSoukouMemo)},
      {g_strColTitleSoukou[11], GetStrFromLong(e.m_nSoukouHeikinKyori), unit},
      {g_strColTitleSoukou[12], GetStrFromLong(e.m_nSoukouKounenpiKyori), unit},
      {g_strColTitleSoukou[13], GetStrFromLong(e.m_nSoukouTeinenpiKyori), unit},
      {g_strColTitleSoukou[14], FormatDouble2(e.m_dNenpiHeikin), perLitre},
      {g_strColTitleSoukou[15], FormatDouble2(e.m_dNenpiHeikinTougai), perLitre},
      {g_strColTitleSoukou[16], FormatDouble2(e.m_dNenpiSaikou), perLitre},
      {g_strColTitleSoukou[17], FormatDouble2(e.m_dNenpiSaiaku), perLitre},
      {g_strColTitleSoukou[18], FormatDouble2(e.m_dNenpiKasou), perLitre},
      {g_strColTitleSoukou[19], FormatDouble2(e.m_dNenpiKasouRituHeikinnenpi)},
      {g_strColTitleSoukou[20], FormatDouble2(e.m_dNenpiKasouRituKounenpi)},
      {g_strColTitleSoukou[21], FormatDouble2(e.m_dNenpiKasouRituTeinenpi)},
      {g_strColTitleSoukou[22], GetStrFromLong(e.m_nNenryouhiKintou), yen},
      {g_strColTitleSoukou[23], GetStrFromLong(e.m_nNenryouhiKasou), yen},
      {g_strColTitleSoukou[24], GetStrFromLong(e.m_nNenryouTanka), yen},
      {g_strColTitleSoukou[25], FormatDouble2(e.m_dNenryouTankaKonkaiHeikinSoukou), yen},
      {g_strColTitleLog[24], GetStrFromLong(e.m_nGoukeiKingaku), yen},
      {g_strColTitleLog[4], GetStrFromLong(e.m_nCount)},
      {g_strColTitleLog[6], GetStrFromLong(e.m_nCountALL)},
  }};
}

}  // namespace

// The list record differs between entry classes by its summary, so this class hands in its own:
// the driving prefix, destination and route.
std::string CSoukou::GetXmlLogIchiran() { return exportrows::XmlIchiran(*this, GetStrGaiyou()); }

// Builds the full record separately from Items, so a new driving field has to be added in both
// places. The shop name appears only here, not among the thirty items.
std::string CSoukou::GetXmlLog() {
  // The numbers identify fields and do not follow the call order: 11 to 14 come first, then 7, 0,
  // 1 and 2, and the summary's 3 comes near the end; 4, 5 and 6 are not used. The distances go
  // average (21), high (22), low (23), unlike the member order in the class, and a mix-up would
  // compile unnoticed. Decimals use FormatDouble2Always except the average fuel price, number 35,
  // which uses FormatDouble2.
  return exportrows::XmlRecord()
      .Add(11, logtexts::DateTimeText(m_dtSyukkoNichiji))
      .Add(12, GetStrFromLong(m_nSyukkoOdmeter))
      .Add(13, logtexts::DateTimeText(m_dtNyuukoNichiji))
      .Add(14, exportrows::TenkouText(m_iTenkou))
      .Add(7, m_strShopName)
      .Add(0, logtexts::DateText(m_dtEventDate))
      .Add(1, m_strOdometer)
      .Add(2, GetEventTitle())
      .Add(15, m_strMokutekichi)
      .Add(16, m_strKeiro)
      .Add(17, GetStrFromLong(m_nSoukouSpan))
      .Add(18, FormatDouble2Always(m_dSoukouHeikinSokudo))
      .Add(19, m_strSoukouJoukyouMemo)
      .Add(20, m_strSoukouMemo)
      .Add(21, GetStrFromLong(m_nSoukouHeikinKyori))
      .Add(22, GetStrFromLong(m_nSoukouKounenpiKyori))
      .Add(23, GetStrFromLong(m_nSoukouTeinenpiKyori))
      .Add(24, FormatDouble2Always(m_dNenpiHeikin))
      .Add(25, FormatDouble2Always(m_dNenpiHeikinTougai))
      .Add(26, FormatDouble2Always(m_dNenpiSaikou))
      .Add(27, FormatDouble2Always(m_dNenpiSaiaku))
      .Add(28, FormatDouble2Always(m_dNenpiKasou))
      .Add(29, FormatDouble2Always(m_dNenpiKasouRituHeikinnenpi))
      .Add(30, FormatDouble2Always(m_dNenpiKasouRituKounenpi))
      .Add(31, FormatDouble2Always(m_dNenpiKasouRituTeinenpi))
      .Add(32, GetStrFromLong(m_nNenryouhiKintou))
      .Add(33, GetStrFromLong(m_nNenryouhiKasou))
      .Add(34, GetStrFromLong(m_nNenryouTanka))
      .Add(35, FormatDouble2(m_dNenryouTankaKonkaiHeikinSoukou))
      .Add(3, GetStrGaiyou())
      .Add(8, GetStrFromLong(m_nGoukeiKingaku))
      .Add(9, GetStrFromLong(m_nCount))
      .Add(10, GetStrFromLong(m_nCountALL))
      .Finish();
}

// Asks for the entry's distance unit here, so with "km" the speed item carries "km／ｈ".
std::string CSoukou::GetHtmlKeitai() { return exportrows::KeitaiLines(Items(*this, GetStrKyoriTanni())); }

// Runs through the same Items as the data row, which keeps titles and cells in step. The values of
// this entry are formatted along the way, although a header is wanted.
std::string CSoukou::GetHtmlPc2TableHeader() { return exportrows::Pc2HeaderRow(Items(*this, {})); }

// Must be built from the same list as GetHtmlPc2TableHeader, or the cells would stand under the
// wrong titles. The last argument selects how this row's cells end.
std::string CSoukou::GetHtmlPc2() {
  return exportrows::Pc2DataRow(Items(*this, GetStrKyoriTanni()), exportrows::kCellEndIndented);
}

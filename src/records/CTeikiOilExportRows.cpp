// The oil entry's export rows: XML records, the mobile block, the PC2 table row and the alarm rows.
#include <array>

#include "platform/StringHelpers.h"
#include "records/CTeikiOil.h"
#include "records/ExportRowsCommon.h"
#include "records/LogListTextsCommon.h"
#include "records/LogValueTexts.h"
#include "tables/ConstStrings.h"

using exportrows::RowItem;

namespace {

/// The work as the export rows word it: replacement for 0, top-up for anything else.
const char* KoukanHojuuText(const CTeikiOil& e) { return e.m_nKoukanHojuu == 0 ? "交換" : "補充"; }

constexpr std::string_view kFullWidthColon = "：";

/// The PC2 table's seventeen columns; the header passes no unit, so that only a data row asks for it.
std::array<RowItem, 17> Pc2Items(CTeikiOil& e, const std::string& unit) {
  // Titles and values sit side by side, so the header and data rows built from this list keep the
  // same column order. The title indexes follow the shared title table and are not in sequence.
  // Text members are escaped here, before they reach the row builder; dates, numbers and fixed
  // words are passed as they are. The array size must follow any added or removed column: too many
  // items fail to compile, but too few leave blank columns at the end.
  return {{
      {g_strColTitleLog[0], logtexts::DateText(e.m_dtEventDate)},
      {g_strColTitleLog[7], EscapeXml(e.m_strOdometer), unit},
      {g_strColTitleLog[2], EscapeXml(e.GetEventTitle())},
      {g_strColTitleLog[9], EscapeXml(e.m_strAlarmItemName)},
      {g_strColTitleLog[10], KoukanHojuuText(e)},
      {g_strColTitleLog[14], EscapeXml(e.m_strBrand)},
      {g_strColTitleLog[11], EscapeXml(e.m_strHinmei)},
      {g_strColTitleLog[17], EscapeXml(logtexts::OilNendoText(e))},
      {g_strColTitleLog[19], EscapeXml(e.m_strOilGradeAPI)},
      {g_strColTitleLog[21], EscapeXml(e.m_strOilGradeGF)},
      {g_strColTitleLog[23], EscapeXml(e.m_strOilGradeJASO)},
      {g_strColTitleLog[12], EscapeXml(e.m_strOilShiyouryou), "リッター"},
      {g_strColTitleLog[13], EscapeXml(e.m_strShopName)},
      {g_strColTitleLog[24], GetStrFromLong(e.m_nGoukeiKingaku), "円"},
      {g_strColTitleLog[15], EscapeXml(e.m_strOilBikou1)},
      {g_strColTitleLog[4], GetStrFromLong(e.m_nCount)},
      {g_strColTitleLog[5], GetStrFromLong(e.m_nCountALL)},
  }};
}

}  // namespace

// Passes the short summary, without the work word; GetXmlLog below sends the full one as field 3.
std::string CTeikiOil::GetXmlLogIchiran() {
  return exportrows::XmlIchiran(*this, GetStrGaiyouWithoutSagyou());
}

// AddTeikiHead puts in the part common to periodic entries and the chain continues from what it
// returns. The field numbers are not in sequence, so each number has to stay with its value when
// lines are moved.
std::string CTeikiOil::GetXmlLog() {
  exportrows::XmlRecord record;
  return exportrows::AddTeikiHead(record, *this)
      .Add(37, KoukanHojuuText(*this))
      .Add(38, m_strBrand)
      .Add(5, m_strHinmei)
      .Add(39, logtexts::OilNendoText(*this))
      .Add(40, m_strOilGradeAPI)
      .Add(41, m_strOilGradeGF)
      .Add(42, m_strOilGradeJASO)
      .Add(43, m_strOilShiyouryou)
      .Add(7, m_strShopName)
      .Add(44, m_strOilBikou1)
      .Add(3, GetStrGaiyou())
      .Add(8, GetStrFromLong(m_nGoukeiKingaku))
      .Finish();
}

// The four texts are passed by position, not by field number, so their order matters.
std::string CTeikiOil::GetXmlAlarm() {
  return exportrows::XmlAlarm(*this, {m_strBrand, m_strHinmei, m_strOilShiyouryou, m_strOilBikou1});
}

// Field numbers belong to the record kind and cannot be carried over from GetXmlLog: the brand is
// 38 there and 6 here, and field 3 is the short summary here.
std::string CTeikiOil::GetXmlTeikiOil() {
  return exportrows::XmlRecord("TeikiOil")
      .Add(0, logtexts::DateText(m_dtEventDate))
      .Add(1, m_strOdometer)
      .Add(2, GetEventTitle())
      .Add(3, GetStrGaiyouWithoutSagyou())
      .Add(4, KoukanHojuuText(*this))
      .Add(5, m_strHinmei)
      .Add(6, m_strBrand)
      .Add(7, m_strShopName)
      .Finish();
}

// Builds two groups of lines, the general head and the oil details. The item line joins the name,
// "- " and m_nCount, so a count of 3 ends in "- 3". Empty texts are not filtered out here; each
// row is handed on.
std::string CTeikiOil::GetHtmlKeitai() {
  const RowItem head[] = {
      {g_strColTitleLog[0], logtexts::DateText(m_dtEventDate)},
      {g_strColTitleLog[7], EscapeXml(m_strOdometer), GetStrKyoriTanni()},
      {g_strColTitleLog[2], EscapeXml(GetEventTitle())},
  };
  // The oil lines use the full-width colon; the work and the viscosity lines have no label.
  const RowItem oil[] = {
      {g_strColTitleLog[9],
       EscapeXml(m_strAlarmItemName) + "- " + GetStrFromLong(m_nCount),
       {},
       kFullWidthColon},
      {{}, std::string("作業種別:") + KoukanHojuuText(*this), {}, {}},
      {g_strColTitleLog[14], EscapeXml(m_strBrand), {}, kFullWidthColon},
      {g_strColTitleLog[11], EscapeXml(m_strHinmei), {}, kFullWidthColon},
      {{}, EscapeXml(logtexts::OilNendoText(*this)), {}, {}},
      {g_strColTitleLog[19], EscapeXml(m_strOilGradeAPI), {}, kFullWidthColon},
      {g_strColTitleLog[21], EscapeXml(m_strOilGradeGF), {}, kFullWidthColon},
      {g_strColTitleLog[23], EscapeXml(m_strOilGradeJASO), {}, kFullWidthColon},
      {g_strColTitleLog[12], EscapeXml(m_strOilShiyouryou), "ﾘｯﾀｰ", kFullWidthColon},
      {g_strColTitleLog[13], EscapeXml(m_strShopName), {}, kFullWidthColon},
      {g_strColTitleLog[24], GetStrFromLong(m_nGoukeiKingaku), "円", kFullWidthColon},
      {g_strColTitleLog[15], EscapeXml(m_strOilBikou1), {}, kFullWidthColon},
  };
  // Both groups share one paragraph, with the rule between them.
  return "\t<p>\n" + exportrows::KeitaiLines(head) + std::string(exportrows::kKeitaiRule) +
         exportrows::KeitaiLines(oil) + "\t</p>\n";
}

// The titles come from the same list as the data, so this entry's values are formatted here too.
std::string CTeikiOil::GetHtmlPc2TableHeader() { return exportrows::Pc2HeaderRow(Pc2Items(*this, {})); }

// The distance unit is fetched once and goes only to the odometer column; the amount and money
// columns carry fixed unit words.
std::string CTeikiOil::GetHtmlPc2() {
  return exportrows::Pc2DataRow(Pc2Items(*this, GetStrKyoriTanni()), exportrows::kCellEnd);
}

// The two alarm rows hand over only the entry itself, unlike GetXmlAlarm, which chooses the oil
// texts to send. A change to their layout belongs in the shared helpers.
std::string CTeikiOil::GetHtmlKeitaiAlarm() { return exportrows::KeitaiAlarm(*this); }

std::string CTeikiOil::GetHtmlPc2Alarm() { return exportrows::Pc2Alarm(*this); }

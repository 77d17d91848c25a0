// The export rows of the other maintenance and car-wash entries: XML records, the mobile block, the PC2
// table row and the alarm rows.
#include <array>
#include <span>

#include "platform/StringHelpers.h"
#include "records/CTeikiSolid.h"
#include "records/ExportRowsCommon.h"
#include "records/LogListTextsCommon.h"
#include "tables/ConstStrings.h"

using exportrows::RowItem;

namespace {

/// The fifteen items of the PC2 table, which the mobile block shows too.
std::array<RowItem, 15> Items(CTeikiSolid& e) {
  return {{
      {g_strColTitleLog[0], logtexts::DateText(e.m_dtEventDate)},
      {g_strColTitleLog[8], EscapeXml(e.m_strOdometer)},
      {g_strColTitleLog[2], EscapeXml(e.GetEventTitle())},
      {g_strColTitleLog[25], CTeiki::GetStrTeikiSyumokuOf(e.GetTeikiSyubetu())},
      {g_strColTitleLog[26], EscapeXml(e.m_strAlarmItemName)},
      {g_strColTitleLog[10], e.GetStrSagyouSyubetu()},
      {g_strColTitleLog[27], EscapeXml(e.m_strBrand)},
      {g_strColTitleLog[28], EscapeXml(e.m_strHinmei)},
      {g_strColTitleLog[12], EscapeXml(e.m_strShiyouryou)},
      {g_strColTitleLog[29], EscapeXml(e.m_strSuuryouTanni)},
      {g_strColTitleLog[13], EscapeXml(e.m_strShopName)},
      {g_strColTitleLog[15], EscapeXml(e.m_strSagyouKiroku)},
      {g_strColTitleLog[24], GetStrFromLong(e.m_nGoukeiKingaku)},
      {g_strColTitleLog[4], GetStrFromLong(e.m_nCount)},
      {g_strColTitleLog[5], GetStrFromLong(e.m_nCountALL)},
  }};
}

/// The brand, name, amount and remark of the full and the alarm record.
exportrows::TeikiXmlParts XmlParts(const CTeikiSolid& e) {
  return {e.m_strBrand, e.m_strHinmei, e.m_strShiyouryou, e.m_strSagyouKiroku};
}

/// The date, odometer and title lines stand above the mobile block's rule.
constexpr std::size_t kKeitaiHeadLines = 3;

}  // namespace

std::string CTeikiSolid::GetXmlLogIchiran() { return exportrows::XmlIchiran(*this, GetStrGaiyou()); }

std::string CTeikiSolid::GetXmlLog() {
  exportrows::XmlRecord record;
  return exportrows::AddTeikiBody(record, *this, XmlParts(*this)).Finish();
}

std::string CTeikiSolid::GetXmlAlarm() { return exportrows::XmlAlarm(*this, XmlParts(*this)); }

std::string CTeikiSolid::GetHtmlKeitai() {
  const auto items = Items(*this);
  const std::span<const RowItem> all(items);
  return exportrows::KeitaiLines(all.first(kKeitaiHeadLines)) + std::string(exportrows::kKeitaiRule) +
         exportrows::KeitaiLines(all.subspan(kKeitaiHeadLines));
}

std::string CTeikiSolid::GetHtmlPc2TableHeader() { return exportrows::Pc2HeaderRow(Items(*this)); }

std::string CTeikiSolid::GetHtmlPc2() {
  return exportrows::Pc2DataRow(Items(*this), exportrows::kCellEndIndented);
}

std::string CTeikiSolid::GetHtmlKeitaiAlarm() { return exportrows::KeitaiAlarm(*this); }

std::string CTeikiSolid::GetHtmlPc2Alarm() { return exportrows::Pc2Alarm(*this); }

// The export rows of the other maintenance and car-wash entries: XML records, the mobile block, the PC2
// table row and the alarm rows.
#include <array>
#include <span>

#include "platform/StringHelpers.h"
#include "records/CTeikiSolid.h"
#include "records/ConstStrings.h"
#include "records/ExportRowsCommon.h"
#include "records/LogListTextsCommon.h"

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

/// The date, odometer and title lines stand above the mobile block's rule.
constexpr std::size_t kKeitaiHeadLines = 3;

}  // namespace

std::string CTeikiSolid::GetXmlLogIchiran() { return exportrows::XmlIchiran(*this, GetStrGaiyou()); }

std::string CTeikiSolid::GetXmlLog() {
  return exportrows::XmlRecord()
      .Add(10, GetStrFromLong(m_nCountALL))
      .Add(9, GetStrFromLong(m_nCount))
      .Add(0, logtexts::DateText(m_dtEventDate))
      .Add(1, m_strOdometer)
      .Add(2, GetEventTitle())
      .Add(36, m_strAlarmItemName)
      .Add(45, GetStrTeikiSyumokuOf(GetTeikiSyubetu()))
      .Add(37, GetStrSagyouSyubetu())
      .Add(38, m_strBrand)
      .Add(5, m_strHinmei)
      .Add(46, m_strShiyouryou)
      .Add(7, m_strShopName)
      .Add(47, m_strSagyouKiroku)
      .Add(3, GetStrGaiyou())
      .Add(8, GetStrFromLong(m_nGoukeiKingaku))
      .Finish();
}

std::string CTeikiSolid::GetXmlAlarm() {
  return exportrows::XmlAlarm(*this, {m_strBrand, m_strHinmei, m_strShiyouryou, m_strSagyouKiroku});
}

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

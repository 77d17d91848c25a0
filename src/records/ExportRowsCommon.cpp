/*
 * Builds the export texts that entries share: mobile lines, PC2 table rows and XML records. The
 * HTML side turns a span of RowItem into text, and AlarmItems supplies one item list for both
 * alarm pages. The XML side chains Add calls on an XmlRecord between its constructor and Finish;
 * AddTeikiBody starts with AddTeikiHead, and XmlAlarm appends the alarm fields to that body.
 */
#include "records/ExportRowsCommon.h"

#include <array>

#include "platform/StringHelpers.h"
#include "records/CLog.h"
#include "records/CTeiki.h"
#include "records/LogListTextsCommon.h"
#include "tables/ConstStrings.h"

namespace exportrows {

// Values go out exactly as given, so text that may hold markup has to be escaped when the items
// are built, as AlarmItems does. No items give an empty string.
std::string KeitaiLines(std::span<const RowItem> items) {
  std::string out;
  for (const RowItem& item : items) {
    out.append(item.title).append(item.separator).append(item.value).append(item.after).append("<br>\n");
  }
  return out;
}

// Uses only the titles, so passing the same items here and to Pc2DataRow keeps headings and cells
// in step.
std::string Pc2HeaderRow(std::span<const RowItem> items) {
  std::string out = "\t<tr>\n";
  for (const RowItem& item : items) out.append("\t\t<th nowrap>").append(item.title).append("</th>\n");
  out += "\t</tr>\n";
  return out;
}

// The cell is opened here but closed by cellEnd, which must therefore carry the closing tag.
std::string Pc2DataRow(std::span<const RowItem> items, std::string_view cellEnd) {
  std::string out = "\t<tr>\n";
  for (const RowItem& item : items) {
    out.append("\t\t<td nowrap>").append(item.value).append(item.after).append(cellEnd);
  }
  out += "\t</tr>\n";
  return out;
}

XmlRecord::XmlRecord(std::string_view name) : m_strName(name) {
  m_strText.append("\t<").append(name).append(">\n");
}

// nTag is an index into g_strXmlTag and must lie within it. Elements appear in the order of the
// calls.
XmlRecord& XmlRecord::Add(int nTag, std::string_view content) {
  m_strText += CLog::MakeXmlElement(g_strXmlTag[nTag], content, 2);
  return *this;
}

// Moves the text out, so call it once, as the last step on a record.
std::string XmlRecord::Finish() {
  m_strText.append("\t</").append(m_strName).append(">\n");
  return std::move(m_strText);
}

std::string XmlIchiran(CKirokubo& entry, std::string_view gaiyou) {
  return XmlRecord()
      .Add(10, GetStrFromLong(entry.m_nCountALL))
      .Add(9, GetStrFromLong(entry.m_nCount))
      .Add(8, GetStrFromLong(entry.m_nGoukeiKingaku))
      .Add(7, entry.m_strShopName)
      .Add(3, gaiyou)
      .Add(2, entry.GetEventTitle())
      .Add(1, entry.m_strOdometer)
      .Add(0, logtexts::DateText(entry.m_dtEventDate))
      .Finish();
}

// The range is tested first: 6 reaches GetStrTenkou, while 7 or -1 gives the error text.
std::string TenkouText(int nTenkou) {
  // GetStrTenkou ends the program outside 0..6; a row must not.
  if (nTenkou < 0 || nTenkou > 6) return "ｴﾗｰ";
  return CLog::GetStrTenkou(nTenkou);
}

XmlRecord& AddTeikiHead(XmlRecord& record, CTeiki& entry) {
  return record.Add(10, GetStrFromLong(entry.m_nCountALL))
      .Add(9, GetStrFromLong(entry.m_nCount))
      .Add(0, logtexts::DateText(entry.m_dtEventDate))
      .Add(1, entry.m_strOdometer)
      .Add(2, entry.GetEventTitle())
      .Add(36, entry.m_strAlarmItemName);
}

// Returns the record it was given, still open, so a caller can add more elements before Finish.
XmlRecord& AddTeikiBody(XmlRecord& record, CTeiki& entry, const TeikiXmlParts& parts) {
  return AddTeikiHead(record, entry)
      .Add(45, CTeiki::GetStrTeikiSyumokuOf(entry.GetTeikiSyubetu()))
      .Add(37, entry.GetStrSagyouSyubetu())
      .Add(38, parts.brand)
      .Add(5, parts.hinmei)
      .Add(46, parts.shiyouryou)
      .Add(7, entry.m_strShopName)
      .Add(47, parts.bikou1)
      .Add(3, entry.GetStrGaiyou())
      .Add(8, GetStrFromLong(entry.m_nGoukeiKingaku));
}

std::string XmlAlarm(CTeiki& entry, const TeikiXmlParts& parts) {
  XmlRecord record;
  // The body already holds the counts, date, odometer and item name. The counts are written again
  // under the same tags 9 and 10, the other three under tags 86, 87 and 79.
  return AddTeikiBody(record, entry, parts)
      .Add(79, entry.m_strAlarmItemName)  // "AlarmSyubetu" carries the item name; "AlarmJouken" the kind
      .Add(80, entry.GetStrAlarmJoutai())
      .Add(81, entry.GetStrAlarmJouken())
      .Add(82, entry.GetStrAlarmChuuihouSetteiHiduke())
      .Add(83, entry.GetStrAlarmKeihouSetteiHiduke(0))
      .Add(84, entry.GetStrAlarmChuuihouSetteiKyori())
      .Add(85, entry.GetStrAlarmKeihouSetteiKyori(0))
      .Add(86, logtexts::DateText(entry.m_dtEventDate))
      .Add(87, entry.m_strOdometer)
      .Add(9, GetStrFromLong(entry.m_nCount))
      .Add(10, GetStrFromLong(entry.m_nCountALL))
      .Finish();
}

namespace {

/// The alarm page's eleven items; the PC2 page writes the distance unit after the odometer.
std::array<RowItem, 11> AlarmItems(CTeiki& entry, bool bWithUnit) {
  // The unit goes in the item's after part, which both row builders write straight behind the
  // value; without it that part is empty.
  return {{
      {g_strColTitleAlarm[6], EscapeXml(entry.m_strAlarmItemName)},
      {g_strColTitleAlarm[9], entry.GetStrAlarmJoutai()},
      {g_strColTitleAlarm[7], entry.GetStrAlarmJouken()},
      {g_strColTitleAlarm[2], entry.GetStrAlarmChuuihouSetteiHiduke()},
      {g_strColTitleAlarm[3], entry.GetStrAlarmKeihouSetteiHiduke(0)},
      {g_strColTitleAlarm[4], entry.GetStrAlarmChuuihouSetteiKyori()},
      {g_strColTitleAlarm[5], entry.GetStrAlarmKeihouSetteiKyori(0)},
      {g_strColTitleAlarm[0], logtexts::DateText(entry.m_dtEventDate)},
      {g_strColTitleAlarm[1], EscapeXml(entry.m_strOdometer), bWithUnit ? entry.GetStrKyoriTanni() : ""},
      {g_strColTitleLog[4], GetStrFromLong(entry.m_nCount)},
      {g_strColTitleLog[5], GetStrFromLong(entry.m_nCountALL)},
  }};
}

}  // namespace

// The temporary array lives until the call returns, which is long enough for the span over it.
std::string KeitaiAlarm(CTeiki& entry) { return KeitaiLines(AlarmItems(entry, false)); }

std::string Pc2Alarm(CTeiki& entry) { return Pc2DataRow(AlarmItems(entry, true), kCellEnd); }

}  // namespace exportrows

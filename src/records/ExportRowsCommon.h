#pragma once
// The frames that every entry class's export rows share: mobile lines, PC2 header and data rows, XML
// records, and the alarm rows of the periodic entries. Used by the entry classes' export-row files only.
#include <span>
#include <string>
#include <string_view>

class CKirokubo;
class CTeiki;

namespace exportrows {

/// One item of a row: the mobile line's label and the PC2 column's title, the value (escaped by the
/// caller where it holds user text) and the text after it. A class builds its header row and its data
/// row from one table of these, so the two cannot drift apart.
struct RowItem {
  std::string_view title;
  std::string value;
  std::string after{};
  std::string_view separator = " : ";  ///< between label and value on a mobile line
};

/// Each item as a mobile line: label, separator, value, text after, "<br>\n".
std::string KeitaiLines(std::span<const RowItem> items);
/// The mobile blocks' rule between the head lines and the rest.
inline constexpr std::string_view kKeitaiRule = "<hr width=\"60%\">\n";

/// "\t<tr>\n", one "\t\t<th nowrap>" title "</th>\n" per item, "\t</tr>\n".
std::string Pc2HeaderRow(std::span<const RowItem> items);
/// "\t<tr>\n", one "\t\t<td nowrap>" value, text after and cellEnd per item, "\t</tr>\n".
std::string Pc2DataRow(std::span<const RowItem> items, std::string_view cellEnd);
inline constexpr std::string_view kCellEnd = "</td>\n";
/// The cell end of most PC2 rows: every cell line after the first begins with four tabs.
inline constexpr std::string_view kCellEndIndented = "</td>\n\t\t";

/// An XML record built element by element, each "\t\t<name>content</name>\n" with escaped content.
class XmlRecord {
 public:
  explicit XmlRecord(std::string_view name = "Log");
  /// The element named by g_strXmlTag[nTag].
  XmlRecord& Add(int nTag, std::string_view content);
  /// The record with its end line.
  std::string Finish();

 private:
  std::string m_strName;
  std::string m_strText;
};

/// The record-list record of every class: the counts, total, shop, the given summary, title, odometer
/// and date.
std::string XmlIchiran(CKirokubo& entry, std::string_view gaiyou);

/// The weather word, or "ｴﾗｰ" for a code outside its table (the rows never end the program).
std::string TenkouText(int nTenkou);

/// What the alarm records of oil and other maintenance entries word differently.
struct TeikiXmlParts {
  std::string_view brand;
  std::string_view hinmei;
  std::string_view shiyouryou;
  std::string_view bikou1;
};
/// The first six elements of every periodic record: the counts, date, odometer, title and item.
XmlRecord& AddTeikiHead(XmlRecord& record, CTeiki& entry);
/// The head, then category, work, brand, name, amount, shop, remark, summary and total: the whole full
/// record of a maintenance entry and the start of every alarm record.
XmlRecord& AddTeikiBody(XmlRecord& record, CTeiki& entry, const TeikiXmlParts& parts);
/// The alarm record of a periodic entry.
std::string XmlAlarm(CTeiki& entry, const TeikiXmlParts& parts);
/// The eleven alarm lines of the mobile alarm page.
std::string KeitaiAlarm(CTeiki& entry);
/// The eleven-cell row of the PC2 alarm page.
std::string Pc2Alarm(CTeiki& entry);

}  // namespace exportrows

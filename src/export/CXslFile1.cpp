/*
 * Writes an XSLT 1.0 style sheet that shows Log records as an HTML table, one column layout per
 * type number. The constructor drives everything: it picks the file name, opens the file through
 * m_file, then writes the declarations and after them the template. Both halves of the table, the
 * heading row and the record row, are generated from the same static column table, reached through
 * GetMaxCountColumn, GetTh and GetTd. The static methods need no object, so the layout can also be
 * queried without creating a file. The two writing steps must run in that order, as the first
 * opens the stylesheet element and the second closes it.
 */
#include "export/CXslFile1.h"

#include <array>
#include <span>
#include <vector>

#include "platform/Seams.h"
#include "tables/ConstStrings.h"

namespace {

// One table column: the heading shown to the reader and the element its cells are read from. Both
// are plain pointers that own nothing, so the strings must outlive the static table.
struct Column {
  const char* title;
  // Used as an XPath step relative to Log, which is case-sensitive: "odometer" and "Odometer"
  // would be two different elements.
  const char* element;
};

// Returns the column list of a type by reference into a static table, so the result stays valid
// between calls and nothing is copied. The position in the list is the position on the page.
const std::vector<Column>& Columns(int iType) {
  const auto& L = g_strColTitleLog;
  const auto& S = g_strColTitleSoukou;
  const auto& K = g_strColTitleKyuuyu;
  const auto& A = g_strColTitleAlarm;
  // Built once, on the first call, with the heading pointers as they are then. The outer index is
  // iType and must keep the same order as kNames in GetFileName. Types 3 and 5 list the same 14
  // columns separately, so a change to one does not reach the other.
  static const std::array<std::vector<Column>, CXslFile1::kTypeCount> kTables = {{
      {{L[0], "EventDate"},
       {L[7], "odometer"},
       {L[1], "EventTitle"},
       {L[3], "Gaiyou"},
       {L[13], "ShopName"},
       {L[24], "GoukeiKingaku"},
       {L[4], "Count"},
       {L[5], "CountALL"}},
      {{S[0], "SyukkoNichiji"},
       {S[1], "SyukkoOdmeter"},
       {S[2], "NyuukoNichiji"},
       {S[3], "odometer"},
       {S[4], "Tenkou"},
       {L[1], "EventTitle"},
       {S[5], "Mokutekichi"},
       {S[6], "Keiro"},
       {S[7], "SoukouSpan"},
       {S[8], "SoukouHeikinSokudo"},
       {S[9], "SoukouJoukyouMemo"},
       {S[10], "SoukouMemo"},
       {S[11], "SoukouHeikinKyori"},
       {S[12], "SoukouKounenpiKyori"},
       {S[13], "SoukouTeinenpiKyori"},
       {S[14], "NenpiHeikin"},
       {S[15], "NenpiHeikinTougai"},
       {S[16], "NenpiSaikou"},
       {S[17], "NenpiSaiaku"},
       {S[18], "NenpiKasou"},
       {S[19], "NenpiKasouRituHeikinnenpi"},
       {S[20], "NenpiKasouRituKounenpi"},
       {S[21], "NenpiKasouRituTeinenpi"},
       {S[22], "NenryouhiKintou"},
       {S[23], "NenryouhiKasou"},
       {S[24], "NenryouTanka"},
       {S[25], "NenryouTankaKonkaiHeikinSoukou"},
       {L[24], "GoukeiKingaku"},
       {L[4], "Count"},
       {L[5], "CountALL"}},
      // Columns 5 and 28 select the same element; column 16 repeats the date.
      {{L[0], "EventDate"},
       {L[1], "EventTitle"},
       {L[7], "odometer"},
       {K[0], "KyuuyuRyou"},
       {K[1], "NenryouTankaKonkai"},
       {K[2], "NenryouGoukeiKingakuKonkai"},
       {K[3], "NenryouKeihiKonkai"},
       {K[4], "NenryouGoukeiKingakuKeihiKomiKonkai"},
       {K[5], "NenryouTenkazaiName"},
       {K[6], "NenryouTenkazaiKingaku"},
       {K[7], "NenryouAndTenkazaiKingaku"},
       {K[8], "NenryouSyurui"},
       {K[9], "Mantan"},
       {K[10], "NenpiSansyutuJogai"},
       {K[11], "NenpiToukeiSansyutuJogai"},
       {L[0], "EventDate"},
       {K[12], "NenpikeiNenpi"},
       {K[13], "Nenpi1"},
       {K[14], "Nenpi2"},
       {K[15], "Nenpi3"},
       {K[19], "Nenpi7"},
       {K[16], "Nenpi4"},
       {K[17], "Nenpi5"},
       {K[18], "Nenpi6"},
       {K[20], "Nenpi8"},
       {K[23], "SoukouKyoriMantanKyuuyuKukan"},
       {K[22], "KyuuyuRyouMantanKyuuyuKukan"},
       {K[21], "NenryouTankaKonkai"},
       {K[24], "NenryouBrandZenkaiMantan"},
       {K[27], "ShopName"},
       {K[28], "ShopBrand"},
       {K[29], "ShopSelf"},
       {K[30], "MantanKyuuyuKukanSoukouJoukyou"},
       {K[31], "MantanKyuuyuKukanSoukouPattern"},
       {K[32], "MantanKyuuyuKukanSoukouAcOffGentei"},
       {K[33], "BikouKyuuyu"},
       {L[4], "Count"},
       {L[5], "CountALL"}},
      {{L[0], "EventDate"},
       {L[7], "odometer"},
       {L[1], "EventTitle"},
       {L[25], "TeikiSyubetu"},
       {L[26], "AlarmItemName"},
       {L[10], "KoukanHojuu"},
       {L[27], "Brand"},
       {L[28], "Hinmei"},
       {L[12], "Shiyouryou"},
       {L[13], "ShopName"},
       {L[15], "Bikou1"},
       {L[24], "GoukeiKingaku"},
       {L[4], "Count"},
       {L[5], "CountALL"}},
      {{L[0], "EventDate"},
       {L[7], "odometer"},
       {L[1], "EventTitle"},
       {L[9], "AlarmItemName"},
       {L[10], "KoukanHojuu"},
       {L[14], "Brand"},
       {L[11], "Hinmei"},
       {L[17], "OilNendo"},
       {L[18], "OilGradeAPI"},
       {L[20], "OilGradeGF"},
       {L[22], "OilGradeJASO"},
       {L[12], "OilShiyouryou"},
       {L[13], "ShopName"},
       {L[15], "OilBikou1"},
       {L[24], "GoukeiKingaku"},
       {L[4], "Count"},
       {L[5], "CountALL"}},
      {{L[0], "EventDate"},
       {L[7], "odometer"},
       {L[1], "EventTitle"},
       {L[25], "TeikiSyubetu"},
       {L[26], "AlarmItemName"},
       {L[10], "KoukanHojuu"},
       {L[27], "Brand"},
       {L[28], "Hinmei"},
       {L[12], "Shiyouryou"},
       {L[13], "ShopName"},
       {L[15], "Bikou1"},
       {L[24], "GoukeiKingaku"},
       {L[4], "Count"},
       {L[5], "CountALL"}},
      // No count columns; the last shows the entry's odometer.
      {{A[6], "AlarmSyubetu"},
       {A[7], "AlarmJouken"},
       {A[2], "AlarmChuuihouSetteiHiduke"},
       {A[3], "AlarmKeihouSetteiHiduke"},
       {A[4], "AlarmChuuihouSetteiKyori"},
       {A[5], "AlarmKeihouSetteiKyori"},
       {A[0], "ZenkaiSagyouHiduke"},
       {A[1], "odometer"}},
  }};
  // Valid types are 0 to 6. The index below has no check of its own, so the code counts on
  // FatalError not coming back. GetTh and GetTd pass through here too, and a bad type then reports
  // this same text.
  if (iType < 0 || iType >= CXslFile1::kTypeCount)
    platform::FatalError("Bad  code nSubItem :CXslFile1::GetMaxCountColumn(int iType)");
  return kTables[static_cast<std::size_t>(iType)];
}

// Shared lookup of GetTh and GetTd; strWhere is the message that tells which of them got the bad
// index. The type is checked first, inside Columns, so a wrong type is reported before a wrong
// column.
const Column& ColumnAt(int iType, int iCount, const char* strWhere) {
  const auto& columns = Columns(iType);
  // The index is zero-based: type 0 has 8 columns, so 0 to 7 pass and 8 is refused. Type 0 with
  // index 1 gives the title L[7] and the element "odometer".
  if (iCount < 0 || static_cast<std::size_t>(iCount) >= columns.size()) platform::FatalError(strWhere);
  return columns[static_cast<std::size_t>(iCount)];
}

}  // namespace

// The members are initialised in their declared order, so m_strFileName is ready when m_file takes
// it. GetFileName also checks iType before m_file is constructed, so a bad type is caught before
// the file is opened.
CXslFile1::CXslFile1(const std::string& strPath, int iType)
    : m_strFolderPath(strPath),
      m_strFileName(GetFileName(iType)),
      m_iType(iType),
      m_file("CXslFile1", "Xsl", strPath, m_strFileName) {
  // Without an open file nothing is written, yet the object is still constructed and no exception
  // is thrown from here.
  if (!m_file.IsOpen()) return;
  SetFileOutXslSengen();
  SetFileOutXslText();
}

std::string CXslFile1::GetFileName(int iType) {
  // Indexed by type in the order of kTables; for example, type 2 pairs "TavimorLogKyuuyu.xsl" with
  // the column list that starts at "EventDate" and has "KyuuyuRyou" fourth.
  static constexpr std::array<const char*, kTypeCount> kNames = {
      "TavimorLogIchiran.xsl",  "TavimorLogSoukou.xsl", "TavimorLogKyuuyu.xsl", "TavimorLogSensya.xsl",
      "TavimorLogTeikiOil.xsl", "TavimorLogTeiki.xsl",  "TavimorLogAlarm.xsl"};
  if (iType < 0 || iType >= kTypeCount)
    platform::FatalError("Bad  code nSubItem :CXslFile1::GetFileName(int iType)");
  return kNames[static_cast<std::size_t>(iType)];
}

// Gives the exclusive upper bound for iCount in GetTh and GetTd, taken from the list itself, so
// adding a column needs no separate count.
int CXslFile1::GetMaxCountColumn(int iType) { return static_cast<int>(Columns(iType).size()); }

std::string CXslFile1::GetTh(int iType, int iCount) {
  return ColumnAt(iType, iCount, "Bad  code iCount :CXslFile1::GetTh(int iType , int iCount)").title;
}

std::string CXslFile1::GetTd(int iType, int iCount) {
  return ColumnAt(iType, iCount, "Bad  code iCount :CXslFile1::GetTd(int iType , int iCount)").element;
}

// Leaves the stylesheet element open for SetFileOutXslText to close. The declared encoding has to
// agree with the bytes that reach the file, because an XML parser decodes the column headings by
// it. The parameter mySort is declared at the top level so that whoever runs the transformation
// can set it.
void CXslFile1::SetFileOutXslSengen() {
  m_file.WritePiece(
      "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n"
      "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">\n"
      "<xsl:output method=\"html\" version=\"4.01\" indent=\"yes\" />\n"
      "<xsl:param name=\"mySort\"></xsl:param>\n",
      512, "CXslFile1::SetFileOutXslSengen(void)");
}

// Assembles the whole template in memory and hands it over in one piece. Both loops run over the
// same n and index, which keeps each heading above its own cells.
void CXslFile1::SetFileOutXslText() {
  const int n = GetMaxCountColumn(m_iType);
  std::string text =
      "<xsl:template match=\"/\">\n<html "
      "lang=\"ja\">\n<head>\n<title>TavimorLogIchiran.xsl</title>\n</head>\n"
      "<body>\n\t<table>\n    <tr>\n";
  // Headings are pasted in as they stand, so each must already be valid XML text, without a bare <
  // or &.
  for (int i = 0; i < n; ++i) text += "      <th>" + GetTh(m_iType, i) + "</th>\n";
  // The braces make the order an attribute value template, so mySort has to hold "ascending" or
  // "descending". Sorting as numbers puts 900 before 1000, where a text sort would put 1000 first.
  // The sort key is the same for every type, so each Log needs an odometer child to be placed by
  // it.
  text +=
      "   </tr>\n\t<xsl:for-each select=\"//Log\">\n\t\t<xsl:sort select=\"odometer\" data-type=\"number\" "
      "order=\"{$mySort}\"/>\n\t\t<tr>\n";
  // A Log without the named element yields an empty cell rather than a missing one, so the later
  // columns stay aligned.
  for (int i = 0; i < n; ++i) text += "\t\t\t<td><xsl:value-of select=\"" + GetTd(m_iType, i) + "\"/></td>\n";
  text += "\t\t</tr>\n\t</xsl:for-each>\n\t</table>\n</body>\n</html>\n</xsl:template>\n</xsl:stylesheet>\n";
  m_file.WritePiece(text, 4096, "CXslFile1::SetFileOutXslText(void)");
}

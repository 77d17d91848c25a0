/*
 * Writes one page of the pc1 browse data while the object is being constructed: a menu bar, and
 * under it either a table that the page's script builds from an XML and an XSL file, or an SVG
 * graph. The page type is an index into kPages, whose row supplies the file names, tab label and
 * table width. FileOutSelected writes the pieces in page order. Their order matters, because one
 * piece opens elements that a later one closes.
 */
#include "export/CHtmlFile1.h"

#include <array>

#include "platform/Seams.h"
#include "platform/StringHelpers.h"
#include "tables/ConstStrings.h"

namespace {

struct PageType {
  const char* page;
  const char* table;  ///< the XML and XSL base name; nullptr on a graph page
  const char* width;
  const char* label;
};
// The row position is the type number and also the position of the tab in the menu bar, so moving
// a row changes both. A null table marks a graph page and decides which pieces are written for it.
constexpr std::array<PageType, CHtmlFile1::kTypeCount> kPages = {{
    {"TavimorLogIchiranPage.html", "TavimorLogIchiran", "950", "一 覧"},
    {"TavimorLogSoukouPage.html", "TavimorLogSoukou", "3000", "走 行"},
    {"TavimorLogKyuuyuPage.html", "TavimorLogKyuuyu", "3500", "給 油"},
    {"TavimorLogSensyaPage.html", "TavimorLogSensya", "1500", "洗 車"},
    {"TavimorLogTeikiOilPage.html", "TavimorLogTeikiOil", "1500", "ｵｲﾙ交換"},
    {"TavimorLogTeikiPage.html", "TavimorLogTeiki", "1500", "定期交換"},
    {"TavimorLogAlarmPage.html", "TavimorLogAlarm", "950", "アラーム"},
    {"TavimorLogNenpiGraphPage.html", nullptr, "950", "燃費ｸﾞﾗﾌ"},
    {"TavimorLogSoukouGraphPage.html", nullptr, "950", "走行ｸﾞﾗﾌ"},
}};

// strWhere is the caller's own message, so the error names the method that was given the bad type.
// The range is tested before the cast, which would turn -1 into a huge index.
const PageType& Page(int nType, const char* strWhere) {
  if (nType < 0 || nType >= CHtmlFile1::kTypeCount) platform::FatalError(strWhere);
  return kPages[static_cast<std::size_t>(nType)];
}

// A graph page has no XML or XSL file, so asking for one is treated like a bad type. The callers
// build a std::string from the result, which must not be done from a null pointer.
const char* Table(int nType, const char* strWhere) {
  const char* table = Page(nType, strWhere).table;
  if (table == nullptr) platform::FatalError(strWhere);
  return table;
}

}  // namespace

// m_strFileName has to be initialised before m_file, which opens the file under that name. The
// type and the log count must be set before FileOutSelected runs, because the writing methods read
// them from the members.
CHtmlFile1::CHtmlFile1(const std::string& strFolderPath, int nType, int nLogCount)
    : m_strFolderPath(strFolderPath),
      m_strFileName(GetFileName(nType)),
      m_nType(nType),
      m_nLogCount(nLogCount),
      m_file("CHtmlFile1", "Html", strFolderPath, m_strFileName) {
  if (m_file.IsOpen()) FileOutSelected(nType);
}

std::string CHtmlFile1::GetFileName(int nType) {
  return Page(nType, "Bad  code nSubItem :CHtmlFile1::GetFileName(int nType)").page;
}

std::string CHtmlFile1::GetXslFileName(int nType) {
  return std::string(Table(nType, "Bad  code nSubItem :CHtmlFile1::GetXslFileName(int nType)")) + ".xsl";
}

// Type 1 gives "TavimorLogSoukou.xml", which shares its base name with "TavimorLogSoukou.xsl". The
// page script loads the two as a pair.
std::string CHtmlFile1::GetXmlFileName(int nType) {
  return std::string(Table(nType, "Bad  code nSubItem :CHtmlFile1::GetXmlFileName(int nType)")) + ".xml";
}

// The target is a bare file name, so the links work only while the pages lie in one folder.
std::string CHtmlFile1::GetALink(int nType) {
  const PageType& page = Page(nType, "Bad  code nSubItem :CHtmlFile1::GetALink(int nType)");
  return std::string("<A href=\"") + page.page + "\">" + page.label + "</A>";
}

// Gives the label as an anchor without a target, for the tab of the page being shown.
std::string CHtmlFile1::GetANoLink(int nType) {
  return std::string("<A>") + Page(nType, "Bad  code nSubItem :CHtmlFile1::GetANoLink(int nType)").label +
         "</A>";
}

void CHtmlFile1::FileOutSelected(int nType) {
  const char* strWhere = "Bad  code nSubItem :CHtmlFile1::FileOutSelected(int nType)";
  // Looked up before the first write, so a bad type is reported before any text goes out.
  const PageType& page = Page(nType, strWhere);
  SetFileOutHtmlSengenIchiran();
  // Graph pages must skip this, since the XSL and XML names would end in FatalError. Their script
  // element then holds nothing but the comment line that SetFileOutHtmlStyle begins with.
  if (page.table != nullptr) SetFileOutHtmlKansuu1();
  SetFileOutHtmlStyle();
  SetFileOutHtmlText();
  if (page.table != nullptr) {
    SetFileOutHtmlText2();
  } else {
    // Every graph type other than kNenpiGraph gets the driving graph, so a further graph page
    // would need its own choice here.
    SetFileOutHtmlText2NenpiGraph(nType == kNenpiGraph ? "TavimorLogNenpi.svg" : "TavimorLogSoukou.svg",
                                  m_nLogCount);
  }
}

// Leaves the head and script elements open. SetFileOutHtmlStyle closes them, with the sort
// function written in between on table pages.
void CHtmlFile1::SetFileOutHtmlSengenIchiran() {
  m_file.WritePiece(
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n"
      "<html>\n"
      "\t<head>\n"
      "\t\t<link rel=\"stylesheet\" type=\"text/css\" href=\"TavimorBrowse.css\">\n"
      "\t\t<meta http-equiv=\"content-type\" content=\"text/html;charset=Shift_JIS\">\n"
      "\t\t<script type=\"text/JScript\">\n",
      512, "CHtmlFile1::SetFileOutHtmlSengenIchiran(void)");
}

// Writes the function that transforms the XML with the XSL and puts the result in the table area.
// The button's text is its state and names the order to be applied next. The page starts with 昇順,
// so the call on load sorts ascending and changes the text to 降順. The first click then sorts with
// the passed "descending" and sets 昇順 again. The second click also passes "descending", but the 昇順
// case replaces it with "ascending".
void CHtmlFile1::SetFileOutHtmlKansuu1() {
  const std::string xsl = GetXslFileName(m_nType);
  const std::string xml = GetXmlFileName(m_nType);
  // Loading is set to synchronous for both documents, because the lines after each load use its
  // content at once.
  const std::string text =
      "<!--\n"
      "function LogSortGo(sortKind){\n"
      "\t\tvar xslt=new ActiveXObject(\"MSXML2.XSLTemplate\");\n"
      "\t\t\tvar xsldoc=new ActiveXObject(\"MSXML2.FreeThreadedDOMDocument\");\n"
      "\t\t\tvar xmldoc=new ActiveXObject(\"MSXML2.DOMDocument\");\n"
      "\t\t\txsldoc.async = false;\n"
      "\t\t\txsldoc.load(\"" +
      xsl +
      "\");\n"
      "\t\t\txslt.stylesheet = xsldoc;\n"
      "\t\t\txmldoc.async = false;\n"
      "\t\t\txmldoc.load(\"" +
      xml +
      "\");\n"
      "\t\t\tvar xslproc = xslt.createProcessor();\n"
      "\t\t\txslproc.input = xmldoc\n"
      "\t\t\tswitch(document.getElementById(\"LogSortSoukou\").innerHTML){\n"
      "\t\t\t\tcase \"降順\":\n"
      "\t\t\t\t\txslproc.addParameter(\"mySort\",sortKind);\n"
      "\t\t\t\t\txslproc.transform();\n"
      "\t\t\t\t\tdocument.getElementById(\"LogSortSoukou\").innerHTML=\"昇順\"\n"
      "\t\t\t\t\tdocument.getElementById(\"LogSortSoukou\").style.backgroundColor=\"skyblue\";\n"
      "\t\t\t\t\tbreak;\n"
      "\t\t\t\tcase \"昇順\":\n"
      "\t\t\t\t\tsortKind=\"ascending\";\n"
      "\t\t\t\t\txslproc.addParameter(\"mySort\",sortKind);\n"
      "\t\t\t\t\txslproc.transform();\n"
      "\t\t\t\t\tdocument.getElementById(\"LogSortSoukou\").innerHTML=\"降順\";\n"
      "\t\t\t\t\tdocument.getElementById(\"LogSortSoukou\").style.backgroundColor=\"LightGreen\";\n"
      "\t\t\t\t\tbreak;\n"
      "\t\t\t\tdefault:\n"
      "\t\t\t\t\tbreak;\n"
      "\t\t\t}\n"
      "\t\t\tvar resultData=xslproc.output;\n"
      "\t\t\tdocument.getElementById(\"tableArea\").innerHTML=resultData;\n"
      "}\n";
  m_file.WritePiece(text, 2048, "CHtmlFile1::SetFileOutHtmlKansuu1(void)");
}

// The first line ends the HTML comment that SetFileOutHtmlKansuu1 opened around the script; its
// two slashes make the script engine skip it. The width comes from the page's row, so type 1 gives
// tables of 3000px, and the rule applies to every table on the page.
void CHtmlFile1::SetFileOutHtmlStyle() {
  const char* width = Page(m_nType, "Bad  code nSubItem :CHtmlFile1::SetFileOutHtmlStyle(void)").width;
  const std::string text =
      "//-->\n"
      "\t\t</script>\n"
      "\t\t<style type=\"text/css\"> \n"
      "\t\t<!-- table{width:" +
      std::string(width) +
      "px;}\n"
      "\t\t\tth{font-size:x-small;padding:3px;border-width:3px;background-color:#6495ed;color:black;}\n"
      "\t\t\ttd{font-size:x-small;padding-left:10px;padding-top:3px;padding-bottom:3px;padding-left:10px;"
      "border-width:5px;background-color:#dcdcdc;}\n"
      "\t\t\th1 {color:#00ff66;font-size:x-small;}\n"
      "\t\t-->\n"
      "\t\t</style>\n"
      "\t</head>\n";
  m_file.WritePiece(text, 1024, "CHtmlFile1::SetFileOutHtmlStyle(void)");
}

void CHtmlFile1::SetFileOutHtmlText() {
  std::array<std::string, kTypeCount> ids;
  std::array<std::string, kTypeCount> contents;
  for (int t = 0; t < kTypeCount; ++t) {
    // On page type 1, tab 1 gets the selected id and a plain label, while the other tabs get the
    // non-selected id and a link. The style sheet colours the tabs by these ids.
    const bool own = t == m_nType;
    ids[static_cast<std::size_t>(t)] = own ? "TdTableMenuTabSelect" : "TdTableMenuTabNonSelect";
    contents[static_cast<std::size_t>(t)] = own ? GetANoLink(t) : GetALink(t);
  }
  // The graph pages have no sort function to call when they load.
  const bool tablePage = kPages[static_cast<std::size_t>(m_nType)].table != nullptr;
  // The table area is written without rows, so this call on load is what fills it. Without it a
  // table page would stay empty until the button is pressed.
  std::string text = tablePage ? "\t<body onload=\"LogSortGo('ascending');\" " : "\t<body ";
  text +=
      "vLink=\"#000099\" aLink=\"red\" link=\"#000033\" bgColor=\"#ffffff\">\n"
      "\t\t<TABLE id=\"TableMenu\" align=\"left\" cellSpacing=\"0\" cellPadding=\"0\">\n"
      "\t\t\t<TR>\n"
      "\t\t\t\t<TD id=\"TdTableMenuTitle\" vAlign=\"bottom\" noWrap "
      "align=\"center\"><STRONG>Tavimor</STRONG></FONT></TD>\n"
      "\t\t\t\t<TD id=\"TdTableMenuUpper1\" vAlign=\"bottom\" noWrap align=\"center\" colSpan=\"9\"></TD>\n"
      "\t\t\t\t<TD id=\"TdTableMenuSubMenu\" noWrap align=\"center\" colSpan=\"9\">\n"
      "\t\t\t\t\t</TD>\n"
      "\t\t\t\t<TD id=\"TdTableMenuUpperHomeLink\" noWrap align=\"center\"><P><A href=\"";
  text += g_strAppInfo[4];
  text +=
      "\">home</A></FONT></P>\n"
      "\t\t\t\t</TD>\n"
      "\t\t\t</TR>\n"
      "\t\t\t<TR>\n"
      "\t\t\t\t<TD id=\"TdTableMenuVersion\" vAlign=\"bottom\" noWrap align=\"center\"><P align=\"center\">";
  text += std::string(g_strAppInfo[1]) + "&nbsp;\n\t\t\t\t\t\t" + g_strAppInfo[2] + "</P>\n\t\t\t\t</TD>\n";
  // Each tab is followed by a spacer cell, so one page type takes up two columns of the menu
  // table.
  for (std::size_t t = 0; t < ids.size(); ++t) {
    text += "\t\t\t\t<TD id=\"" + ids[t] + "\" noWrap align=\"center\">" + contents[t] + "</FONT></TD>\n";
    text += "\t\t\t\t<TD id=\"TdTableMenuSpace\" noWrap align=\"center\"></TD>\n";
  }
  // The bar spans 20 columns: the version cell, nine tabs with nine spacers, and this filler cell.
  // The first row reaches the same 20 with 1 + 9 + 9 + 1. Another page type adds two columns, so
  // these spans have to grow with it.
  text +=
      "\t\t\t\t<TD id=\"TdTableMenuNoUse\" bgColor=\"#ffffff\" width=\"3000px\"></TD>\n"
      "\t\t\t</TR>\n"
      "\t\t\t<TR>\n"
      "\t\t\t\t<TD id=\"TdTableMenuBar\" noWrap align=\"center\" colSpan=\"20\"></TD>\n"
      "\t\t\t</TR>\n"
      "\t\t</TABLE>\n"
      "\t\t<br clear=\"left\">\n";
  m_file.WritePiece(text, 10240, "CHtmlFile1::SetFileOutHtmlText(void)");
}

// The script finds the button and the area by the ids LogSortSoukou and tableArea. The button text
// must match one of the script's case labels exactly, or no sorting branch is taken. This piece
// also closes the body and the page.
void CHtmlFile1::SetFileOutHtmlText2() {
  m_file.WritePiece(
      "\t\t<P align=\"right\">\n"
      "\t\t\t<button id=\"LogSortSoukou\" onclick=\"LogSortGo('descending');\" "
      "type=\"button\">昇順</button>\n"
      "\t\t</P>\n"
      "\t\t<div id=\"tableArea\"><FONT face=\"MS UI Gothic\"> </FONT></div>\n"
      "\t\t<br clear=\"left\">\n"
      "\t\t<table align=\"left\" cellSpacing=\"0\" cellPadding=\"0\">\n"
      "\t\t\t<tr>\n"
      "\t\t\t\t<td id=\"TdTableMenuBar\"></td>\n"
      "\t\t\t</tr>\n"
      "\t\t</table>\n"
      "\t</body>\n"
      "</html>\n",
      1024, "CHtmlFile1::SetFileOutHtmlText2(void)");
}

// Takes the place of SetFileOutHtmlText2 on graph pages and likewise closes the page.
void CHtmlFile1::SetFileOutHtmlText2NenpiGraph(const std::string& strGraphFile, int nLogCount) {
  // Each log adds 15 pixels to a base of 220: 100 logs give 1720px, and none still give 220px. The
  // cast comes first so that the product is formed as a long.
  const long height = static_cast<long>(nLogCount) * 15 + 220;
  m_file.WritePiece("\t\t<object type=\"image/svg+xml\" data=\"" + strGraphFile +
                        "\" style=\"position:absolute;margin-top:0px;margin-left:0px;width:1000px;height:" +
                        GetStrFromLong(height) + "px;\"></object>\n\t</body>\n</html>\n",
                    1024, "CHtmlFile1::SetFileOutHtmlText2NenpiGraph(void)");
}

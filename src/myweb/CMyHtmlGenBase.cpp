/*
 * Builds HTML text tag by tag and sends it to m_file. Opening methods write their tag and then
 * raise m_nIndentLevel; the matching End methods lower it first, so a closing tag lines up with
 * its opening one, and calls must come in balanced pairs. Element text passes through Text, which
 * obeys m_nEntityFlg, while addresses, alt texts and meta values pass through Attr, which ignores
 * that flag. Ids, classes and ready-made attribute strings go out as given. Initialize has to run
 * before the first tag, since it opens the file.
 */
#include "myweb/CMyHtmlGenBase.h"

#include "platform/StringHelpers.h"

CMyHtmlGenBase::CMyHtmlGenBase()
    : m_file({.openFailure = "Htmlファイルの保存に失敗しました。 CMyHtmlGenBase::Initialize",
              .bufferOver = "Buffer Count Over CMyHtmlGenBase::SetFileOutText(CString strFileOutText)",
              .openFailureOnce = true}) {}

void CMyHtmlGenBase::Initialize(const std::string& strDataPath, const std::string& strFileName,
                                const std::string& strCarName3) {
  m_strDataPath = strDataPath;
  // Folder and name are simply joined, so strDataPath must end with its separator: "web/" and
  // "top" give "web/top" here and "top.html" in m_strFileName.
  m_strFilePath = strDataPath + strFileName;
  m_strFileName = strFileName + ".html";
  m_strCarName3 = strCarName3;
  // Opens the folder plus m_strFileName, which has its extension by now; m_strFilePath would lack
  // the ".html".
  m_file.Open(strDataPath, strDataPath + m_strFileName);
}

void CMyHtmlGenBase::ConvertEntity(std::string& strText) const {
  // A flag value other than 1 leaves the text untouched.
  if (m_nEntityFlg == 1) strText = EscapeHtml(strText);
}

std::string CMyHtmlGenBase::GetOneLine(std::string& strText) {
  // "a\nb" returns "a" and leaves "b". "a\n" leaves an empty text just as "a" does, so a caller
  // looping until the text is empty gets no extra blank line for a final LF.
  const std::size_t lf = strText.find('\n');
  std::string line = strText.substr(0, lf);
  strText = lf == std::string::npos ? std::string() : strText.substr(lf + 1);
  return line;
}

// Converts a copy, because ConvertEntity edits its argument in place and the caller's text must
// stay as it was.
std::string CMyHtmlGenBase::Text(const std::string& text) const {
  std::string converted = text;
  ConvertEntity(converted);
  return converted;
}

std::string CMyHtmlGenBase::Attr(const std::string& value) { return EscapeHtml(value); }

// Written without a level, so it gets no TAB whatever m_nIndentLevel holds.
void CMyHtmlGenBase::doctype() {
  SetFileOutText(
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 "
      "Transitional//EN\"\"http://www.w3.org/TR/html4/loose.dtd\">");
}
void CMyHtmlGenBase::html() { Open("<html lang=\"ja\">"); }
void CMyHtmlGenBase::htmlEnd() { CloseTag("</html>"); }
void CMyHtmlGenBase::head() { Open("<head>"); }
void CMyHtmlGenBase::headEnd() { CloseTag("</head>"); }
void CMyHtmlGenBase::title(const std::string& text) { Line("<title>" + Text(text) + "</title>"); }
void CMyHtmlGenBase::meta(const std::string& content, const std::string& httpEquiv) {
  Line("<meta http-equiv=\"" + Attr(httpEquiv) + "\" content=\"" + Attr(content) + "\">");
}
void CMyHtmlGenBase::link(const std::string& rel, const std::string& address, const std::string& type) {
  Line("<link rel=\"" + rel + "\" type=\"" + type + "\" href=\"" + Attr(address) + "\">");
}
void CMyHtmlGenBase::body() { Open("<body>"); }
void CMyHtmlGenBase::bodyEnd() { CloseTag("</body>"); }
void CMyHtmlGenBase::br() { Line("<br>"); }
void CMyHtmlGenBase::a(const std::string& address, const std::string& text) {
  Line("<a href=\"" + Attr(address) + "\">" + Text(text) + "</a>");
}
void CMyHtmlGenBase::pId(const std::string& id) { Open("<p id=\"" + id + "\">"); }
void CMyHtmlGenBase::pClass(const std::string& cls) { Open("<p class=\"" + cls + "\">"); }
void CMyHtmlGenBase::pAlign(const std::string& align) { Open("<p align=\"" + align + "\">"); }
// Opens and closes the element in one line, so the level stays as it is and no pEnd may follow;
// pId is the form for nested content.
void CMyHtmlGenBase::pIdText(const std::string& id, const std::string& text) {
  Line("<p id=\"" + id + "\">" + Text(text) + "</p>");
}
void CMyHtmlGenBase::pClassText(const std::string& cls, const std::string& text) {
  Line("<p class=\"" + cls + "\">" + Text(text) + "</p>");
}
void CMyHtmlGenBase::pEnd() { CloseTag("</p>"); }
void CMyHtmlGenBase::h1Id(const std::string& id, const std::string& text) {
  Line("<h1 id=\"" + id + "\">" + Text(text) + "</h1>");
}
void CMyHtmlGenBase::hr(const std::string& id, const std::string& attributes) {
  Line("<hr id=\"" + id + "\" " + attributes + ">");
}
void CMyHtmlGenBase::comment(const std::string& text) { Line("<!--" + Text(text) + "-->"); }
// The attributes follow the closing quotation mark directly, so a string that is not empty must
// begin with a space, as in " border=\"1\"". hr, trAttr and tdAttr put that space in themselves.
void CMyHtmlGenBase::tableId(const std::string& id, const std::string& attributes) {
  Open("<table id=\"" + id + "\"" + attributes + ">");
}
void CMyHtmlGenBase::tableClass(const std::string& cls, const std::string& attributes) {
  Open("<table class=\"" + cls + "\"" + attributes + ">");
}
void CMyHtmlGenBase::tableEnd() { CloseTag("</table>"); }
void CMyHtmlGenBase::tr() { Open("<tr>"); }
void CMyHtmlGenBase::trAttr(const std::string& attributes) { Open("<tr " + attributes + ">"); }
void CMyHtmlGenBase::trEnd() { CloseTag("</tr>"); }
void CMyHtmlGenBase::td() { Open("<td>"); }
void CMyHtmlGenBase::tdAttr(const std::string& attributes) { Open("<td " + attributes + ">"); }
void CMyHtmlGenBase::tdColspan(const std::string& columns) { Open("<td colspan=\"" + columns + "\">"); }
void CMyHtmlGenBase::tdClass(const std::string& cls) { Open("<td class=\"" + cls + "\">"); }
void CMyHtmlGenBase::tdClassText(const std::string& cls, const std::string& text) {
  Line("<td class=\"" + cls + "\">" + Text(text) + "</td>");
}
void CMyHtmlGenBase::tdEnd() { CloseTag("</td>"); }
void CMyHtmlGenBase::spanClass(const std::string& cls, const std::string& text) {
  Line("<span class=\"" + cls + "\">" + Text(text) + "</span>");
}
void CMyHtmlGenBase::img(const std::string& address, const std::string& alt, const std::string& width,
                         const std::string& height) {
  Line("<img src=\"" + Attr(address) + "\" alt=\"" + Attr(alt) + "\" width=\"" + width + "\" height=\"" +
       height + "\" >");
}
// The name is the date without leading zeros, then the text: 5 March 2008 and "Oil" give
// "2008.3.5Oil". dateAnchorHref builds its part after "#" in the same way, so a change to the
// format or the order must be made in both.
void CMyHtmlGenBase::dateAnchorName(const std::string& cls, const std::string& text,
                                    const COleDateTime& date) {
  Line("<span class=\"" + cls + "\"><a name=\"" + Attr(date.Format("%#Y.%#m.%#d") + text) + "\">" +
       Text(text) + "</a></span>");
}
void CMyHtmlGenBase::dateAnchorHref(const std::string& cls, const std::string& text, const COleDateTime& date,
                                    const std::string& pageAddress) {
  Line("<span class=\"" + cls + "\"><a href=\"" +
       Attr(pageAddress + "#" + date.Format("%#Y.%#m.%#d") + text) + "\">" + Text(text) + "</a></span>");
}

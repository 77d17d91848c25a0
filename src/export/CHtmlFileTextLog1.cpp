/*
 * Writes a plain log page piece by piece, in two layouts: a centred one for keitai1 and a
 * left-aligned one with an optional table for pc2. Constructing the object sets up the file but
 * adds no text; the caller then writes the head, the body texts and the closing link. The head
 * leaves the body element open and the closing link ends the document, so the calls must come in
 * that order and the layouts should not be mixed. The escaped nickname is kept in the object for
 * the head.
 */
#include "export/CHtmlFileTextLog1.h"

#include "platform/Seams.h"
#include "platform/StringHelpers.h"

namespace {

// Bounds each fixed piece. The head holds the title and the nickname twice each, once in the title
// element and once in the body, so both count double.
constexpr std::size_t kStepLimit = 1024;
constexpr std::size_t kLineLimit = 2048;
// Passed by both head writers, so it does not tell which layout was being written.
constexpr std::string_view kSengen = "CHtmlFileTextLog1::SetFileOutHtmlSengen(CString strHtmlTitle)";

}  // namespace

CHtmlFileTextLog1::CHtmlFileTextLog1(const std::string& strFolderPath, const std::string& strFileName,
                                     std::string_view strAisyou)
    : m_strFolderPath(strFolderPath),
      m_strFileName(strFileName),
      m_strAisyou(EscapeXml(strAisyou)),
      m_file("CHtmlFileTextLog1", "Html", strFolderPath, strFileName) {}

// Reads the clock at each call, so the page shows the day on which its head is written.
std::string CHtmlFileTextLog1::GetLastUpdateText() {
  return "Last Update " + platform::Now().Format("%Y/%m/%d%a");
}

// Returns early when the file is not open, before any text is built. Only the nickname has been
// escaped; the title goes in as it is, so markup characters in it must already be escaped.
void CHtmlFileTextLog1::SetFileOutHtmlSengen(std::string_view strHtmlTitle) {
  if (!m_file.IsOpen()) return;
  const std::string title(strHtmlTitle);
  m_file.WritePiece("<html>\n<head>\n<title>" + title + " - " + m_strAisyou +
                        "</title>\n</head>\n<body>\n<center>\n" + title + "<br>\n" + m_strAisyou + "<br>\n" +
                        GetLastUpdateText() + "</center><br>\n" + "<hr size=\"5\">",
                    kStepLimit, kSengen);
}

void CHtmlFileTextLog1::SetFileOutHtmlSengenPc2(std::string_view strHtmlTitle) {
  if (!m_file.IsOpen()) return;
  const std::string title(strHtmlTitle);
  m_file.WritePiece("<html>\n<head>\n<title>" + title + "　－　" + m_strAisyou +
                        "</title>\n</head>\n<body>\n" + title + "　－　" + m_strAisyou + "　（　" +
                        GetLastUpdateText() + "　）<br>\n" + "<hr size=\"5\">\n",
                    kStepLimit, kSengen);
}

// Opens the table that the row texts go into; SetFileOutHtmlTableEndPc2 must follow the last row
// and precede the closing link.
void CHtmlFileTextLog1::SetFileOutHtmlTableTopPc2() {
  m_file.WritePiece("<table border=\"1\" rules=\"all\">", kStepLimit,
                    "CHtmlFileTextLog1::SetFileOutHtmlTableTopPc2()");
}

void CHtmlFileTextLog1::SetFileOutHtmlTableEndPc2() {
  m_file.WritePiece("</table>", kStepLimit, "CHtmlFileTextLog1::SetFileOutHtmlTableEndPc2()");
}

// The limit holds for each line and not for the whole text, so a long log can be passed in one
// call if its lines are short.
void CHtmlFileTextLog1::SetFileOutText(std::string_view strFileOutText) {
  m_file.WriteLines(strFileOutText, kLineLimit, "CHtmlFileTextLog1::SetFileOutText(CString strFileOutText)");
}

// Ends the document, so it has to be the last write. Address and link text are inserted unescaped.
void CHtmlFileTextLog1::SetFileOutHtmlOwariKeitai1(std::string_view strHREF, std::string_view strLinkTite) {
  if (!m_file.IsOpen()) return;
  m_file.WritePiece("<hr size=\"5\">\n<center>\n<p><a href=\"" + std::string(strHREF) + "\">" +
                        std::string(strLinkTite) + "</a></p><br>\n</center>\n</body>\n</html>\n",
                    kStepLimit,
                    "CHtmlFileTextLog1::SetFileOutHtmlOwariKeitai1(CString strHREF, CString strLinkTite )");
}

void CHtmlFileTextLog1::SetFileOutHtmlOwariPc2(std::string_view strHREF, std::string_view strLinkTite) {
  if (!m_file.IsOpen()) return;
  m_file.WritePiece("<hr size=\"5\">\n<p><a href=\"" + std::string(strHREF) + "\">" +
                        std::string(strLinkTite) + "</a></p><br>\n</body>\n</html>\n",
                    kStepLimit,
                    "CHtmlFileTextLog1::SetFileOutHtmlOwariPc2(CString strHREF, CString strLinkTite )");
}

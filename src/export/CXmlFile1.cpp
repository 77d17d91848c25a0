/*
 * Writes an XML table step by step through one BrowseFile. The caller writes the declaration, one
 * style-sheet instruction, the opening root tag, the records and the closing root tag, in that
 * order; nothing here checks it.
 */
#include "export/CXmlFile1.h"

namespace {

constexpr std::size_t kFixedLimit = 256;

}  // namespace

CXmlFile1::CXmlFile1(const std::string& strPath, const std::string& strFileName)
    : m_strFolderPath(strPath),
      m_strFileName(strFileName),
      m_file("CXmlFile1", "Xml", strPath, strFileName) {}

// XML allows the declaration only at the very start of a file, so this must be the first write.
// The records must be in the Shift_JIS encoding it names.
void CXmlFile1::SetFileOutXmlSengen() {
  m_file.WritePiece("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n", kFixedLimit,
                    "CXmlFile1::SetFileOutXmlSengen(void)");
}

// Shared by the seven public variants, which differ just in the strWhere they pass on.
void CXmlFile1::XslShitei(std::string_view strWhere) {
  m_file.WritePiece("<?xml-stylesheet type=\"text/xsl\" href=\"TavimorLogIchiran.xsl\"?>\n", kFixedLimit,
                    strWhere);
}

void CXmlFile1::SetFileOutXslShitei() { XslShitei("CXmlFile1::SetFileOutXslShitei(void)"); }
void CXmlFile1::SetFileOutXslShiteiSoukou() { XslShitei("CXmlFile1::SetFileOutXslShiteiSoukou(void)"); }
void CXmlFile1::SetFileOutXslShiteiTeikiOil() { XslShitei("CXmlFile1::SetFileOutXslShiteiTeikiOil(void)"); }
void CXmlFile1::SetFileOutXslShiteiTeikiSolid() {
  XslShitei("CXmlFile1::SetFileOutXslShiteiTeikiSolid(void)");
}
void CXmlFile1::SetFileOutXslShiteiTeikiSensya() {
  XslShitei("CXmlFile1::SetFileOutXslShiteiTeikiSensya(void)");
}
void CXmlFile1::SetFileOutXslShiteiKyuuyu() { XslShitei("CXmlFile1::SetFileOutXslShiteiKyuuyu(void)"); }
void CXmlFile1::SetFileOutXslShiteiAlarm() { XslShitei("CXmlFile1::SetFileOutXslShiteiAlarm(void)"); }

// The name is inserted unchecked, so both calls must pass the same valid element name.
void CXmlFile1::SetFileOutRootTag(std::string_view strRootName, bool bEND) {
  m_file.WritePiece((bEND ? "</" : "<") + std::string(strRootName) + ">\n", kFixedLimit,
                    "CXmlFile1::SetFileOutRootTag(CString strRootName, bool bEND)");
}

// Records go in as they are, so their values must already be escaped.
void CXmlFile1::SetFileOutText(std::string_view strFileOutText) {
  m_file.WriteLines(strFileOutText, 2048, "CXmlFile1::SetFileOutText(CString strFileOutText)");
}

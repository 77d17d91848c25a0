#pragma once
// One XML table of the pc1 browse data: the declaration, the style-sheet instruction, the root element
// and the records the entries return.
#include <string>
#include <string_view>

#include "export/BrowseFile.h"

class CXmlFile1 {
 public:
  /// Makes the folder and creates strPath + strFileName; writes nothing yet.
  CXmlFile1(const std::string& strPath, const std::string& strFileName);

  void SetFileOutXmlSengen();
  // One style-sheet instruction per table; all seven name TavimorLogIchiran.xsl.
  void SetFileOutXslShitei();
  void SetFileOutXslShiteiSoukou();
  void SetFileOutXslShiteiTeikiOil();
  void SetFileOutXslShiteiTeikiSolid();
  void SetFileOutXslShiteiTeikiSensya();
  void SetFileOutXslShiteiKyuuyu();
  void SetFileOutXslShiteiAlarm();
  /// "<root>\n", or "</root>\n" when bEND.
  void SetFileOutRootTag(std::string_view strRootName, bool bEND);
  /// Each line with its own LF; a line of 2048 bytes or more with its LF ends the run.
  void SetFileOutText(std::string_view strFileOutText);

  std::string m_strFolderPath;
  std::string m_strFileName;

 private:
  void XslShitei(std::string_view strWhere);

  BrowseFile m_file;
};

#pragma once
// The nine pages of the pc1 browse data: seven table pages that transform their XML table with its
// style sheet in the browser, and two pages that show an SVG graph. Every page carries the menu bar.
#include <string>

#include "export/BrowseFile.h"

class CHtmlFile1 {
 public:
  static constexpr int kTypeCount = 9;
  static constexpr int kNenpiGraph = 7;
  static constexpr int kSoukouGraph = 8;

  /// Makes the folder, creates folder + the type's page file and writes the whole page. nLogCount is
  /// the graph limit of a graph page (it sets the graph's height).
  CHtmlFile1(const std::string& strFolderPath, int nType, int nLogCount);

  static std::string GetFileName(int nType);
  static std::string GetXslFileName(int nType);
  static std::string GetXmlFileName(int nType);
  /// The tab of another page (with its link) and the page's own tab (without).
  static std::string GetALink(int nType);
  static std::string GetANoLink(int nType);

  std::string m_strFolderPath;
  std::string m_strFileName;
  int m_nType;
  int m_nLogCount;

 private:
  void FileOutSelected(int nType);
  void SetFileOutHtmlSengenIchiran();
  void SetFileOutHtmlKansuu1();
  void SetFileOutHtmlStyle();
  void SetFileOutHtmlText();
  void SetFileOutHtmlText2();
  void SetFileOutHtmlText2NenpiGraph(const std::string& strGraphFile, int nLogCount);

  BrowseFile m_file;
};

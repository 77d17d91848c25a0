#pragma once
// One plain page of the pc2 or keitai1 browse data: a head with the title, the car's nickname and the
// date of the run, the body texts the page builder hands over, and a closing link to the menu.
#include <string>
#include <string_view>

#include "export/BrowseFile.h"

class CHtmlFileTextLog1 {
 public:
  /// Makes the folder and creates folder + file name. The nickname is escaped for the page.
  CHtmlFileTextLog1(const std::string& strFolderPath, const std::string& strFileName,
                    std::string_view strAisyou);

  /// The keitai1 head; ends with the rule, no LF.
  void SetFileOutHtmlSengen(std::string_view strHtmlTitle);
  void SetFileOutHtmlSengenPc2(std::string_view strHtmlTitle);
  void SetFileOutHtmlTableTopPc2();
  void SetFileOutHtmlTableEndPc2();
  /// Each line with its own LF; a line of 2048 bytes or more with its LF ends the run.
  void SetFileOutText(std::string_view strFileOutText);
  void SetFileOutHtmlOwariKeitai1(std::string_view strHREF, std::string_view strLinkTite);
  void SetFileOutHtmlOwariPc2(std::string_view strHREF, std::string_view strLinkTite);

  /// "Last Update " and the local date as "%Y/%m/%d%a" (English weekday).
  static std::string GetLastUpdateText();

  std::string m_strFolderPath;
  std::string m_strFileName;
  std::string m_strAisyou;  ///< already escaped

 private:
  BrowseFile m_file;
};

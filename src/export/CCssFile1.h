#pragma once
// The two fixed style sheets of the pc1 browse data: TavimorTable.css (type 0, linked by no page) and
// TavimorBrowse.css (type 1, the menu bar of every pc1 page).
#include <string>

#include "export/BrowseFile.h"

class CCssFile1 {
 public:
  /// Makes the folder, creates strPath + the type's file name and writes the whole style sheet.
  CCssFile1(const std::string& strPath, int nType);

  static std::string GetFileName(int nType);

  std::string m_strFolderPath;
  std::string m_strFileName;

 private:
  void FileOutSelected(int nType);
  void SetFileOutCssText();
  void SetFileOutCssText1();

  BrowseFile m_file;
};

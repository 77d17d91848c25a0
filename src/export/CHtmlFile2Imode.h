#pragma once
// The three menu pages of the browse data: the keitai1 menu (type 0), the pc2 menu (1) and the
// all-targets index in the browse root (2). Types 3 to 8 name no page and write nothing.
#include <string>
#include <string_view>

#include "export/BrowseFile.h"

class CHtmlFile2Imode {
 public:
  /// Makes the folder, creates folder + the type's file name and writes the whole page.
  CHtmlFile2Imode(const std::string& strFolderPath, std::string_view strAisyou, int nType);

  /// The page file of the type; empty for 3 to 8; any other type is an internal error.
  static std::string GetFileName(int nType);

  std::string m_strFolderPath;
  std::string m_strFileName;
  int m_nType;
  std::string m_strAisyou;  ///< already escaped

 private:
  void FileOutSelected(int nType);
  void SetFileOutHtmlSengenIchiran(std::string_view strTitle);
  void SetFileOutHtmlTextMenu(bool bPc2);
  void SetFileOutHtmlTextMenuAll();

  BrowseFile m_file;
};

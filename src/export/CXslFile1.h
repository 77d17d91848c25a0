#pragma once
// The seven XSL style sheets of the pc1 browse data: each turns the Log records of its XML table into
// an HTML table sorted by odometer in the order the page passes as "mySort".
#include <string>

#include "export/BrowseFile.h"

class CXslFile1 {
 public:
  static constexpr int kTypeCount = 7;

  /// Makes the folder, creates strPath + the type's file name and writes the whole style sheet.
  CXslFile1(const std::string& strPath, int iType);

  static std::string GetFileName(int iType);
  static int GetMaxCountColumn(int iType);
  /// Title and element name of column iCount + 1.
  static std::string GetTh(int iType, int iCount);
  static std::string GetTd(int iType, int iCount);

  std::string m_strFolderPath;
  std::string m_strFileName;
  int m_iType;

 private:
  void SetFileOutXslSengen();
  void SetFileOutXslText();

  BrowseFile m_file;
};

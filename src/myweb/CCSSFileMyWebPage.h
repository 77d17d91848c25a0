#pragma once
// Writes one of the two fixed style sheets of the home page: 0 the group and page sheet "MyWeb0.css",
// 1 the site-map sheet "MyWebIndexMap.css". The constructor writes the whole file.
#include <string>

#include "myweb/CMyCSSGenBase.h"

class CCSSFileMyWebPage {
 public:
  /// Opens strDataPath + strFileName and writes the sheet of the type; another type is reported and
  /// leaves the file empty.
  CCSSFileMyWebPage(const std::string& strDataPath, const std::string& strFileName,
                    const std::string& strCarName3, int nMyWebCSSType);
  ~CCSSFileMyWebPage() { m_aMyCSSGen.Close(); }
  CCSSFileMyWebPage(const CCSSFileMyWebPage&) = delete;
  CCSSFileMyWebPage& operator=(const CCSSFileMyWebPage&) = delete;

  /// True when the writer's base stopped: the run writes no further file.
  bool IsStopped() const { return m_aMyCSSGen.IsStopped(); }
  /// True when the file could not be created.
  bool OpenFailed() const { return m_aMyCSSGen.OpenFailed(); }

  int m_nMyWebCSSType;
  std::string m_strDataPath;
  std::string m_strFileName;
  CMyCSSGenBase m_aMyCSSGen;
  std::string m_strCarName3;

 private:
  void SetFileOutCssText();
  void SetFileOutCssText1();
  void WriteHeadComments(const char* purpose);
};

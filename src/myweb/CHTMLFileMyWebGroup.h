#pragma once
// Writes the menu page of one group: the head and group title block, one link block per valid page and
// the footer with the site map, top page and maker links.
#include <string>

#include "myweb/CHTMLFileMyWebBase.h"

class CHTMLFileMyWebGroup : public CHTMLFileMyWebBase {
 public:
  /// Opens strDataPath + strFileName + ".html"; the design type is only checked.
  CHTMLFileMyWebGroup(const std::string& strDataPath, const std::string& strFileName,
                      const std::string& strCarName3, int nMyWebDesignType, int nEntityFlg);

  void SetFileOutHtmlSengen();
  /// The link block of the page last set.
  void SetFileOutHtmlPageLink();
  void SetFileOutHtmlOwari();
};

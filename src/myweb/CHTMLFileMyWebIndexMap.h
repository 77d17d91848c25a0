#pragma once
// Writes the site map: every valid group, its valid pages and a row per valid section, linking into the
// group and page files. The memory of the last section row runs across pages and groups.
#include <string>

#include "myweb/CHTMLFileMyWebBase.h"

class CHTMLFileMyWebIndexMap : public CHTMLFileMyWebBase {
 public:
  /// The run passes "indexmap-" + car name as the file name; the base appends ".html".
  CHTMLFileMyWebIndexMap(const std::string& strDataPath, const std::string& strFileName,
                         const std::string& strCarName3, int nMyWebDesignType, int nEntityFlg);

  void SetFileOutHtmlSengen();
  void SetFileOutHtmlGroupLink();
  void SetFileOutHtmlPageLink();
  /// No row for a repeat of the last row's title and date, a short row for a further section of the same
  /// entry on the same date, else the full row.
  void SetFileOutHtmlSectionTitle();
  void SetFileOutHtmlOwari();

 private:
  void WriteLinkBlock(const char* tableClass, const char* pClass, const std::string& href,
                      const std::string& title, bool newMark, const char* commentWhat);
};

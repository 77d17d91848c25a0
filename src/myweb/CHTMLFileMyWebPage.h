#pragma once
// Writes the HTML file of one page of the home page: the head block, a title and a data block per
// section, and the footer.
#include <string>

#include "myweb/CHTMLFileMyWebBase.h"

class CHTMLFileMyWebPage : public CHTMLFileMyWebBase {
 public:
  /// Opens strDataPath + strFileName + ".html"; a design type other than 0 and 1 is reported and the
  /// section data rows are then written without cells.
  CHTMLFileMyWebPage(const std::string& strDataPath, const std::string& strFileName,
                     const std::string& strCarName3, int nMyWebDesignType, int nEntityFlg);

  void SetFileOutHtmlSengen();
  /// Nothing for a repeat of the previous section's title and date, a short block for a further section
  /// of the same entry, else the full block.
  void SetFileOutHtmlSectionTitle();
  void SetFileOutHtmlSectionData();
  void SetFileOutHtmlOwari();

 private:
  void WritePictureCell();
};

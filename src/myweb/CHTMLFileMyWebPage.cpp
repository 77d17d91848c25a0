/*
 * Builds one page file: head and title block, then for each section a title table and a data
 * table, then the footer. The caller sets a section before its title and data calls. The title
 * call may write nothing for a repeated section, while the data call writes its table regardless,
 * so the texts of repeated sections follow one another under one title.
 */
#include "myweb/CHTMLFileMyWebPage.h"

#include "myweb/WebFileName.h"
#include "tables/ConstStrings.h"

CHTMLFileMyWebPage::CHTMLFileMyWebPage(const std::string& strDataPath, const std::string& strFileName,
                                       const std::string& strCarName3, int nMyWebDesignType, int nEntityFlg)
    : CHTMLFileMyWebBase(strDataPath, strFileName, strCarName3, nMyWebDesignType, nEntityFlg,
                         "CHTMLFileMyWebPage") {}

void CHTMLFileMyWebPage::SetFileOutHtmlSengen() {
  const CMyWebPageData& page = m_aMyWebPageData;
  WriteHeadAndMenu(page.m_strPageTitle);
  WriteTitleBlock({"ページ", page.m_bNewMark, &m_aMyWebGroupData.m_strGroupTitle, page.m_strPageTitle,
                   page.m_dtKikanStart, page.m_dtKikanEnd, page.m_bJikanSyuukeiJogai, page.m_spanGoukeiJikan,
                   page.m_bGazouAri, page.m_strGazouFileName, page.m_strGazouTitle, page.m_strPageReport});
}

void CHTMLFileMyWebPage::SetFileOutHtmlSectionTitle() {
  const int kind = NextSectionTitleKind();
  if (kind == 0) return;
  const CMyWebPageSectionData& s = m_aMyWebPageSectionData;
  const bool full = kind == 2;
  // A further section of the same entry gets its own table class and only the title; date,
  // odometer and time appear in the full block alone.
  BeginSectionTitle(full ? "table-2" : "table-99");
  if (full) {
    if (s.m_bNewMark == 1) m_aMyHtmlGen.spanClass("span-newmark", "NEW!");
    WriteDateAndOdometer();
  }
  m_aMyHtmlGen.dateAnchorName("span-subtitle", s.m_strSectionTitle, s.m_dtLogEventDate);
  if (full) WriteSectionTime();
  EndSectionTitle();
}

// Writes no cell at all without a picture, so the row then holds just the report cell.
void CHTMLFileMyWebPage::WritePictureCell() {
  const CMyWebPageSectionData& s = m_aMyWebPageSectionData;
  if (s.m_bGazouAri != 1) return;
  CMyHtmlGenBase& g = m_aMyHtmlGen;
  g.tdAttr("width=\"350\"");
  g.img(g_strImageFolder + EncodeWebFileName(s.m_strGazouFileName), s.m_strGazouTitle, "320", "240");
  g.tdEnd();
}

void CHTMLFileMyWebPage::SetFileOutHtmlSectionData() {
  CMyHtmlGenBase& g = m_aMyHtmlGen;
  const CMyWebPageSectionData& s = m_aMyWebPageSectionData;
  g.comment("ページセクションデータ　始まり");
  g.tableClass("table-3", "");
  g.trAttr("valign=\"top\"");
  if (m_nMyWebDesignType == 0 || m_nMyWebDesignType == 1) {
    // The design type decides the side of the picture: type 1 writes its cell before the report,
    // on the left, and type 0 after it, on the right.
    if (m_nMyWebDesignType == 1) WritePictureCell();
    g.tdAttr("width=\"400\"");
    g.pClassText("p-section-report", s.m_strSectionReport);
    for (int i = 0; i < CMyWebPageSectionData::kLinkCount; ++i) {
      // Link slots are independent, so an unused one is skipped and later ones are still written.
      if (s.m_bLinkYuukou[i] != 1) continue;
      g.pClass("p-link-section-report");
      g.a(s.m_strLinkURL[i], s.m_strLinkTitle[i]);
      g.pEnd();
    }
    g.tdEnd();
    if (m_nMyWebDesignType == 0) WritePictureCell();
  }
  g.trEnd();
  g.tableEnd();
  g.br();
  g.comment("ページセクションデータ　　終わり");
}

void CHTMLFileMyWebPage::SetFileOutHtmlOwari() {
  CMyHtmlGenBase& g = m_aMyHtmlGen;
  WriteFooterStart();
  WriteMenuLinks();
  g.br();
  g.br();
  WriteFooterEnd();
}

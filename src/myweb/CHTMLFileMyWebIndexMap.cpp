/*
 * Builds the site map as a flat run of small tables: a title table, then link tables for groups
 * and pages and rows for sections, then the footer. Each link method uses the group, page or
 * section last set in the base class, so the caller sets a record just before writing it and keeps
 * the owning page set while its sections are written.
 */
#include "myweb/CHTMLFileMyWebIndexMap.h"

#include "tables/ConstStrings.h"

namespace {

std::string SiteMapTitle(const std::string& carName) {
  return "サイトマップｂｙＴａｖｉｍｏｒ　－　" + carName;
}

}  // namespace

CHTMLFileMyWebIndexMap::CHTMLFileMyWebIndexMap(const std::string& strDataPath, const std::string& strFileName,
                                               const std::string& strCarName3, int nMyWebDesignType,
                                               int nEntityFlg)
    : CHTMLFileMyWebBase(strDataPath, strFileName, strCarName3, nMyWebDesignType, nEntityFlg,
                         "CHTMLFileMyWebIndexMap") {}

void CHTMLFileMyWebIndexMap::SetFileOutHtmlSengen() {
  CMyHtmlGenBase& g = m_aMyHtmlGen;
  // Uses WriteHead and not WriteHeadAndMenu: the map has its own style sheet and no menu
  // paragraph, so the two top lines are written here.
  WriteHead(SiteMapTitle(m_strCarName3), g_strMyWebIndexMapCssFileName);
  g.hr("hr-topline1", "noshade");
  g.hr("hr-topline2", "noshade");
  g.comment("グループタイトル及び概要　　始まり");
  g.tableId("table-1", "");
  g.tr();
  g.td();
  g.pIdText("p-home-page-title", m_strHomePageTitle);
  g.h1Id("h1-title", SiteMapTitle(m_strCarName3));
  g.tdEnd();
  g.trEnd();
  g.tableEnd();
}

// Group and page links share this layout and differ in their classes, address and comment text;
// the new mark follows the link.
void CHTMLFileMyWebIndexMap::WriteLinkBlock(const char* tableClass, const char* pClass,
                                            const std::string& href, const std::string& title, bool newMark,
                                            const char* commentWhat) {
  CMyHtmlGenBase& g = m_aMyHtmlGen;
  g.comment(std::string(commentWhat) + "へのリンク　始まり");
  g.tableClass(tableClass, "");
  g.tr();
  g.td();
  g.pClass(pClass);
  g.a(href, title);
  if (newMark) g.spanClass("span-newmark", "ＮＥＷ！");
  g.pEnd();
  g.tdEnd();
  g.trEnd();
  g.tableEnd();
  g.comment(std::string(commentWhat) + "へのリンク　終わり");
}

void CHTMLFileMyWebIndexMap::SetFileOutHtmlGroupLink() {
  WriteLinkBlock("table-2", "p-link-menu-group-title", GroupHref(), m_aMyWebGroupData.m_strGroupTitle,
                 m_aMyWebGroupData.m_bNewMark == 1, "グループ");
}

void CHTMLFileMyWebIndexMap::SetFileOutHtmlPageLink() {
  WriteLinkBlock("table-3", "p-link-menu-page-title", PageHref(), m_aMyWebPageData.m_strPageTitle,
                 m_aMyWebPageData.m_bNewMark == 1, "ページ");
}

void CHTMLFileMyWebIndexMap::SetFileOutHtmlSectionTitle() {
  const int kind = NextSectionTitleKind();
  if (kind == 0) return;
  const CMyWebPageSectionData& s = m_aMyWebPageSectionData;
  const bool full = kind == 2;
  BeginSectionTitle("table-4");
  if (full) WriteDateAndOdometer();
  // Passes the same event date that the page writer gives to dateAnchorName. Both must keep using
  // that date for the link to reach its section.
  m_aMyHtmlGen.dateAnchorHref("span-subtitle", s.m_strSectionTitle, s.m_dtLogEventDate, PageHref());
  if (full) {
    WriteSectionTime();
    if (s.m_bNewMark == 1) m_aMyHtmlGen.spanClass("span-newmark", "NEW!");
  }
  EndSectionTitle();
}

void CHTMLFileMyWebIndexMap::SetFileOutHtmlOwari() {
  CMyHtmlGenBase& g = m_aMyHtmlGen;
  WriteFooterStart();
  g.a(TopPageHref(), "Home");
  g.br();
  g.br();
  WriteFooterEnd();
}

/*
 * Builds the menu page of a group in three steps that must run in order: head and title block, one
 * link table per page, footer. The steps read the base class's copies, so the group data and
 * home-page texts must be set before the first step and the page data before each link table.
 */
#include "myweb/CHTMLFileMyWebGroup.h"

#include "myweb/WebFileName.h"
#include "tables/ConstStrings.h"

CHTMLFileMyWebGroup::CHTMLFileMyWebGroup(const std::string& strDataPath, const std::string& strFileName,
                                         const std::string& strCarName3, int nMyWebDesignType, int nEntityFlg)
    : CHTMLFileMyWebBase(strDataPath, strFileName, strCarName3, nMyWebDesignType, nEntityFlg,
                         "CHTMLFileMyWebGroup") {}

void CHTMLFileMyWebGroup::SetFileOutHtmlSengen() {
  const CMyWebGroupData& group = m_aMyWebGroupData;
  WriteHeadAndMenu(group.m_strGroupTitle);
  // The null group title leaves out the extra title line, since the group title is already the
  // heading here.
  WriteTitleBlock({"グループ", group.m_bNewMark, nullptr, group.m_strGroupTitle, group.m_dtKikanStart,
                   group.m_dtKikanEnd, group.m_bJikanSyuukeiJogai, group.m_spanGoukeiJikan, group.m_bGazouAri,
                   group.m_strGazouFileName, group.m_strGazouTitle, group.m_strComment});
}

void CHTMLFileMyWebGroup::SetFileOutHtmlPageLink() {
  CMyHtmlGenBase& g = m_aMyHtmlGen;
  g.comment("ページへのリンク　始まり");
  g.tableId("table-1", "");
  g.tr();
  g.tdClassText("td-group-menu-link-page-title-space", "");
  g.tdClass("td-group-menu-link-page-title");
  g.pClass("p-link-menu-page-title");
  if (m_aMyWebPageData.m_bNewMark == 1) g.spanClass("span-newmark", "ＮＥＷ！");
  g.a(PageHref(), m_aMyWebPageData.m_strPageTitle);
  g.pEnd();
  g.tdEnd();
  g.tdClassText("td-coment-space", "");
  g.trEnd();
  g.tableEnd();
  g.comment("ページへのリンク　終わり");
}

void CHTMLFileMyWebGroup::SetFileOutHtmlOwari() {
  CMyHtmlGenBase& g = m_aMyHtmlGen;
  WriteFooterStart();
  // Must lead to the name under which the site map is created, so the prefix and the car name have
  // to change in both places together.
  g.a("indexmap-" + EncodeWebFileName(m_strCarName3) + g_strHtmlExt,
      "サイトマップｂｙＴａｖｉｍｏｒ－" + m_strCarName3);
  g.br();
  g.br();
  g.a(TopPageHref(), "Home");
  g.br();
  g.br();
  WriteFooterEnd();
}

#include "myweb/CHTMLFileMyWebGroup.h"

#include "myweb/WebFileName.h"
#include "records/ConstStrings.h"

CHTMLFileMyWebGroup::CHTMLFileMyWebGroup(const std::string& strDataPath, const std::string& strFileName,
                                         const std::string& strCarName3, int nMyWebDesignType, int nEntityFlg)
    : CHTMLFileMyWebBase(strDataPath, strFileName, strCarName3, nMyWebDesignType, nEntityFlg,
                         "CHTMLFileMyWebGroup") {}

void CHTMLFileMyWebGroup::SetFileOutHtmlSengen() {
  CMyHtmlGenBase& g = m_aMyHtmlGen;
  const CMyWebGroupData& group = m_aMyWebGroupData;
  WriteHead(group.m_strGroupTitle, g_strMyWebCssFileName);
  g.pId("p-link-menu-top");
  WriteMenuLinks();
  g.pEnd();
  g.hr("hr-topline1", "noshade");
  g.hr("hr-topline2", "noshade");
  g.comment("グループタイトル及び概要　　始まり");
  g.tableId("table-1", "");
  g.tr();
  g.tdColspan("3");
  if (group.m_bNewMark == 1) g.spanClass("span-newmark-title", "ＮＥＷ！");
  g.pIdText("p-home-page-title", m_strHomePageTitle);
  g.h1Id("h1-title", group.m_strGroupTitle);
  g.tdEnd();
  g.trEnd();
  g.tr();
  g.tdColspan("3");
  g.pIdText("p-kikan", GetKikanText(group.m_dtKikanStart, group.m_dtKikanEnd));
  if (group.m_bJikanSyuukeiJogai != 1) {
    g.pIdText("p-page-syoyoujikan", GetSyoyouJikanText(group.m_spanGoukeiJikan));
    g.br();
  }
  g.tdEnd();
  g.trEnd();
  g.tr();
  g.tdClassText("td-coment-space", "");
  g.td();
  if (group.m_bGazouAri == 1) {
    g.pAlign("center");
    g.img(g_strImageFolder + EncodeWebFileName(group.m_strGazouFileName), group.m_strGazouTitle, "160", "120");
    g.pEnd();
  }
  g.pId("p-coment");
  g.SetFileOutText(group.m_strComment, g.m_nIndentLevel);
  g.pEnd();
  g.tdEnd();
  g.tdClassText("td-coment-space", "");
  g.trEnd();
  g.tableEnd();
  g.br();
  g.hr("hr-middleline", "noshade");
  g.comment("グループタイトル及び概要　　終わり");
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
  g.hr("hr-subline", "noshade");
  g.hr("hr-endline", "noshade");
  g.pId("p-link-menu-bottom");
  g.a("indexmap-" + EncodeWebFileName(m_strCarName3) + g_strHtmlExt, "サイトマップｂｙＴａｖｉｍｏｒ－" + m_strCarName3);
  g.br();
  g.br();
  g.a(TopPageHref(), "Home");
  g.br();
  g.br();
  WriteFooterEnd();
}

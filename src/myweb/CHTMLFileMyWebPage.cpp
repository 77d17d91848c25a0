#include "myweb/CHTMLFileMyWebPage.h"

#include "myweb/WebFileName.h"
#include "platform/StringHelpers.h"
#include "records/ConstStrings.h"

CHTMLFileMyWebPage::CHTMLFileMyWebPage(const std::string& strDataPath, const std::string& strFileName,
                                       const std::string& strCarName3, int nMyWebDesignType, int nEntityFlg)
    : CHTMLFileMyWebBase(strDataPath, strFileName, strCarName3, nMyWebDesignType, nEntityFlg,
                         "CHTMLFileMyWebPage") {}

void CHTMLFileMyWebPage::SetFileOutHtmlSengen() {
  CMyHtmlGenBase& g = m_aMyHtmlGen;
  const CMyWebPageData& page = m_aMyWebPageData;
  WriteHead(page.m_strPageTitle, g_strMyWebCssFileName);
  g.pId("p-link-menu-top");
  WriteMenuLinks();
  g.pEnd();
  g.hr("hr-topline1", "noshade");
  g.hr("hr-topline2", "noshade");
  g.comment("ページタイトル及び概要　　始まり");
  g.tableId("table-1", "");
  g.tr();
  g.tdColspan("3");
  if (page.m_bNewMark == 1) g.spanClass("span-newmark-title", "ＮＥＷ！");
  g.pIdText("p-home-page-title", m_strHomePageTitle);
  g.pIdText("p-group-title", m_aMyWebGroupData.m_strGroupTitle);
  g.h1Id("h1-title", page.m_strPageTitle);
  g.tdEnd();
  g.trEnd();
  g.tr();
  g.tdColspan("3");
  g.pIdText("p-kikan", GetKikanText(page.m_dtKikanStart, page.m_dtKikanEnd));
  if (page.m_bJikanSyuukeiJogai != 1) {
    g.pIdText("p-page-syoyoujikan", GetSyoyouJikanText(page.m_spanGoukeiJikan));
    g.br();
  }
  g.tdEnd();
  g.trEnd();
  g.tr();
  g.tdClassText("td-coment-space", "");
  g.td();
  if (page.m_bGazouAri == 1) {
    g.pAlign("center");
    g.img(g_strImageFolder + EncodeWebFileName(page.m_strGazouFileName), page.m_strGazouTitle, "160", "120");
    g.pEnd();
  }
  g.pId("p-coment");
  g.SetFileOutText(page.m_strPageReport, g.m_nIndentLevel);
  g.pEnd();
  g.tdEnd();
  g.tdClassText("td-coment-space", "");
  g.trEnd();
  g.tableEnd();
  g.br();
  g.hr("hr-middleline", "noshade");
  g.comment("ページタイトル及び概要　　終わり");
}

void CHTMLFileMyWebPage::SetFileOutHtmlSectionTitle() {
  const int kind = NextSectionTitleKind();
  if (kind == 0) return;
  CMyHtmlGenBase& g = m_aMyHtmlGen;
  const CMyWebPageSectionData& s = m_aMyWebPageSectionData;
  const bool full = kind == 2;
  g.comment("ページセクションタイトル　始まり");
  g.tableClass(full ? "table-2" : "table-99", "");
  g.tr();
  g.tdAttr("colspan=\"2\"");
  if (full) {
    if (s.m_bNewMark == 1) g.spanClass("span-newmark", "NEW!");
    g.spanClass("span-eventdate", s.m_dtLogEventDate.Format("%#Y . %#m. %#d"));
    g.spanClass("span-odometer", GetStrFromLong(s.m_lLogOdometer) + m_strKyoriTanni);
  }
  g.dateAnchorName("span-subtitle", s.m_strSectionTitle, s.m_dtLogEventDate);
  if (full && s.m_bJikanSyuukeiJogai != 1)
    g.spanClass("span-pagesection-syoyoujikan", GetSyoyouJikanText(s.m_spanSyoyouJikan));
  g.tdEnd();
  g.trEnd();
  g.tableEnd();
  g.comment("ページセクションタイトル　終わり");
}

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
    if (m_nMyWebDesignType == 1) WritePictureCell();
    g.tdAttr("width=\"400\"");
    g.pClassText("p-section-report", s.m_strSectionReport);
    for (int i = 0; i < CMyWebPageSectionData::kLinkCount; ++i) {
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
  g.hr("hr-subline", "noshade");
  g.hr("hr-endline", "noshade");
  g.pId("p-link-menu-bottom");
  WriteMenuLinks();
  g.br();
  g.br();
  WriteFooterEnd();
}

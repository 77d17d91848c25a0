/*
 * Writes the parts of the HTML that the page, group and site-map writers have in common, from the
 * head to the footer. The setters copy the records in first; the write methods then read those
 * copies and send tags through m_aMyHtmlGen in document order. Some elements are opened by one
 * method and closed by another: WriteHead leaves the body open until WriteFooterEnd, which also
 * ends the paragraph begun by WriteFooterStart, and BeginSectionTitle leaves a cell open until
 * EndSectionTitle. The section methods work on the section last set, and NextSectionTitleKind also
 * remembers the one before it.
 */
#include "myweb/CHTMLFileMyWebBase.h"

#include "myweb/CMyWebGroupFile.h"
#include "myweb/WebFileName.h"
#include "platform/Seams.h"
#include "platform/StringHelpers.h"
#include "tables/ConstStrings.h"

CHTMLFileMyWebBase::CHTMLFileMyWebBase(const std::string& strDataPath, const std::string& strFileName,
                                       const std::string& strCarName3, int nMyWebDesignType, int nEntityFlg,
                                       const char* className)
    : m_strFilePath(strDataPath + strFileName),
      m_strDataPath(strDataPath),
      m_strFileName(strFileName),
      m_strCarName3(strCarName3),
      m_className(className) {
  // A refused type does not end construction: the file is still initialized below, and the -1 that
  // remains matches neither layout when section data is written.
  if (nMyWebDesignType == 0 || nMyWebDesignType == 1) {
    m_nMyWebDesignType = nMyWebDesignType;
  } else {
    platform::MessageBox(std::string(className) + "::" + className +
                         "(**)　Bad:m_nMyWebDesignType このｸﾗｽでこのﾀｲﾌﾟは使用できません");
  }
  m_aMyHtmlGen.Initialize(strDataPath, strFileName, strCarName3);
  m_aMyHtmlGen.m_nEntityFlg = nEntityFlg;
}

void CHTMLFileMyWebBase::SetKyoriTanni(WORD wKyoriTanni) {
  // WORD is unsigned, so an upper bound is enough. Returning before either assignment keeps number
  // and label in step. Until a first valid call the label is empty, although the number is already
  // 0, and odometer readings then carry no unit.
  if (wKyoriTanni > 1) {
    platform::MessageBox(
        std::string("void ") + m_className +
        "::SetKyoriTanni(WORD wKyoriTanni) \n距離単位が不正です。開発者へ連絡してください。");
    return;
  }
  m_wKyoriTanni = wKyoriTanni;
  m_strKyoriTanni = wKyoriTanni == 0 ? "Km" : "Mile";
}

void CHTMLFileMyWebBase::SetGroupFileInfo(const CMyWebGroupFile& file) {
  m_strHomePageTitle = file.m_strHomePageTitle;
  m_strTopPageFileName = file.m_strTopPageFileName;
}

std::string CHTMLFileMyWebBase::GetSyoyouJikanText(const COleDateTimeSpan& span) {
  if (span.GetStatus() != COleDateTimeSpan::valid) return {};
  // Days, hours and minutes all come from the span rounded to the second, so 23:59:59.7 is one day.
  if (span.GetDays() != 0) return span.Format("所要時間 %D日 %H時間 %M分");
  // The largest unit that is not zero picks the format, and the smaller ones are written even when
  // zero: 2 hours 0 minutes comes here and still shows its minutes.
  if (span.GetHours() != 0) return span.Format("所要時間 %H時間 %M分");
  if (span.GetMinutes() != 0) return span.Format("所要時間 %M分");
  return {};
}

std::string CHTMLFileMyWebBase::GetKikanText(const COleDateTime& first, const COleDateTime& last) {
  if (first.GetYear() == last.GetYear() && first.GetMonth() == last.GetMonth())
    return first.Format("%#Y . %#m ");
  // Either start value still in place means that the period was never set. The two lie in
  // different months, so an untouched pair passes the same-month test above and is caught here.
  if (first == COleDateTime(9999, 12, 31, 23, 59, 59) || last == COleDateTime(1899, 12, 30, 0, 0, 0))
    return {};
  // March 2023 to May 2024 gives "2023 . 3～2024 . 5"; the # drops the leading zeros.
  return first.Format("%#Y . %#m") + "～" + last.Format("%#Y . %#m");
}

void CHTMLFileMyWebBase::WriteHead(const std::string& title, const std::string& cssFileName) {
  const COleDateTime now = platform::Now();
  m_aMyHtmlGen.doctype();
  m_aMyHtmlGen.html();
  m_aMyHtmlGen.comment(std::string(g_strAppInfo[0]) + g_strAppInfo[3]);
  m_aMyHtmlGen.comment(g_strUpdate + now.Format("%Y 年 %m月 %d日 %H時 %M分 %S秒"));
  m_aMyHtmlGen.head();
  m_aMyHtmlGen.meta("text/html; charset=Shift_JIS", "Content-Type");
  m_aMyHtmlGen.title(title);
  m_aMyHtmlGen.link("stylesheet", cssFileName, "text/css");
  m_aMyHtmlGen.headEnd();
  m_aMyHtmlGen.body();
}

// Needs the group data and the top-page file name set beforehand, because the menu links are built
// from them.
void CHTMLFileMyWebBase::WriteHeadAndMenu(const std::string& title) {
  WriteHead(title, g_strMyWebCssFileName);
  m_aMyHtmlGen.pId("p-link-menu-top");
  WriteMenuLinks();
  m_aMyHtmlGen.pEnd();
  m_aMyHtmlGen.hr("hr-topline1", "noshade");
  m_aMyHtmlGen.hr("hr-topline2", "noshade");
}

void CHTMLFileMyWebBase::WriteTitleBlock(const TitleBlock& b) {
  CMyHtmlGenBase& g = m_aMyHtmlGen;
  g.comment(std::string(b.what) + "タイトル及び概要　　始まり");
  g.tableId("table-1", "");
  g.tr();
  // Spans the three columns that the last row forms from a spacer cell, the content cell and a
  // second spacer.
  g.tdColspan("3");
  if (b.bNewMark == 1) g.spanClass("span-newmark-title", "ＮＥＷ！");
  g.pIdText("p-home-page-title", m_strHomePageTitle);
  if (b.groupTitle != nullptr) g.pIdText("p-group-title", *b.groupTitle);
  g.h1Id("h1-title", b.heading);
  g.tdEnd();
  g.trEnd();
  g.tr();
  g.tdColspan("3");
  g.pIdText("p-kikan", GetKikanText(b.first, b.last));
  // An excluded total drops both the paragraph and its line break. A total too short to show still
  // passes an empty text to the paragraph.
  if (b.bJikanSyuukeiJogai != 1) {
    g.pIdText("p-page-syoyoujikan", GetSyoyouJikanText(b.total));
    g.br();
  }
  g.tdEnd();
  g.trEnd();
  g.tr();
  g.tdClassText("td-coment-space", "");
  g.td();
  if (b.bGazouAri == 1) {
    g.pAlign("center");
    // Only the file name is encoded; the folder prefix goes into the address as it stands.
    g.img(g_strImageFolder + EncodeWebFileName(b.pictureFile), b.pictureTitle, "160", "120");
    g.pEnd();
  }
  g.pId("p-coment");
  g.SetFileOutText(b.comment, g.m_nIndentLevel);
  g.pEnd();
  g.tdEnd();
  g.tdClassText("td-coment-space", "");
  g.trEnd();
  g.tableEnd();
  g.br();
  g.hr("hr-middleline", "noshade");
  g.comment(std::string(b.what) + "タイトル及び概要　　終わり");
}

void CHTMLFileMyWebBase::WriteFooterStart() {
  m_aMyHtmlGen.hr("hr-subline", "noshade");
  m_aMyHtmlGen.hr("hr-endline", "noshade");
  m_aMyHtmlGen.pId("p-link-menu-bottom");
}

// Writes into whichever paragraph the caller has open, at the top or the bottom of the file.
void CHTMLFileMyWebBase::WriteMenuLinks() {
  m_aMyHtmlGen.a(GroupHref(), "メニュー");
  m_aMyHtmlGen.SetFileOutText("・", m_aMyHtmlGen.m_nIndentLevel);
  m_aMyHtmlGen.a(TopPageHref(), "Home");
}

void CHTMLFileMyWebBase::WriteFooterEnd() {
  m_aMyHtmlGen.comment(g_strMyWebKeepNotice);
  m_aMyHtmlGen.a(g_strAppInfo[4], "Tavimor");
  m_aMyHtmlGen.pEnd();
  m_aMyHtmlGen.bodyEnd();
  m_aMyHtmlGen.htmlEnd();
}

std::string CHTMLFileMyWebBase::GroupHref() const {
  return EncodeWebFileName(m_aMyWebGroupData.m_strGroupFileName) + g_strHtmlExt;
}

std::string CHTMLFileMyWebBase::PageHref() const {
  return EncodeWebFileName(m_aMyWebPageData.m_strPageFileName) + g_strHtmlExt;
}

// No extension is added here, unlike the group and page addresses, so m_strTopPageFileName must
// hold the complete file name.
std::string CHTMLFileMyWebBase::TopPageHref() const { return EncodeWebFileName(m_strTopPageFileName); }

void CHTMLFileMyWebBase::BeginSectionTitle(const char* tableClass) {
  m_aMyHtmlGen.comment("ページセクションタイトル　始まり");
  m_aMyHtmlGen.tableClass(tableClass, "");
  m_aMyHtmlGen.tr();
  m_aMyHtmlGen.tdAttr("colspan=\"2\"");
}

void CHTMLFileMyWebBase::EndSectionTitle() {
  m_aMyHtmlGen.tdEnd();
  m_aMyHtmlGen.trEnd();
  m_aMyHtmlGen.tableEnd();
  m_aMyHtmlGen.comment("ページセクションタイトル　終わり");
}

void CHTMLFileMyWebBase::WriteDateAndOdometer() {
  const CMyWebPageSectionData& s = m_aMyWebPageSectionData;
  m_aMyHtmlGen.spanClass("span-eventdate", s.m_dtLogEventDate.Format("%#Y . %#m. %#d"));
  m_aMyHtmlGen.spanClass("span-odometer", GetStrFromLong(s.m_lLogOdometer) + m_strKyoriTanni);
}

void CHTMLFileMyWebBase::WriteSectionTime() {
  const CMyWebPageSectionData& s = m_aMyWebPageSectionData;
  if (s.m_bJikanSyuukeiJogai != 1)
    m_aMyHtmlGen.spanClass("span-pagesection-syoyoujikan", GetSyoyouJikanText(s.m_spanSyoyouJikan));
}

// Call it once per section: each call replaces the memory, so a second call for the same section
// returns 0. Sections A, B, A of one log entry on one date give 2, 1, 1, because only the section
// directly before is compared.
int CHTMLFileMyWebBase::NextSectionTitleKind() {
  const CMyWebPageSectionData& s = m_aMyWebPageSectionData;
  int kind = 2;
  // Tested before the log number, so an equal title on the same date counts as a repeat even when
  // it comes from another log entry.
  if (s.m_strSectionTitle == m_strLastSectionTitle && s.m_dtLogEventDate == m_dtLastEventDate) {
    kind = 0;
  } else if (s.m_dtLogEventDate == m_dtLastEventDate && s.m_nLogCountALL == m_nLastLogNo) {
    kind = 1;
  }
  m_strLastSectionTitle = s.m_strSectionTitle;
  m_dtLastEventDate = s.m_dtLogEventDate;
  m_nLastLogNo = s.m_nLogCountALL;
  return kind;
}
